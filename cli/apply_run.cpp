// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The run of `harrier-cli apply`. Replies are handed to the session of the server whose mac
// they carry; each session's exchange judges them as the single-server commands' does.
#include "cli/apply_run.h"

#include "cli/cli_output.h"
#include "cli/cli_run.h"
#include "core/discovery_reply.h"
#include "platform/wire_code_page.h"
#include "protocol/message.h"
#include "protocol/received_datagram.h"
#include "protocol/value_codec.h"
#include "res/core_strings.h"
#include "res/resource_ids.h"
#include "transport/device_transport.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using namespace cli;

} // namespace

// One session per entry, holding pointers into entries and secrets: both vectors must outlive the
// run, and secrets must have an element for each entry, in the same order.
ApplyRun::ApplyRun(DeviceTransport& transport, const CliRequest& request,
                   const std::vector<ApplyEntry>& entries, const std::vector<CliSecrets>& secrets,
                   const WireCodePage& codePage, ExchangeTimes times)
    : NetworkRun(transport, request, codePage, std::move(times))
{
    // Sized once here; later code keeps pointers and references to the sessions, so the vector
    // must never be resized afterwards.
    m_sessions.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        m_sessions[i].entry = &entries[i];
        m_sessions[i].secrets = &secrets[i];
    }
}

ApplyRun::~ApplyRun() = default;

void ApplyRun::sent(const Outgoing& outgoing)
{
    // Only repeated copies are logged; the first copy of each request goes out silently.
    if (outgoing.copy > 1)
        verbose(QStringLiteral("-> request #%1 (again %2/%3)")
                    .arg(outgoing.sequence)
                    .arg(outgoing.copy)
                    .arg(outgoing.copies));
}

// Datagrams shorter than the header are dropped; the header is copied out with memcpy so the
// buffer's alignment does not matter.
void ApplyRun::onDatagram(const ReceivedDatagram& datagram)
{
    if (datagram.length < kHeaderSize)
        return;
    MessageHeader header;
    std::memcpy(&header, datagram.data, sizeof header);
    // Replies are routed by the mac in their header; before endDiscovery registers a session, or
    // for any other mac, they are dropped.
    const auto session = m_byMac.find(MacKey(header.mac));
    if (session == m_byMac.end())
        return;
    Session& s = *session->second;
    // Only a session whose job has started and whose result is still pending receives replies.
    if (s.job && s.result == Result::Pending)
        s.job->deliver(datagram);
}

void ApplyRun::listed(ServerEntry&, const ReceivedDatagram& reply)
{
    // m_names grows in step with m_servers, so endDiscovery can read a server's name by its row.
    m_names.push_back(m_codePage.Decode(ReadDiscoveryReply(reply.data).name));
}

void ApplyRun::endDiscovery()
{
    // Groups the discovered rows by mac, so each entry can see how many servers answered with its
    // mac.
    std::map<std::uint64_t, std::vector<int>> rowsByMac;
    for (int row = 0; row < m_servers.size(); ++row)
        rowsByMac[MacKey(m_servers.at(row)->mac)].push_back(row);
    for (Session& session : m_sessions) {
        const std::uint64_t key = MacKey(session.entry->mac.data());
        const auto rows = rowsByMac.find(key);
        // A mac no server answered for fails with kNotFound, which finishRun reports as Absent.
        if (rows == rowsByMac.end()) {
            end(session, Result::Failed, kNotFound, QStringLiteral("no server answered"));
            continue;
        }
        // Two rows with the entry's mac fail it as "2 servers answered with this mac", since the
        // plan cannot tell which to write.
        if (rows->second.size() > 1) {
            end(session, Result::Failed, kUsage,
                QStringLiteral("%1 servers answered with this mac").arg(rows->second.size()));
            continue;
        }
        const int row = rows->second.front();
        session.server = m_servers.at(row);
        session.name = m_names[std::size_t(row)];
        // Only sessions with exactly one server are registered for replies and queued.
        m_byMac[key] = &session;
        m_waiting.push_back(&session);
    }
    launchWaiting();
    // When every session already ended here, no later event will finish the run, so it finishes
    // now.
    if (m_ended == int(m_sessions.size()))
        finishRun();
}

void ApplyRun::launchWaiting()
{
    // Starts sessions in queue order while fewer than m_request.parallel run; e.g. with parallel 4
    // and ten sessions, four begin, and each end frees a slot for the next.
    while (!m_waiting.empty() && m_running < m_request.parallel) {
        Session* session = m_waiting.front();
        m_waiting.pop_front();
        ++m_running;
        begin(*session);
    }
}

void ApplyRun::begin(Session& session)
{
    session.job = std::make_unique<ExchangeJob>(*session.server, m_exchangeSink, m_times);
    // The lambdas hold a reference to the session, which stays valid because m_sessions is never
    // resized.
    connect(session.job.get(), &ExchangeJob::progressed, this, [this, &session](ExchangeEvent) {
        // Once a session has ended, further progress from its job is ignored.
        if (session.result == Result::Pending)
            onSettingsRead(session);
    });
    connect(session.job.get(), &ExchangeJob::finished, this,
            [this, &session](ExchangeOutcome outcome, ExchangeEvent event) {
                onFinished(session, outcome, event);
            });
    const QString& user = m_request.user;
    // The user and password are encoded in the wire code page and clipped to kLoginTextBytes
    // bytes.
    const std::string userBytes = m_codePage.ClipBytes(m_codePage.Encode(user), kLoginTextBytes);
    const std::string password = m_codePage.ClipBytes(
        m_codePage.Encode(QString::fromUtf8(session.secrets->adminPassword)), kLoginTextBytes);
    verbose(QStringLiteral("-> login to %1 (%2)")
                .arg(QString::fromStdString(FormatIPv4(session.server->address)),
                     MacText(session.entry->mac)));
    // Logging in starts the exchange; the settings read arrive through progressed, which leads to
    // onSettingsRead.
    session.job->login(userBytes, password);
}

void ApplyRun::onFinished(Session& session, ExchangeOutcome outcome, ExchangeEvent event)
{
    // A session already ended, e.g. refused by its plan, ignores its job's finish.
    if (session.result != Result::Pending)
        return;
    switch (outcome) {
    case ExchangeOutcome::Done:
    // A write confirmed by reading the settings back counts as changed, like a confirmed write.
    case ExchangeOutcome::DoneByReadBack:
        end(session, Result::Changed);
        return;
    case ExchangeOutcome::Refused:
        // Refusals and silence fail with their own exit codes and the English text of the event
        // that ended the exchange.
        end(session, Result::Failed, kRefused, EnglishText(StringNumberOf(event)));
        return;
    case ExchangeOutcome::NoReply:
        end(session, Result::Failed, kNoReply, EnglishText(StringNumberOf(event)));
        return;
    }
}

void ApplyRun::onSettingsRead(Session& session)
{
    // Plans against the settings the exchange just read and the local time of this moment.
    session.plan = PlanServer(*session.job->exchange().settings(), *session.entry, *session.secrets,
                              m_codePage, QDateTime::currentDateTime());
    const ServerPlan& plan = session.plan;
    if (!plan.refusal.isEmpty()) {
        // A refused plan logs out without writing and fails with kUsage.
        session.job->logout();
        end(session, Result::Failed, kUsage, plan.refusal);
        return;
    }
    // The question was answered before the run: an entry's own answer, or the run's.
    const RestartChoice choice =
        session.entry->restartGiven ? session.entry->settings.restart : m_request.restart;
    // Only Yes passes through; any other choice becomes No.
    const WriteDecision decision =
        DecideWrite({.write = !plan.changes.empty(),
                     .restartQuestion = plan.needsRestartAnswer,
                     .withClock = plan.withClock},
                    choice == RestartChoice::Yes ? RestartChoice::Yes : RestartChoice::No);
    // Logging out here writes nothing: under --check a session with changes reports Changed even
    // though nothing was written, and report() words it as would change.
    if (decision.step == WriteDecision::Step::Logout || m_request.check) {
        session.job->logout();
        end(session, plan.changes.empty() ? Result::Unchanged : Result::Changed);
        return;
    }
    session.writing = true;
    // The write's outcome comes back through finished, and onFinished ends the session as changed.
    session.job->write(plan.edited, decision.withClock, decision.restart);
}

void ApplyRun::end(Session& session, Result result, int exitCode, const QString& error)
{
    session.result = result;
    session.exitCode = exitCode;
    session.error = error;
    // Only a session that started a job frees a parallel slot; sessions ended during discovery
    // never held one.
    if (session.job) {
        session.job->stop();
        --m_running;
    }
    ++m_ended;
    // With a report callback, results are collected by finishRun instead of being printed one by
    // one.
    if (!m_reportTo)
        report(session);
    // While discovery is still open, endDiscovery does the launching and finishing itself.
    if (m_discovery.open())
        return;
    // Started from the session's own event: the next one starts once this call has returned.
    QTimer::singleShot(0, this, [this] {
        launchWaiting();
        if (m_ended == int(m_sessions.size()))
            finishRun();
    });
}

// JSON gives one object per server: written only for changed servers, error and exit only for
// failures, and changes left out of failures; text gives "<mac> <name>: failed: <error>", ":
// unchanged", or ": would change"/": changed" with the field list, plus one line per field under
// --diff.
void ApplyRun::report(const Session& session)
{
    const QString mac = MacText(session.entry->mac);
    const char* result = session.result == Result::Unchanged ? "unchanged"
                         : session.result == Result::Changed ? "changed"
                                                             : "failed";
    if (m_request.json) {
        QJsonObject line{{QStringLiteral("mac"), mac},
                         {QStringLiteral("name"), session.name},
                         {QStringLiteral("result"), QLatin1String(result)}};
        if (session.result == Result::Changed)
            line[QStringLiteral("written")] = !m_request.check;
        if (session.result == Result::Failed) {
            line[QStringLiteral("error")] = session.error;
            line[QStringLiteral("exit")] = session.exitCode;
        }
        QJsonArray changes;
        for (const FieldChange& change : session.plan.changes)
            changes.append(ChangeJson(change));
        if (session.result != Result::Failed)
            line[QStringLiteral("changes")] = changes;
        print(stdout, JsonLine(line));
        return;
    }
    QString text = mac;
    if (!session.name.isEmpty())
        text += QLatin1Char(' ') + session.name;
    if (session.result == Result::Failed) {
        text += QStringLiteral(": failed: %1\n").arg(session.error);
        print(stdout, text);
        return;
    }
    if (session.result == Result::Unchanged) {
        print(stdout, text + QStringLiteral(": unchanged\n"));
        return;
    }
    QStringList fields;
    for (const FieldChange& change : session.plan.changes)
        fields << change.field;
    text += (m_request.check ? QStringLiteral(": would change ") : QStringLiteral(": changed ")) +
            fields.join(QStringLiteral(", ")) + QLatin1Char('\n');
    if (m_request.diff) {
        for (const FieldChange& change : session.plan.changes)
            text += QStringLiteral("    ") + ChangeText(change) + QLatin1Char('\n');
    }
    print(stdout, text);
}

void ApplyRun::finishRun()
{
    // Both endDiscovery and a deferred end can reach here; only the first call counts.
    if (m_done)
        return;
    m_done = true;
    if (m_reportTo) {
        std::vector<ApplyResult> results;
        for (const Session& session : m_sessions) {
            ApplyResult result;
            result.entry = session.entry;
            // kNotFound is tested first, so a server that never answered is Absent rather than
            // Failed.
            result.kind = session.exitCode == kNotFound       ? ApplyResult::Kind::Absent
                          : session.result == Result::Failed  ? ApplyResult::Kind::Failed
                          : session.result == Result::Changed ? ApplyResult::Kind::Changed
                                                              : ApplyResult::Kind::Unchanged;
            result.name = session.name;
            if (session.server) {
                result.address = session.server->address;
                result.interfaceIndex = session.server->interfaceIndex;
            }
            result.changes = session.plan.changes;
            result.written = session.result == Result::Changed && !m_request.check;
            result.error = session.error;
            results.push_back(std::move(result));
        }
        m_reportTo(results);
        return;
    }
    // The exit code is the largest exit code among failed sessions, 0 when none failed; e.g. one
    // kNoReply and one kUsage failure exit with the larger of the two values.
    int code = 0;
    for (const Session& session : m_sessions)
        if (session.result == Result::Failed)
            code = std::max(code, session.exitCode);
    QCoreApplication::exit(code);
}
