// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Server-name rule.
#include "core/server_name.h"

#include <string_view>

bool IsLeadByte(int codePage, std::uint8_t byte)
{
    switch (codePage) {
    case 932: // Shift-JIS
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936: // GBK
    case 949: // Unified Hangul
    case 950: // Big5
        return byte >= 0x81 && byte <= 0xFE;
    default:
        return false;
    }
}

bool IsValidServerName(std::string_view name, int codePage)
{
    static constexpr std::string_view kForbidden = " !\"#$%&()*+,/:;<=>?@[\\]^_{|}~";
    static_assert(kForbidden.size() == 29);
    bool hasLetter = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(name[i]);
        if (IsLeadByte(codePage, byte)) {
            ++i; // its second byte is part of the character, not a character of its own
            continue;
        }
        if (kForbidden.find(static_cast<char>(byte)) != std::string_view::npos)
            return false;
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'))
            hasLetter = true;
    }
    return hasLetter;
}
