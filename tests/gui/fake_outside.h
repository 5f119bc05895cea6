// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The outside world of the main window, faked: the transport records every datagram sent and
// lets a test deliver replies; the opener records what would be opened.
#pragma once

#include "platform/url_opener.h"
#include "protocol/received_datagram.h"
#include "transport/device_transport.h"

#include <QStringList>

#include <map>
#include <set>
#include <vector>

class FakeTransport : public DeviceTransport
{
public:
    bool Open() override { return usable; }
    bool IsUsable() const override { return usable; }
    int SendBroadcast(const std::uint8_t* buffer, int length) override
    {
        sent.emplace_back(buffer, buffer + length);
        sentOn.push_back(kEveryInterface);
        return length;
    }
    bool SendToServer(unsigned interfaceIndex, const std::uint8_t* buffer, int length) override
    {
        if (goneInterfaces.count(interfaceIndex))
            return false;
        sent.emplace_back(buffer, buffer + length);
        sentOn.push_back(interfaceIndex);
        return true;
    }

    std::vector<InterfaceAddress> AddressesOf(unsigned interfaceIndex) const override
    {
        const auto found = interfaces.find(interfaceIndex);
        return found != interfaces.end() ? found->second : std::vector<InterfaceAddress>{};
    }

    std::string InterfaceName(unsigned interfaceIndex) const override
    {
        if (const auto addresses = AddressesOf(interfaceIndex); !addresses.empty())
            return addresses.front().interfaceName;
        const auto link = links.find(interfaceIndex);
        return link != links.end() ? link->second : std::string();
    }

    struct Datagram
    {
        std::uint32_t source;
        std::vector<std::uint8_t> bytes;
        unsigned interfaceIndex = 0;
    };

    // Hands the datagrams on in one batch, as the socket does with what one notification read.
    void deliverBatch(const std::vector<Datagram>& datagrams)
    {
        ReceivedBatch batch;
        for (const Datagram& d : datagrams)
            batch.append(d.bytes.data(), static_cast<int>(d.bytes.size()), d.source,
                         d.interfaceIndex);
        handOn(batch);
    }

    void deliverBatch(const ReceivedBatch& batch) { handOn(batch); }

    void deliver(std::uint32_t source, const std::vector<std::uint8_t>& bytes,
                 unsigned interfaceIndex = 0)
    {
        deliverBatch({{source, bytes, interfaceIndex}});
    }

    static constexpr unsigned kEveryInterface = ~0u;
    bool usable = true;
    std::set<unsigned> goneInterfaces;
    std::map<unsigned, std::vector<InterfaceAddress>> interfaces;
    std::map<unsigned, std::string> links; // interfaces without an IPv4 address, by name
    std::vector<std::vector<std::uint8_t>> sent;
    std::vector<unsigned> sentOn; // beside `sent`: the interface, or kEveryInterface
};

class FakeOpener : public UrlOpener
{
public:
    bool open(const QString& urlOrPath) override
    {
        opened << urlOrPath;
        return true;
    }
    QStringList opened;
};
