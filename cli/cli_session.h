// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of harrier-cli on the network: the discovery, then the requests to the one server
// named, each reply judged as the wizard judges it.
#pragma once

#include "cli/cli_request.h"
#include "cli/server_match.h"
#include "cli/settings_edit.h"
#include "core/sequencing.h"
#include "core/server_list.h"
#include "platform/wire_code_page.h"
#include "protocol/received_datagram.h"
#include "protocol/request_builder.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>

class DeviceTransport;

struct CliWaits
{
    int requestMs = 10000; // login, configuration, details
    int writeMs = 120000;  // the write's result
};

class CliSession : public QObject
{
public:
    // Asks whether the server restarts after a change that needs it.
    using RestartQuestion = std::function<bool()>;

    CliSession(DeviceTransport& transport, const CliRequest& request, const CliSecrets& secrets,
               const WireCodePage& codePage, CliWaits waits, RestartQuestion askRestart);

    // Opens the transport and broadcasts the discovery. The exit code arrives through
    // QCoreApplication::exit, so the event loop must be running.
    void start();

protected:
    bool event(QEvent* event) override;

private:
    void finish(int code, const QString& error = {});
    void addServer(const ReceivedDatagram& reply);
    void endDiscovery();
    bool send(RequestBuilder& request, std::uint16_t type, const QString& detail = {});
    void logout();
    void onReply(const ReceivedDatagram& reply);
    void onLoginReply(const MessageHeader& header);
    void onConfigurationReply(const ReceivedDatagram& reply);
    void onWriteReply(const MessageHeader& header);
    template <typename Settings, typename Push>
    void writeSettings(const Settings& edited, const SettingsVerdict& verdict, Push push);
    void verbose(const QString& line) const;
    QString interfaceName(unsigned interfaceIndex);

    DeviceTransport& m_transport;
    const CliRequest& m_request;
    const CliSecrets& m_secrets;
    const WireCodePage& m_codePage;
    CliWaits m_waits;
    RestartQuestion m_askRestart;

    ServerList m_servers;
    std::vector<FoundServer> m_found; // row by row as m_servers
    std::map<unsigned, QString> m_interfaceNames;
    ServerEntry* m_selected = nullptr;
    std::optional<AwaitedReply> m_awaited;
    bool m_discoveryOpen = false;
    bool m_done = false;
    QTimer m_discoveryTimer;
    QTimer m_replyTimer;
};
