// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Field lookup in a received datagram.
#include "find_tag.h"

#include <cstring>

bool FindTag(const std::uint8_t* datagram, int datagramLength, std::uint8_t tag,
             std::uint8_t (&value)[kTagValueCapacity], int& length)
{
    int position = kHeaderSize;
    while (datagramLength - position >= 2) {
        const std::uint8_t t = datagram[position];
        const int n = datagram[position + 1];
        // The wanted tag is compared before the zero test, as the servers expect.
        if (t == tag) {
            if (n > datagramLength - position - 2)
                return false;
            std::memcpy(value, datagram + position + 2, static_cast<std::size_t>(n));
            length = n;
            return true;
        }
        if (t == 0)
            return false;
        position += n + 2;
    }
    return false;
}
