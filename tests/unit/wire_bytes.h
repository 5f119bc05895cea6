// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Building datagrams in tests: hex written as in a capture, entries from tag and value.
#pragma once

#include "protocol/message.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Any character that is not a hex digit, such as a space, colon or dash, is dropped before
// pairing, so "0a:FF" gives 0A FF. An odd last digit is ignored because a pair needs i + 1 < size.
inline Bytes fromHex(const std::string& hex)
{
    Bytes bytes;
    std::string digits;
    for (char c : hex)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The entry is the tag, one length byte, then the value bytes. For example, tag 01 with value AA
// BB gives 01 02 AA BB.
inline Bytes field(std::uint8_t tag, const Bytes& value)
{
    Bytes entry(value.size() + 2);
    entry[0] = tag;
    entry[1] = static_cast<std::uint8_t>(value.size());
    std::copy(value.begin(), value.end(), entry.begin() + 2);
    return entry;
}

// The characters are copied as bytes, with no terminator added.
inline Bytes text(std::uint8_t tag, const std::string& value)
{
    return field(tag, Bytes(value.begin(), value.end()));
}

// The parts are appended in the order given.
inline Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A 16-byte header of `type` followed by `entries`.
inline Bytes datagram(std::uint16_t type, std::initializer_list<Bytes> entries)
{
    // The rest of the header stays zero. The type is stored low byte first at offsets 10 and 11,
    // so type 0x0102 gives 02 at offset 10 and 01 at offset 11.
    Bytes d(kHeaderSize, 0);
    d[10] = static_cast<std::uint8_t>(type);
    d[11] = static_cast<std::uint8_t>(type >> 8);
    for (const Bytes& e : entries)
        d.insert(d.end(), e.begin(), e.end());
    return d;
}
