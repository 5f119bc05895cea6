// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of harrier-cli on the network: the discovery, then the exchange with the one server
// named, whose events become lines, JSON and the exit code.
#pragma once

#include "cli/cli_discovery.h"
#include "cli/cli_request.h"
#include "cli/server_match.h"
#include "cli/settings_edit.h"
#include "core/exchange.h"
#include "core/server_list.h"
#include "platform/wire_code_page.h"
#include "protocol/received_datagram.h"
#include "transport/reply_queue.h"
#include "transport/transport_sink.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class DeviceTransport;

class CliSession : public QObject
{
public:
    // Asks whether the server restarts after a change that needs it.
    using RestartQuestion = std::function<bool()>;

    CliSession(DeviceTransport& transport, const CliRequest& request, const CliSecrets& secrets,
               const WireCodePage& codePage, ExchangeTimes times, RestartQuestion askRestart);

    // Opens the transport and starts the discovery. The exit code arrives through
    // QCoreApplication::exit, so the event loop must be running.
    void start();

protected:
    bool event(QEvent* event) override;

private:
    void finish(int code, const QString& error = {});
    void addServer(const ReceivedDatagram& reply);
    void endDiscovery();
    void onDatagram(const ReceivedDatagram& datagram);
    void onEvent(ExchangeEvent event);
    void onSettingsRead(const AnySettings& read);
    void logout();
    void showSent(const Outgoing& outgoing);
    void verbose(const QString& line) const;
    QString interfaceName(unsigned interfaceIndex);

    DeviceTransport& m_transport;
    const CliRequest& m_request;
    const CliSecrets& m_secrets;
    const WireCodePage& m_codePage;
    ExchangeTimes m_times;
    RestartQuestion m_askRestart;

    TransportSink m_sink;
    // Once the run has its result, whatever else arrives is left unread.
    ReplyQueue m_replies{*this, [this](const ReceivedDatagram& datagram) {
                             if (!m_done)
                                 onDatagram(datagram);
                         }};
    CliDiscovery m_discovery;
    ServerList m_servers;
    std::vector<FoundServer> m_found; // row by row as m_servers
    std::map<unsigned, QString> m_interfaceNames;
    // Asked once per interface and run: a thousand replies come on a few.
    std::map<unsigned, std::vector<InterfaceAddress>> m_interfaceAddresses;
    std::unique_ptr<Exchange> m_exchange;
    // For --verbose: the request whose reply is awaited, and what the write carries.
    int m_lastSequence = 0;
    QString m_writeNote;
    bool m_done = false;
    QTimer m_exchangeWake; // re-armed from m_exchange->nextWake()
};
