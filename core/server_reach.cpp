// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reachability of a server's web page.
#include "core/server_reach.h"

#include "protocol/value_codec.h"

namespace {

std::uint32_t maskOf(int prefixLength)
{
    return prefixLength <= 0 ? 0 : prefixLength >= 32 ? ~0u : ~0u << (32 - prefixLength);
}

} // namespace

std::optional<ServerReach> ReachOf(std::uint32_t serverAddress,
                                   const std::vector<InterfaceAddress>& interfaceAddresses)
{
    if (interfaceAddresses.empty())
        return std::nullopt;
    ServerReach reach{interfaceAddresses.front(), false};
    // 0.0.0.0 is a server without an address yet: in no network at all.
    if (serverAddress == 0)
        return reach;
    for (const InterfaceAddress& own : interfaceAddresses) {
        const std::uint32_t mask = maskOf(own.prefixLength);
        if ((own.address & mask) == (serverAddress & mask)) {
            reach = {own, true};
            break;
        }
    }
    return reach;
}

std::string FormatInterfaceAddress(const InterfaceAddress& address)
{
    return FormatIPv4(address.address) + "/" + std::to_string(address.prefixLength);
}

std::string FormatNetwork(const InterfaceAddress& address)
{
    return FormatIPv4(address.address & maskOf(address.prefixLength)) + "/" +
           std::to_string(address.prefixLength);
}
