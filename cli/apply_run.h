// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of `harrier-cli apply`: one discovery for the whole document, then a session with
// every server it names, many at once on one socket, each on its own exchange. Each server
// ends unchanged, changed or failed; the run's exit code is the worst failure's.
#pragma once

#include "cli/apply_compare.h"
#include "cli/apply_document.h"
#include "cli/cli_discovery.h"
#include "cli/cli_request.h"
#include "cli/server_match.h"
#include "cli/settings_edit.h"
#include "core/exchange.h"
#include "core/server_list.h"
#include "transport/reply_queue.h"
#include "transport/transport_sink.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class DeviceTransport;
class WireCodePage;

class ApplyRun : public QObject
{
public:
    // Asks whether one server restarts after a change that needs it.
    using RestartQuestion = std::function<bool(const QString& server)>;

    // `secrets` holds one entry per document entry, in its order.
    ApplyRun(DeviceTransport& transport, const CliRequest& request,
             const std::vector<ApplyEntry>& entries, const std::vector<CliSecrets>& secrets,
             const WireCodePage& codePage, ExchangeTimes times, RestartQuestion askRestart);
    ~ApplyRun() override;

    // Opens the transport and starts the discovery; the exit code arrives through
    // QCoreApplication::exit.
    void start();

protected:
    bool event(QEvent* event) override;

private:
    enum class Result { Pending, Unchanged, Changed, Failed };
    struct Session
    {
        const ApplyEntry* entry = nullptr;
        const CliSecrets* secrets = nullptr;
        ServerEntry* server = nullptr;
        QString name; // as discovery reported it
        std::unique_ptr<Exchange> exchange;
        std::unique_ptr<QTimer> wake;
        ServerPlan plan;
        bool writing = false;
        Result result = Result::Pending;
        QString error;
        int exitCode = 0;
    };

    void onDatagram(const ReceivedDatagram& datagram);
    void addServer(const ReceivedDatagram& reply);
    void endDiscovery();
    void launchWaiting();
    void begin(Session& session);
    void onEvent(Session& session, ExchangeEvent event);
    void onSettingsRead(Session& session);
    void end(Session& session, Result result, int exitCode = 0, const QString& error = {});
    void report(const Session& session);
    void finishRun();
    void verbose(const QString& line) const;

    DeviceTransport& m_transport;
    const CliRequest& m_request;
    const WireCodePage& m_codePage;
    ExchangeTimes m_times;
    RestartQuestion m_askRestart;

    TransportSink m_sink;
    ReplyQueue m_replies{*this, [this](const ReceivedDatagram& datagram) {
                             if (!m_done)
                                 onDatagram(datagram);
                         }};
    CliDiscovery m_discovery;
    ServerList m_servers;
    std::vector<QString> m_names; // row by row as m_servers
    bool m_done = false;

    std::vector<Session> m_sessions; // in document order
    std::map<std::uint64_t, Session*> m_byMac;
    std::deque<Session*> m_waiting;
    int m_running = 0;
    int m_ended = 0;
};
