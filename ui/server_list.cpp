// The server list.
#include "server_list.h"

#include <cstring>

ServerEntry* ServerList::AddServer(std::uint32_t address, const std::uint8_t* reply)
{
    // The one lock spans both the duplicate search and the append, so two replies from one address
    // that arrive together cannot both pass the check.
    std::lock_guard<std::mutex> guard(m_serversLock);
    for (const auto& entry : m_servers) {
        if (entry->address == address)
            return nullptr;
    }
    auto entry = std::make_unique<ServerEntry>();
    entry->address = address;
    // The mac is taken from the reply's first sizeof mac bytes.
    std::memcpy(entry->mac, reply, sizeof entry->mac);
    m_servers.push_back(std::move(entry));
    return m_servers.back().get();
}

ServerEntry* ServerList::FindSelectedServer() const
{
    for (const auto& entry : m_servers) {
        if (entry->selected == 1)
            return entry.get();
    }
    return nullptr;
}

void ServerList::SelectServerByRow(int row)
{
    // The old mark is cleared before the new one is set. Asking again for the marked row returns
    // with nothing changed. With row 2 marked in a list of three, row 5 clears row 2 and marks
    // nothing.
    for (std::size_t i = 0; i < m_servers.size(); ++i) {
        if (m_servers[i]->selected == 1) {
            if (static_cast<int>(i) == row)
                return;
            m_servers[i]->selected = 0;
            break;
        }
    }
    if (row >= 0 && row < size())
        m_servers[static_cast<std::size_t>(row)]->selected = 1;
}

void ServerList::ClearServers()
{
    m_servers.clear();
}
