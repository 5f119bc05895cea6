// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The outside world of the main window, faked: the transport records every datagram sent and
// lets a test deliver replies; the opener records what would be opened.
#pragma once

#include "platform/url_opener.h"
#include "protocol/received_datagram.h"
#include "transport/device_transport.h"
#include "transport/post_datagram.h"

#include <QCoreApplication>
#include <QStringList>

#include <map>
#include <memory>
#include <set>
#include <vector>

class FakeTransport : public DeviceTransport
{
public:
    bool Open(QObject* notifyWindow) override
    {
        m_notify = notifyWindow;
        return usable;
    }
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

    struct Datagram
    {
        std::uint32_t source;
        std::vector<std::uint8_t> bytes;
        unsigned interfaceIndex = 0;
    };

    // Posts the datagrams in one batch, as the socket posts what one notification read, and
    // lets the window handle it.
    void deliverBatch(const std::vector<Datagram>& datagrams)
    {
        auto batch = std::make_unique<ReceivedBatch>();
        for (const Datagram& d : datagrams)
            batch->append(d.bytes.data(), static_cast<int>(d.bytes.size()), d.source,
                          d.interfaceIndex);
        PostReceivedBatch(m_notify, std::move(batch));
        QCoreApplication::sendPostedEvents(m_notify, WM_DEVICE_REPLY);
    }

    void deliver(std::uint32_t source, const std::vector<std::uint8_t>& bytes,
                 unsigned interfaceIndex = 0)
    {
        deliverBatch({{source, bytes, interfaceIndex}});
    }

    static constexpr unsigned kEveryInterface = ~0u;
    bool usable = true;
    std::set<unsigned> goneInterfaces;
    std::map<unsigned, std::vector<InterfaceAddress>> interfaces;
    std::vector<std::vector<std::uint8_t>> sent;
    std::vector<unsigned> sentOn; // beside `sent`: the interface, or kEveryInterface

private:
    QObject* m_notify = nullptr;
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
