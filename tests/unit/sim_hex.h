// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Datagram bytes as text in the simulator's tests, so a mismatch reads like a capture.
#pragma once

#include "wire_bytes.h"

#include <cstdio>
#include <string>

// Upper-case hex without separators: a mismatch prints as two comparable lines.
inline std::string hexText(const Bytes& bytes)
{
    std::string text;
    char pair[3];
    for (const std::uint8_t b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        text += pair;
    }
    return text;
}
