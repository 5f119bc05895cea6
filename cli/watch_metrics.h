// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What `harrier-cli watch` tells the monitoring a site already has: Prometheus's text format, as
// the node exporter's textfile collector reads it from a file.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

struct WatchedServer
{
    QString mac; // with dashes, as the document's entries are shown
    QString name;
    QString address;       // dotted; empty while never seen
    QString interfaceName; // where it was found; empty while never seen
    bool seen = false;     // in the last round
    bool inPlace = false;  // as the document says
    bool drifted = false;  // differs, and was not written (--check)
    bool failed = false;   // the last attempt failed; retried later
};

struct WatchFigures
{
    std::vector<WatchedServer> servers; // every entry of the document, in its order
    std::uint64_t rounds = 0;
    std::uint64_t writes = 0;
    std::uint64_t failures = 0;
    double lastRoundSeconds = 0; // since the epoch
};

QString MetricsText(const WatchFigures& figures);
// Written to a file beside `path` and renamed over it: a reader never sees half a file.
bool WriteMetricsFile(const QString& path, const WatchFigures& figures, QString* error);
