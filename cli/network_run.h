// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every harrier-cli run on the network shares: the transport opened once, one discovery
// whose replies make the server list, and the datagrams handed on in batches until the run has
// its result.
#pragma once

#include "cli/cli_request.h"
#include "core/exchange.h"
#include "core/server_list.h"
#include "protocol/received_datagram.h"
#include "session/discovery_run.h"
#include "session/shared_discovery.h"
#include "transport/transport_sink.h"

#include <QObject>

class DeviceTransport;
class WireCodePage;

class NetworkRun : public QObject
{
public:
    // Opens the transport and starts the discovery. The exit code arrives through
    // QCoreApplication::exit, so the event loop must be running.
    void start();

protected:
    NetworkRun(DeviceTransport& transport, const CliRequest& request, const WireCodePage& codePage,
               ExchangeTimes times);

    void verbose(const QString& line) const;

    // A server that discovery lists for the first time.
    virtual void listed(ServerEntry& server, const ReceivedDatagram& reply) = 0;
    virtual void endDiscovery() = 0;
    // Every datagram after the discovery, discovery replies too: a restarting server answers
    // one when it is back.
    virtual void onDatagram(const ReceivedDatagram& datagram) = 0;
    // Each datagram an exchange sends, for --verbose.
    virtual void sent(const Outgoing& outgoing) = 0;

    DeviceTransport& m_transport;
    const CliRequest& m_request;
    const WireCodePage& m_codePage;
    ExchangeTimes m_times;
    TransportSink m_sink;
    // What the exchanges send: their discovery for a restarting server is shared.
    SharedDiscovery m_exchangeSink;
    DiscoveryRun m_discovery;
    ServerList m_servers;
    // Once the run has its result, whatever else arrives is left unread.
    bool m_done = false;

private:
    void receive(const ReceivedDatagram& datagram);

    ReceivedDatagram m_datagram; // the one being handled, one record for every batch
};
