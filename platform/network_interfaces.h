// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The machine's IPv4 interfaces, as the transport needs them: own addresses to filter echoes,
// and the interfaces a limited broadcast must leave by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct LocalInterface
{
    std::string name;
    unsigned index = 0;        // kernel interface index
    std::uint32_t address = 0; // network byte order, as the kernel reports it
    std::uint32_t netmask = 0; // network byte order
    bool up = false;
    bool loopback = false;
    bool pointToPoint = false;
    bool broadcast = false;
};

// Every interface address of family IPv4; empty when the query fails.
std::vector<LocalInterface> ListIPv4Interfaces();

// Neither loopback nor point-to-point: the addresses our own broadcasts come back from.
bool IsOwnAddressInterface(const LocalInterface& interface);
// Up, broadcast-capable, and an own-address interface: a broadcast copy leaves by each.
bool IsBroadcastInterface(const LocalInterface& interface);
