// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "protocol/mac_address.h"

#include <cstring>

namespace {

// Builds the 17-character text in a string pre-filled with the separator, so only the two digit
// positions of each byte are written and positions 2, 5, 8, 11 and 14 keep the separator. For
// example, byte 0x0A at index 1 fills positions 3 and 4 with '0' and 'A'.
std::string formatted(const std::uint8_t* bytes, char separator)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(3 * kMacWidth - 1, separator);
    for (std::size_t i = 0; i < kMacWidth; ++i) {
        text[3 * i] = kDigits[bytes[i] >> 4];
        text[3 * i + 1] = kDigits[bytes[i] & 0x0F];
    }
    return text;
}

// Accepts both letter cases; -1 marks a character that is not a hexadecimal digit.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

MacAddress MacFrom(const std::uint8_t* bytes)
{
    MacAddress mac{};
    std::memcpy(mac.data(), bytes, mac.size());
    return mac;
}

// The first byte ends up highest of the low 48 bits and the top 16 bits stay zero:
// 00-90-A9-00-00-01 gives 0x0090A9000001.
std::uint64_t MacKey(const std::uint8_t* bytes)
{
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < kMacWidth; ++i)
        key = key << 8 | bytes[i];
    return key;
}

std::string FormatMac(const std::uint8_t* bytes)
{
    return formatted(bytes, '-');
}

std::string FormatMacColons(const std::uint8_t* bytes)
{
    return formatted(bytes, ':');
}

std::optional<MacAddress> ParseMac(std::string_view text)
{
    if (text.size() != 3 * kMacWidth - 1)
        return std::nullopt;
    // The first separator sets the style, and every later one must match it, so
    // "00-90:A9-00-00-01" is refused.
    const char separator = text[2];
    if (separator != '-' && separator != ':')
        return std::nullopt;
    MacAddress mac{};
    for (std::size_t i = 0; i < kMacWidth; ++i) {
        if (i > 0 && text[3 * i - 1] != separator)
            return std::nullopt;
        const int high = digitValue(text[3 * i]);
        const int low = digitValue(text[3 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        mac[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return mac;
}
