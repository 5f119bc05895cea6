// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Datagrams handed from the transport to a front end, a batch at a time.
#pragma once

#include "message.h"

#include <cstdint>
#include <cstring>
#include <vector>

struct ReceivedDatagram
{
    std::uint32_t source = 0;             // sender's IPv4 address, host order
    std::int32_t length = 0;              // 16 to 1024
    std::uint32_t interfaceIndex = 0;     // the interface it arrived on; 0 when unknown
    std::uint8_t data[kMaxDatagram] = {}; // zero behind `length`
};

// What one read of the socket's queue took, in arrival order: a burst of thousands of replies
// is handed on in a few calls instead of one per datagram. Packed, as replies are mostly far
// shorter than the largest datagram.
class ReceivedBatch
{
public:
    // Adds `length` bytes from `source` (IPv4, host order), heard on `interfaceIndex` (0 when
    // unknown). False, with nothing added, for a length no datagram can have.
    bool append(const std::uint8_t* data, int length, std::uint32_t source,
                std::uint32_t interfaceIndex = 0)
    {
        if (length < 0 || length > kMaxDatagram)
            return false;
        m_entries.push_back({source, interfaceIndex, m_bytes.size(), length});
        m_bytes.insert(m_bytes.end(), data, data + length);
        return true;
    }

    std::size_t size() const { return m_entries.size(); }
    void clear()
    {
        m_entries.clear();
        m_bytes.clear();
    }
    bool empty() const { return m_entries.empty(); }

    // Datagram `index` into `record`, zero behind its length.
    void copyTo(std::size_t index, ReceivedDatagram& record) const
    {
        const Entry& entry = m_entries[index];
        record.source = entry.source;
        record.length = entry.length;
        record.interfaceIndex = entry.interfaceIndex;
        const auto length = static_cast<std::size_t>(entry.length);
        if (length > 0)
            std::memcpy(record.data, m_bytes.data() + entry.offset, length);
        std::memset(record.data + length, 0, sizeof record.data - length);
    }

private:
    struct Entry
    {
        std::uint32_t source;
        std::uint32_t interfaceIndex;
        std::size_t offset; // in m_bytes
        std::int32_t length;
    };
    std::vector<Entry> m_entries;
    std::vector<std::uint8_t> m_bytes;
};
