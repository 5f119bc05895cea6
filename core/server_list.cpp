// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The server list.
#include "core/server_list.h"

#include "protocol/mac_address.h"

#include <cstring>

std::size_t ServerList::KeyHash::operator()(const Key& key) const
{
    // Spread the address over the mac's bits; factory batches differ in the mac's low bytes.
    const std::uint64_t mixed = key.mac ^ (std::uint64_t{key.address} * 0x9E3779B97F4A7C15ull);
    return std::hash<std::uint64_t>{}(mixed ^ (mixed >> 29));
}

ServerEntry* ServerList::AddServer(std::uint32_t address, const std::uint8_t* reply)
{
    const Key key{address, MacKey(reply)};
    if (!m_keys.insert(key).second)
        return nullptr;
    auto entry = std::make_unique<ServerEntry>();
    entry->address = address;
    std::memcpy(entry->mac, reply, sizeof entry->mac);
    m_servers.push_back(std::move(entry));
    return m_servers.back().get();
}

void ServerList::SelectServer(ServerEntry* entry)
{
    if (entry == m_selected)
        return;
    if (m_selected)
        m_selected->selected = 0;
    m_selected = entry;
    if (m_selected)
        m_selected->selected = 1;
}

void ServerList::ClearServers()
{
    m_servers.clear();
    m_keys.clear();
    m_selected = nullptr;
}
