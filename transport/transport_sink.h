// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exchange's datagrams onto a transport: discovery on every qualifying network, everything
// else on the server's own.
#pragma once

#include "core/exchange_types.h"
#include "transport/device_transport.h"

#include <functional>

class TransportSink : public DatagramSink
{
public:
    // `sent` hears of every datagram that left, for a front end that shows the exchange.
    explicit TransportSink(DeviceTransport& transport,
                           std::function<void(const Outgoing&)> sent = {})
        : m_transport(transport), m_sent(std::move(sent))
    {
    }

    bool send(const Outgoing& outgoing) override
    {
        const int length = static_cast<int>(outgoing.bytes.size());
        const bool left =
            outgoing.interfaceIndex == 0
                ? m_transport.SendBroadcast(outgoing.bytes.data(), length) >= 0
                : m_transport.SendToServer(outgoing.interfaceIndex, outgoing.bytes.data(), length);
        if (left && m_sent)
            m_sent(outgoing);
        return left;
    }

private:
    DeviceTransport& m_transport;
    std::function<void(const Outgoing&)> m_sent;
};
