// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The servers that answered the latest discovery, in arrival order. Entries are only appended
// and only emptied all together, so an entry stays where it is for as long as it is listed.
// A server is its address and hardware address together: new servers of one batch often
// answer from the same factory address.
#pragma once

#include "core/server_entry.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

class ServerList
{
public:
    // Appends an entry for the server at `address` whose reply is `reply` (the datagram from
    // its first header byte, whose first six bytes are its mac) unless that address and mac
    // are listed already; returns it, or nullptr for a duplicate. Constant time.
    ServerEntry* AddServer(std::uint32_t address, const std::uint8_t* reply);
    ServerEntry* FindSelectedServer() const { return m_selected; }
    // Marks `entry`, one of this list's, as the selected server; nullptr selects none. The
    // entry is the key: however a front end orders or hides its rows, the choice stays put.
    void SelectServer(ServerEntry* entry);
    void ClearServers();

    int size() const { return static_cast<int>(m_servers.size()); }
    ServerEntry* at(int row) const { return m_servers.at(static_cast<std::size_t>(row)).get(); }

private:
    // The mac's six bytes in the low 48 bits of `mac`.
    struct Key
    {
        std::uint32_t address;
        std::uint64_t mac;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const;
    };

    std::vector<std::unique_ptr<ServerEntry>> m_servers;
    std::unordered_set<Key, KeyHash> m_keys;
    ServerEntry* m_selected = nullptr;
};
