// The servers that answered the latest discovery, in arrival order. Entry i is shown in row i
// of the main window's list, so entries are only appended and only emptied all together.
#pragma once

#include "server_entry.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class ServerList
{
public:
    // Appends an entry for `address` unless one is listed; returns it, or nullptr for a
    // duplicate. `reply` is the datagram from its first header byte.
    ServerEntry* AddServer(std::uint32_t address, const std::uint8_t* reply);
    ServerEntry* FindSelectedServer() const;
    // Marks the entry at `row`; a row past the end leaves nothing selected.
    void SelectServerByRow(int row);
    void ClearServers();

    int size() const { return static_cast<int>(m_servers.size()); }
    ServerEntry* at(int row) const { return m_servers.at(static_cast<std::size_t>(row)).get(); }

private:
    std::vector<std::unique_ptr<ServerEntry>> m_servers;
    std::mutex m_serversLock; // guards the duplicate search and the append
};
