// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A server's hardware address: its six bytes, the key a server is found by, and its texts.
#pragma once

#include "protocol/message.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using MacAddress = std::array<std::uint8_t, kMacWidth>;

// The six bytes at `bytes`, as the header and the catalogue carry them.
MacAddress MacFrom(const std::uint8_t* bytes);
// The six bytes as one number in wire order, for maps and hashes.
std::uint64_t MacKey(const std::uint8_t* bytes);
inline std::uint64_t MacKey(const MacAddress& mac)
{
    return MacKey(mac.data());
}

// "00-90-A9-00-00-01": the list, the documents and the logs.
std::string FormatMac(const std::uint8_t* bytes);
inline std::string FormatMac(const MacAddress& mac)
{
    return FormatMac(mac.data());
}
// "00:90:A9:00:00:01": the details' own rows.
std::string FormatMacColons(const std::uint8_t* bytes);

// Six pairs of hexadecimal digits, all separated by '-' or all by ':'; none otherwise.
std::optional<MacAddress> ParseMac(std::string_view text);
