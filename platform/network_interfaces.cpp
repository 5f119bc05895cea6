// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Interface enumeration on POSIX.
#include "network_interfaces.h"

#include <algorithm>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace {

// Each flag is set when its bit is present in the entry's flags.
void readFlags(const ifaddrs& entry, LocalInterface& interface)
{
    interface.up = entry.ifa_flags & IFF_UP;
    interface.carrier = entry.ifa_flags & IFF_RUNNING;
    interface.loopback = entry.ifa_flags & IFF_LOOPBACK;
    interface.pointToPoint = entry.ifa_flags & IFF_POINTOPOINT;
    interface.broadcast = entry.ifa_flags & IFF_BROADCAST;
}

} // namespace

std::vector<LocalInterface> ListIPv4Interfaces()
{
    std::vector<LocalInterface> result;
    ifaddrs* list = nullptr;
    // When the list cannot be read, the result is simply empty.
    if (getifaddrs(&list) != 0)
        return result;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // Entries without an address or of another family are skipped. An interface with several
        // IPv4 addresses therefore appears once per address.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        LocalInterface interface;
        interface.name = entry->ifa_name;
        // if_nametoindex gives 0 for a name it cannot resolve, and IsBroadcastInterface rejects an
        // index of 0.
        interface.index = if_nametoindex(entry->ifa_name);
        // Address and netmask are copied as s_addr holds them, in network byte order. A missing
        // netmask leaves the value LocalInterface starts with.
        interface.address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr;
        if (entry->ifa_netmask)
            interface.netmask =
                reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr;
        readFlags(*entry, interface);
        result.push_back(interface);
    }
    // The list is freed only after every name has been copied into a std::string.
    freeifaddrs(list);
    return result;
}

std::vector<LocalInterface> ListLinkInterfaces()
{
    std::vector<LocalInterface> result;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return result;
    // One entry per address and one per link; the flags are the interface's in each.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // Entries of every family are visited, and only the first entry per name is kept. Each
        // interface thus appears once, with that entry's flags, in getifaddrs order.
        const std::string name = entry->ifa_name;
        if (std::any_of(result.begin(), result.end(),
                        [&name](const LocalInterface& seen) { return seen.name == name; }))
            continue;
        LocalInterface interface;
        interface.name = name;
        interface.index = if_nametoindex(entry->ifa_name);
        readFlags(*entry, interface);
        result.push_back(interface);
    }
    freeifaddrs(list);
    return result;
}

bool IsOwnAddressInterface(const LocalInterface& interface)
{
    // Loopback and point-to-point interfaces are excluded; every other interface qualifies.
    return !interface.loopback && !interface.pointToPoint;
}

bool IsBroadcastInterface(const LocalInterface& interface)
{
    // A zero index, which marks a name that could not be resolved to an index, also rules an
    // interface out.
    return interface.up && interface.carrier && interface.broadcast && interface.index != 0 &&
           IsOwnAddressInterface(interface);
}
