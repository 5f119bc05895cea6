// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/network_run.h"

#include "cli/cli_output.h"
#include "cli/cli_run.h"
#include "protocol/message.h"
#include "res/resource_ids.h"
#include "transport/device_transport.h"

#include <QCoreApplication>

#include <cstring>

using namespace cli;

// Members are built in their declared order, so m_times is set before m_exchangeSink reads it. The
// request is held by reference and must outlive the run.
NetworkRun::NetworkRun(DeviceTransport& transport, const CliRequest& request,
                       const WireCodePage& codePage, ExchangeTimes times)
    : m_transport(transport), m_request(request), m_codePage(codePage), m_times(std::move(times)),
      m_sink(transport, [this](const Outgoing& outgoing) { sent(outgoing); }),
      m_exchangeSink(m_sink, SharedDiscovery::IntervalFor(m_times)),
      m_discovery(m_sink, DiscoveryRounds::WithinWait(std::chrono::milliseconds(request.waitMs)))
{
    connect(&m_discovery, &DiscoveryRun::ended, this, [this] { endDiscovery(); });
    // The loop stops in the middle of a batch once m_done is set. m_datagram is refilled for each
    // record in turn.
    connect(&m_transport, &DeviceTransport::received, this, [this](const ReceivedBatch& batch) {
        for (std::size_t i = 0; i < batch.size() && !m_done; ++i) {
            batch.copyTo(i, m_datagram);
            receive(m_datagram);
        }
    });
}

void NetworkRun::start()
{
    // A run after another on the same transport finds it open.
    if (!m_transport.IsUsable() && !m_transport.Open()) {
        // A port that cannot be used ends with status 5, and m_done stops anything already queued
        // from being handled.
        print(stderr, QStringLiteral("harrier-cli: %1\n").arg(EnglishText(IDS_PORT_UNUSABLE)));
        m_done = true;
        QCoreApplication::exit(kPortUnusable);
        return;
    }
    // The same --wait that sized the discovery rounds bounds the discovery.
    m_discovery.start(std::chrono::milliseconds(m_request.waitMs));
}

void NetworkRun::verbose(const QString& line) const
{
    if (m_request.verbose)
        print(stderr, QStringLiteral("harrier-cli: %1\n").arg(line));
}

// While discovery is open, only MSG_DISCOVER replies at least a header long are counted. After it
// closes, every datagram goes to onDatagram unfiltered.
void NetworkRun::receive(const ReceivedDatagram& datagram)
{
    if (m_done)
        return;
    if (!m_discovery.open()) {
        onDatagram(datagram);
        return;
    }
    if (datagram.length < kHeaderSize)
        return;
    MessageHeader header;
    // memcpy reads the header whatever the alignment of the received bytes.
    std::memcpy(&header, datagram.data, sizeof header);
    if (header.type != MSG_DISCOVER)
        return;
    ServerEntry* server = m_servers.AddServer(datagram.source, datagram.data);
    // The discovery is told whether this reply added a new server.
    m_discovery.answered(server != nullptr);
    // The same server heard on a second interface, or answering a later copy, is listed once.
    if (!server)
        return;
    // The interface is recorded only at a server's first sighting.
    server->interfaceIndex = datagram.interfaceIndex;
    listed(*server, datagram);
}
