// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The machine's interfaces, as the transport needs them: own addresses to filter echoes, and
// the links a limited broadcast must leave by, with an IPv4 address or without.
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
    bool carrier = false; // the link is there: a cable, a peer, an associated radio
    bool loopback = false;
    bool pointToPoint = false;
    bool broadcast = false;
};

// Every interface address of family IPv4; empty when the query fails.
std::vector<LocalInterface> ListIPv4Interfaces();

// Every interface once, whatever its addresses (`address` and `netmask` 0); empty when the
// query fails.
std::vector<LocalInterface> ListLinkInterfaces();

// Neither loopback nor point-to-point: the addresses our own broadcasts come back from.
bool IsOwnAddressInterface(const LocalInterface& interface);
// Up, with carrier, broadcast-capable, and an own-address interface: a broadcast copy leaves by
// each, from its address or, on a port that has none, from 0.0.0.0.
bool IsBroadcastInterface(const LocalInterface& interface);
