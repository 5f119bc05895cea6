// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A received datagram on its way to the window.
#include "transport/post_datagram.h"

#include "platform/posted_record.h"
#include "protocol/received_datagram.h"

#include <cstring>
#include <memory>

void PostReceivedDatagram(QObject* receiver, const std::uint8_t* data, int length,
                          std::uint32_t source, std::uint32_t interfaceIndex)
{
    if (receiver == nullptr || length < 0 || length > kMaxDatagram)
        return;
    auto record = std::make_unique<ReceivedDatagram>();
    record->source = source;
    record->length = length;
    record->interfaceIndex = interfaceIndex;
    if (length > 0)
        std::memcpy(record->data, data, static_cast<std::size_t>(length));
    PostRecord(receiver, WM_DEVICE_REPLY, std::move(record));
}
