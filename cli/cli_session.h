// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of harrier-cli on the network: the discovery, then the exchange with the one server
// named, whose events become lines, JSON and the exit code.
#pragma once

#include "cli/network_run.h"
#include "cli/server_match.h"
#include "cli/settings_edit.h"
#include "core/exchange.h"
#include "platform/wire_code_page.h"
#include "session/exchange_job.h"

#include <functional>
#include <map>
#include <memory>

class CliSession : public NetworkRun
{
public:
    // Asks whether the server restarts after a change that needs it.
    using RestartQuestion = std::function<bool()>;

    CliSession(DeviceTransport& transport, const CliRequest& request, const CliSecrets& secrets,
               const WireCodePage& codePage, ExchangeTimes times, RestartQuestion askRestart);

private:
    void finish(int code, const QString& error = {});
    void listed(ServerEntry& server, const ReceivedDatagram& reply) override;
    void endDiscovery() override;
    void onDatagram(const ReceivedDatagram& datagram) override;
    void sent(const Outgoing& outgoing) override;
    void onHeard(const ReceivedDatagram& datagram);
    void onProgress(ExchangeEvent event);
    void onFinished(ExchangeOutcome outcome, ExchangeEvent event);
    void onSettingsRead(const AnySettings& read);
    void logout();
    QString interfaceName(unsigned interfaceIndex);

    const CliSecrets& m_secrets;
    RestartQuestion m_askRestart;

    std::vector<FoundServer> m_found; // row by row as m_servers
    std::map<unsigned, QString> m_interfaceNames;
    // Asked once per interface and run: a thousand replies come on a few.
    std::map<unsigned, std::vector<InterfaceAddress>> m_interfaceAddresses;
    std::unique_ptr<ExchangeJob> m_job;
    // For --verbose: the request whose reply is awaited, and what the write carries.
    int m_lastSequence = 0;
    QString m_writeNote;
};
