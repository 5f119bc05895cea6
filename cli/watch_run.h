// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `harrier-cli watch`: keeps the servers a site's document names as it says, round after round,
// for a site where nobody runs anything when a new server is plugged in. Each round is one run of
// apply; what changed since the last one is told in lines for the journal, and the state of every
// server goes to the metrics file.
#pragma once

#include "cli/apply_run.h"
#include "cli/watch_metrics.h"
#include "core/exchange_types.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class WatchRun : public QObject
{
public:
    // Reads the document again; an empty text when it was read, else why not.
    using Reread = std::function<QString(std::vector<ApplyEntry>&, std::vector<CliSecrets>&)>;

    WatchRun(DeviceTransport& transport, const CliRequest& request, std::vector<ApplyEntry> entries,
             std::vector<CliSecrets> secrets, const WireCodePage& codePage, ExchangeTimes times,
             Reread reread);
    ~WatchRun() override;

    // The first round, now.
    void start();
    // The document is read again before the next round (SIGHUP).
    void reload();
    // Ends the program once the round in flight is over, at once between rounds (SIGTERM).
    void terminate();

private:
    struct Known
    {
        QString name;
        std::uint32_t address = 0;
        unsigned interfaceIndex = 0;
        bool seen = false;
        bool inPlace = false;
        bool drifted = false;
        int failures = 0;
        TimePoint retryAt{};
    };

    void round();
    void roundDone(const std::vector<ApplyResult>& results);
    void take(const ApplyResult& result, Known& known);
    void rereadDocument();
    void writeMetrics();
    // One line for the journal: `priority` as syslog numbers it (3 error, 4 warning, 5 notice,
    // 6 info).
    void tell(int priority, const QString& text) const;
    QString interfaceName(unsigned interfaceIndex) const;

    DeviceTransport& m_transport;
    CliRequest m_request;
    std::vector<ApplyEntry> m_entries;
    std::vector<CliSecrets> m_secrets;
    const WireCodePage& m_codePage;
    ExchangeTimes m_times;
    Reread m_reread;
    Duration m_interval;

    // The round in flight: its entries are the document's whose server is not waiting to be
    // tried again.
    std::vector<ApplyEntry> m_roundEntries;
    std::vector<CliSecrets> m_roundSecrets;
    std::unique_ptr<ApplyRun> m_run;
    TimePoint m_roundStarted{};
    QTimer m_next;
    bool m_rereadWanted = false;
    bool m_terminating = false;

    std::map<std::uint64_t, Known> m_known; // by mac
    std::uint64_t m_rounds = 0;
    std::uint64_t m_writes = 0;
    std::uint64_t m_failures = 0;
};
