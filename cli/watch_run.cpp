// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/watch_run.h"

#include "cli/cli_output.h"
#include "cli/cli_run.h"
#include "cli/retry_pause.h"
#include "protocol/mac_address.h"
#include "protocol/value_codec.h"
#include "session/wake_timer.h"
#include "transport/device_transport.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

// The code page is kept by reference, so it must outlive the watch. The transport is kept by
// reference too. The interval comes from request.intervalMs.
WatchRun::WatchRun(DeviceTransport& transport, const CliRequest& request,
                   std::vector<ApplyEntry> entries, std::vector<CliSecrets> secrets,
                   const WireCodePage& codePage, ExchangeTimes times, Reread reread)
    : m_transport(transport), m_request(request), m_entries(std::move(entries)),
      m_secrets(std::move(secrets)), m_codePage(codePage), m_times(std::move(times)),
      m_reread(std::move(reread)), m_interval(std::chrono::milliseconds(request.intervalMs))
{
    // The timer is single-shot and is only re-armed in roundDone, so a round starts only after the
    // last one has reported and two rounds never overlap.
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, [this] { round(); });
}

WatchRun::~WatchRun() = default;

void WatchRun::start()
{
    tell(6, QStringLiteral("watching %1 servers, a round every %2 s")
                .arg(m_entries.size())
                .arg(std::chrono::duration<double>(m_interval).count()));
    round();
}

// While a round is in flight (a run exists and the timer is idle), only the flag is set. round()
// reads the document before it picks entries, so m_entries and m_known are not replaced while
// results are still to come.
void WatchRun::reload()
{
    m_rereadWanted = true;
    // Between rounds it is read at once, so that a broken document is told while someone looks.
    if (!m_run || m_next.isActive())
        rereadDocument();
}

// Before the first round, or while the timer waits, the program exits at once. Otherwise roundDone
// sees m_terminating after it has written the metrics, and exits then.
void WatchRun::terminate()
{
    m_terminating = true;
    if (m_next.isActive() || !m_run) {
        m_next.stop();
        QCoreApplication::exit(cli::kDone);
    }
}

// The reread comes first, so the round already works from the new document. roundDone is reached
// through the run's own report callback, so the old run is released here, from the timer, instead.
void WatchRun::round()
{
    if (m_rereadWanted)
        rereadDocument();
    // The last round's run is over: nothing of it is in flight any more.
    m_run.reset();
    const TimePoint now = SteadyNow();
    m_roundStarted = now;
    m_roundEntries.clear();
    m_roundSecrets.clear();
    // m_entries and m_secrets are parallel: index i of each belongs to the same server. A mac not
    // yet in m_known gets a default Known with zero failures, so it always takes part. A server
    // with failures 2 and retryAt 30 s ahead sits out every round that starts before then.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Known& known = m_known[MacKey(m_entries[i].mac.data())];
        if (known.failures > 0 && known.retryAt > now)
            continue;
        m_roundEntries.push_back(m_entries[i]);
        m_roundSecrets.push_back(m_secrets[i]);
    }
    // The run gets the member lists m_roundEntries and m_roundSecrets, which stay unchanged until
    // the next round() clears them.
    m_run = std::make_unique<ApplyRun>(m_transport, m_request, m_roundEntries, m_roundSecrets,
                                       m_codePage, m_times);
    m_run->reportTo([this](const std::vector<ApplyResult>& results) { roundDone(results); });
    m_run->start();
}

void WatchRun::roundDone(const std::vector<ApplyResult>& results)
{
    // Results are matched to their state by mac, not by position, because skipped servers leave
    // gaps in the round's list.
    for (const ApplyResult& result : results)
        take(result, m_known[MacKey(result.entry->mac.data())]);
    ++m_rounds;
    writeMetrics();
    if (m_terminating) {
        QCoreApplication::exit(cli::kDone);
        return;
    }
    // Rounds start an interval apart, or one after the other when a round took longer.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(m_roundStarted + m_interval - SteadyNow());
    m_next.start(std::max(left, std::chrono::milliseconds::zero()));
}

void WatchRun::take(const ApplyResult& result, Known& known)
{
    const QString mac = MacText(result.entry->mac);
    // A missing server keeps its name, address and failure count, so the metrics still show where
    // it was last seen. "gone" is told only when it was seen before.
    if (result.kind == ApplyResult::Kind::Absent) {
        if (known.seen)
            tell(4, QStringLiteral("gone %1 %2").arg(mac, known.name));
        known.seen = known.inPlace = known.drifted = false;
        return;
    }
    known.name = result.name;
    known.address = result.address;
    known.interfaceIndex = result.interfaceIndex;
    if (!known.seen)
        tell(6, QStringLiteral("found %1 %2 at %3 on %4")
                    .arg(mac, known.name, QString::fromStdString(FormatIPv4(known.address)),
                         interfaceName(known.interfaceIndex)));
    known.seen = true;

    QStringList changes;
    for (const FieldChange& change : result.changes)
        changes << ChangeText(change);
    const QString fields = changes.join(QStringLiteral(", "));
    switch (result.kind) {
    // failures drops to 0, so the stale retryAt is ignored from then on.
    case ApplyResult::Kind::Unchanged:
        known.inPlace = true;
        known.drifted = false;
        known.failures = 0;
        return;
    case ApplyResult::Kind::Changed:
        known.failures = 0;
        if (result.written) {
            ++m_writes;
            tell(5, QStringLiteral("changed %1 %2: %3").arg(mac, known.name, fields));
            // The server now has the name the document gave it.
            for (const FieldChange& change : result.changes)
                if (change.field == QLatin1String("name"))
                    known.name = change.after;
            known.inPlace = true;
            known.drifted = false;
            return;
        }
        // Told when it starts; the metrics keep saying it every round.
        if (!known.drifted)
            tell(4, QStringLiteral("drifted %1 %2: %3").arg(mac, known.name, fields));
        known.inPlace = false;
        known.drifted = true;
        return;
    // The pause grows with the failure count. It is counted from when the result is taken, not
    // from the round's start. seen and drifted are left as they were.
    case ApplyResult::Kind::Failed: {
        ++known.failures;
        ++m_failures;
        const Duration pause = RetryPause(m_interval, known.failures);
        known.retryAt = SteadyNow() + pause;
        known.inPlace = false;
        QString error = result.error;
        // A trailing period is dropped so that "; next try" reads on after the error.
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        tell(3, QStringLiteral("failed %1 %2: %3; next try in %4 s")
                    .arg(mac, known.name, error)
                    .arg(std::chrono::duration<double>(pause).count()));
        return;
    }
    case ApplyResult::Kind::Absent:
        return;
    }
}

void WatchRun::rereadDocument()
{
    // The flag is cleared even on failure, so a broken document is not read again every round,
    // only after the next reload.
    m_rereadWanted = false;
    std::vector<ApplyEntry> entries;
    std::vector<CliSecrets> secrets;
    const QString why = m_reread(entries, secrets);
    if (!why.isEmpty()) {
        tell(3,
             QStringLiteral("the document was not read again, the one before stays: %1").arg(why));
        return;
    }
    m_entries = std::move(entries);
    m_secrets = std::move(secrets);
    // Servers the document no longer names are forgotten.
    std::map<std::uint64_t, Known> kept;
    for (const ApplyEntry& entry : m_entries) {
        const std::uint64_t key = MacKey(entry.mac.data());
        if (const auto known = m_known.find(key); known != m_known.end())
            kept.insert(*known);
    }
    m_known = std::move(kept);
    tell(6, QStringLiteral("the document was read again: %1 servers").arg(m_entries.size()));
}

void WatchRun::writeMetrics()
{
    if (m_request.metricsFile.isEmpty())
        return;
    WatchFigures figures;
    for (const ApplyEntry& entry : m_entries) {
        // The lookup also adds a default Known for an entry that has never had a result.
        const Known& known = m_known[MacKey(entry.mac.data())];
        WatchedServer server;
        server.mac = MacText(entry.mac);
        server.name = known.name;
        // A server never seen and with no address stays empty rather than showing a zero address.
        if (known.address != 0 || known.seen)
            server.address = QString::fromStdString(FormatIPv4(known.address));
        if (known.interfaceIndex != 0)
            server.interfaceName = interfaceName(known.interfaceIndex);
        server.seen = known.seen;
        server.inPlace = known.inPlace;
        server.drifted = known.drifted;
        server.failed = known.failures > 0;
        figures.servers.push_back(server);
    }
    figures.rounds = m_rounds;
    figures.writes = m_writes;
    figures.failures = m_failures;
    // This is wall-clock time for the metric, unlike the steady clock used to schedule rounds.
    figures.lastRoundSeconds = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    QString error;
    if (!WriteMetricsFile(m_request.metricsFile, figures, &error))
        tell(3, QStringLiteral("the metrics file %1 was not written: %2")
                    .arg(m_request.metricsFile, error));
}

void WatchRun::tell(int priority, const QString& text) const
{
    // The journal reads the priority from the line's start.
    cli::print(stdout, QStringLiteral("<%1>%2\n").arg(priority).arg(text));
}

QString WatchRun::interfaceName(unsigned interfaceIndex) const
{
    // The first address's interface name is preferred. Without addresses, the transport's own name
    // is used. Failing both, the bare index is shown, e.g. "4".
    const std::vector<InterfaceAddress> addresses = m_transport.AddressesOf(interfaceIndex);
    const std::string name = addresses.empty() ? m_transport.InterfaceName(interfaceIndex)
                                               : addresses.front().interfaceName;
    return name.empty() ? QString::number(interfaceIndex) : QString::fromStdString(name);
}
