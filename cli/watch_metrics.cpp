// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/watch_metrics.h"

#include <QSaveFile>

namespace {

// A label value: backslash, double quote and line end escaped, as the format asks.
QString labelValue(QString text)
{
    // Backslashes are escaped first so the backslashes that the later escapes add are not doubled.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

// Writes a metric family's HELP and TYPE lines; %1 appears twice because both lines carry the
// name.
void family(QString& text, const char* name, const char* type, const char* help)
{
    text += QStringLiteral("# HELP %1 %2\n# TYPE %1 %3\n")
                .arg(QLatin1String(name), QLatin1String(help), QLatin1String(type));
}

} // namespace

// Builds the Prometheus text format. Four gauges come first, each with one sample per watched
// server, labelled by mac, name, address and interface and valued 1 or 0. Three unlabelled
// counters follow, then the time the last round ended. With no servers, the gauges keep their HELP
// and TYPE lines but have no samples.
QString MetricsText(const WatchFigures& figures)
{
    QString text;
    struct PerServer
    {
        const char* name;
        const char* help;
        // Selects which of the server's booleans this gauge reports.
        bool WatchedServer::*flag;
    };
    const PerServer perServer[] = {
        {"harrier_watch_server_seen", "The server answered the last round's discovery.",
         &WatchedServer::seen},
        {"harrier_watch_server_in_place", "The server's settings are as the document says.",
         &WatchedServer::inPlace},
        {"harrier_watch_server_drifted",
         "The server's settings differ from the document and were not written (--check).",
         &WatchedServer::drifted},
        {"harrier_watch_server_failed",
         "The last attempt to bring the server to the document failed; it is tried again later.",
         &WatchedServer::failed},
    };
    for (const PerServer& metric : perServer) {
        family(text, metric.name, "gauge", metric.help);
        for (const WatchedServer& server : figures.servers)
            text +=
                QStringLiteral("%1{mac=\"%2\",name=\"%3\",address=\"%4\",interface=\"%5\"} %6\n")
                    .arg(QLatin1String(metric.name), labelValue(server.mac),
                         labelValue(server.name), labelValue(server.address),
                         labelValue(server.interfaceName))
                    .arg(server.*metric.flag ? 1 : 0);
    }
    const struct
    {
        const char* name;
        const char* help;
        std::uint64_t value;
    } counters[] = {
        {"harrier_watch_rounds_total", "Rounds of discovery and comparison done.", figures.rounds},
        {"harrier_watch_writes_total", "Writes that a server took.", figures.writes},
        {"harrier_watch_failures_total", "Attempts that failed.", figures.failures},
    };
    for (const auto& counter : counters) {
        family(text, counter.name, "counter", counter.help);
        text += QStringLiteral("%1 %2\n").arg(QLatin1String(counter.name)).arg(counter.value);
    }
    family(text, "harrier_watch_last_round_timestamp_seconds", "gauge",
           "When the last round ended, in seconds since the epoch.");
    // Three decimals keep milliseconds, so 1.5 prints as 1.500.
    text += QStringLiteral("harrier_watch_last_round_timestamp_seconds %1\n")
                .arg(figures.lastRoundSeconds, 0, 'f', 3);
    return text;
}

// QSaveFile writes to a temporary file and replaces `path` only on commit, so a reader never sees
// half a file and a failure leaves the old file in place. On failure the reason goes to `error`
// when one is given.
bool WriteMetricsFile(const QString& path, const WatchFigures& figures, QString* error)
{
    QSaveFile file(path);
    // Each step runs only if the one before it succeeded.
    if (!file.open(QIODevice::WriteOnly) || file.write(MetricsText(figures).toUtf8()) < 0 ||
        !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
