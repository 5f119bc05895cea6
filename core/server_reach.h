// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether this computer can open a server's web page: the server's address must lie in the
// network of the interface it was found on. A server fresh from the box often answers from a
// factory address on an office network; a browser pointed at it would only hang.
#pragma once

#include "protocol/interface_address.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerReach
{
    InterfaceAddress foundOn; // the interface address that shares the server's network, or the
                              // interface's first address
    bool reachable = false;
};

// Nothing when the interface has no IPv4 address (gone, or the system did not say).
std::optional<ServerReach> ReachOf(std::uint32_t serverAddress,
                                   const std::vector<InterfaceAddress>& interfaceAddresses);

// "192.168.7.20/24", and the network that address lies in: "192.168.7.0/24".
std::string FormatInterfaceAddress(const InterfaceAddress& address);
std::string FormatNetwork(const InterfaceAddress& address);
