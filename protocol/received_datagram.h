// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Datagrams handed from the transport to the main window, a batch at a time.
#pragma once

#include "message.h"

#include <cstdint>
#include <vector>

// Private message number of a posted ReceivedBatch.
constexpr int WM_DEVICE_REPLY = 2000;

struct ReceivedDatagram
{
    std::uint32_t source = 0;             // sender's IPv4 address, host order
    std::int32_t length = 0;              // 16 to 1024
    std::uint32_t interfaceIndex = 0;     // the interface it arrived on; 0 when unknown
    std::uint8_t data[kMaxDatagram] = {}; // zero behind `length`
};

// What one read of the socket's queue took, in arrival order: a burst of thousands of replies
// crosses the event queue in a few events instead of one per datagram.
struct ReceivedBatch
{
    std::vector<ReceivedDatagram> datagrams;
};
