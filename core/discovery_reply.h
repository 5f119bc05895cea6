// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The name and workgroup of a discovery reply, read by position.
#pragma once

#include "protocol/message.h"

#include <cstdint>
#include <string>

struct DiscoveryTexts
{
    std::string name;      // wire code page bytes, at most 127
    std::string workgroup; // wire code page bytes, at most 127
};

// `data` is the whole zero-filled receive record, so positions past the datagram read as empty.
DiscoveryTexts ReadDiscoveryReply(const std::uint8_t (&data)[kMaxDatagram]);
