// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a front end needs of the network: open, tell whether it works, send a request, and hear
// what arrives: each read's datagrams as one batch, by signal. The real socket and the demo's
// simulated segment both provide it.
#pragma once

#include "protocol/interface_address.h"
#include "protocol/received_datagram.h"

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

class DeviceTransport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // False when requests cannot leave or replies cannot arrive (port in use, no network).
    // Called again, it tries again.
    virtual bool Open() = 0;
    virtual bool IsUsable() const = 0;
    // Discovery: one copy on every interface that can broadcast.
    virtual int SendBroadcast(const std::uint8_t* buffer, int length) = 0;
    // A request to one server, which may carry credentials: one copy, only on the interface its
    // discovery reply arrived on. False, with nothing sent, when that interface is gone, down
    // or without carrier.
    virtual bool SendToServer(unsigned interfaceIndex, const std::uint8_t* buffer, int length) = 0;
    // The IPv4 addresses the interface has now; none when it is gone or unknown.
    virtual std::vector<InterfaceAddress> AddressesOf(unsigned interfaceIndex) const = 0;
    // The interface's name, also when it has no IPv4 address; empty when it is gone.
    virtual std::string InterfaceName(unsigned interfaceIndex) const = 0;

signals:
    // Datagrams that arrived, in arrival order; never an empty batch.
    void received(const ReceivedBatch& batch);

protected:
    void handOn(const ReceivedBatch& batch)
    {
        if (!batch.empty())
            emit received(batch);
    }
};
