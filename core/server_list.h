// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The servers that answered the latest discovery, in arrival order. Entry i is shown in row i
// of the main window's list, so entries are only appended and only emptied all together.
// A server is its address and hardware address together: new servers of one batch often
// answer from the same factory address.
#pragma once

#include "core/server_entry.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

class ServerList
{
public:
    // Appends an entry for the server at `address` whose reply is `reply` (the datagram from
    // its first header byte, whose first six bytes are its mac) unless that address and mac
    // are listed already; returns it, or nullptr for a duplicate. Constant time.
    ServerEntry* AddServer(std::uint32_t address, const std::uint8_t* reply);
    ServerEntry* FindSelectedServer() const;
    // Marks the entry at `row`; a row past the end leaves nothing selected.
    void SelectServerByRow(int row);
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
    int m_selectedRow = -1;
    std::mutex m_serversLock; // guards the duplicate search and the append
};
