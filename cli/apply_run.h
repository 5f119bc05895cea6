// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of `harrier-cli apply`: one discovery for the whole document, then a session with
// every server it names, many at once on one socket, each on its own exchange. Each server
// ends unchanged, changed or failed; the run's exit code is the worst failure's.
#pragma once

#include "cli/apply_compare.h"
#include "cli/apply_document.h"
#include "cli/network_run.h"
#include "cli/settings_edit.h"
#include "core/exchange.h"
#include "session/exchange_job.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

class ApplyRun : public NetworkRun
{
public:
    // `secrets` holds one entry per document entry, in its order. The restart question has
    // been answered before: `request.restart` is yes or no unless every entry says its own.
    ApplyRun(DeviceTransport& transport, const CliRequest& request,
             const std::vector<ApplyEntry>& entries, const std::vector<CliSecrets>& secrets,
             const WireCodePage& codePage, ExchangeTimes times);
    ~ApplyRun() override;

private:
    enum class Result { Pending, Unchanged, Changed, Failed };
    struct Session
    {
        const ApplyEntry* entry = nullptr;
        const CliSecrets* secrets = nullptr;
        ServerEntry* server = nullptr;
        QString name; // as discovery reported it
        std::unique_ptr<ExchangeJob> job;
        ServerPlan plan;
        bool writing = false;
        Result result = Result::Pending;
        QString error;
        int exitCode = 0;
    };

    void listed(ServerEntry& server, const ReceivedDatagram& reply) override;
    void endDiscovery() override;
    void onDatagram(const ReceivedDatagram& datagram) override;
    void sent(const Outgoing& outgoing) override;
    void launchWaiting();
    void begin(Session& session);
    void onFinished(Session& session, ExchangeOutcome outcome, ExchangeEvent event);
    void onSettingsRead(Session& session);
    void end(Session& session, Result result, int exitCode = 0, const QString& error = {});
    void report(const Session& session);
    void finishRun();

    std::vector<QString> m_names; // row by row as m_servers

    std::vector<Session> m_sessions; // in document order
    std::map<std::uint64_t, Session*> m_byMac;
    std::deque<Session*> m_waiting;
    int m_running = 0;
    int m_ended = 0;
};
