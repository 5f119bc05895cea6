// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Discovery reply texts.
#include "core/discovery_reply.h"

#include <algorithm>

namespace {
// The display buffer holds 127 bytes and a terminator; longer values are cut.
constexpr int kMaxDiscoveryText = 127;

std::string textAt(const std::uint8_t (&data)[kMaxDatagram], int valueOffset, int length)
{
    const int n = std::min(length, kMaxDiscoveryText);
    const auto* begin = data + valueOffset;
    const auto* end = std::find(begin, begin + n, std::uint8_t{0});
    return std::string(begin, end);
}
} // namespace

DiscoveryTexts ReadDiscoveryReply(const std::uint8_t (&data)[kMaxDatagram])
{
    // Offsets stay inside the record: at most 19 + 255 + 1 + 255 = 530 bytes.
    const int nameLength = data[kHeaderSize + 1];
    const int workgroupLengthOffset = kHeaderSize + 3 + nameLength;
    const int workgroupLength = data[workgroupLengthOffset];
    return {textAt(data, kHeaderSize + 2, nameLength),
            textAt(data, workgroupLengthOffset + 1, workgroupLength)};
}
