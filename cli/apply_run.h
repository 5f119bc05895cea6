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
#include <functional>
#include <map>
#include <memory>
#include <vector>

// What a run did with one entry's server, for a caller that tells it its own way.
struct ApplyResult
{
    enum class Kind { Unchanged, Changed, Failed, Absent };
    const ApplyEntry* entry = nullptr;
    Kind kind = Kind::Absent;
    QString name;              // as discovery reported it
    std::uint32_t address = 0; // host order
    unsigned interfaceIndex = 0;
    std::vector<FieldChange> changes;
    bool written = false;
    QString error; // why it failed
};

class ApplyRun : public NetworkRun
{
public:
    // `secrets` holds one entry per document entry, in its order. The restart question has
    // been answered before: `request.restart` is yes or no unless every entry says its own.
    ApplyRun(DeviceTransport& transport, const CliRequest& request,
             const std::vector<ApplyEntry>& entries, const std::vector<CliSecrets>& secrets,
             const WireCodePage& codePage, ExchangeTimes times);
    ~ApplyRun() override;

    // Instead of printing each result and ending the program with the run's exit code, hands
    // every entry's result to `done` once all have one (one round of harrier-cli watch).
    void reportTo(std::function<void(const std::vector<ApplyResult>&)> done)
    {
        m_reportTo = std::move(done);
    }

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
    std::function<void(const std::vector<ApplyResult>&)> m_reportTo;
};
