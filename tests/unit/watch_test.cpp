// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What harrier-cli watch writes for the monitoring, and how long it leaves a failing server
// alone.
#include "cli/retry_pause.h"
#include "cli/watch_metrics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The cases expect the pause to double with each failure, interval × 2^(failures − 1), so five
// failures at 60 s give 60 × 16 = 960 s. The pause stops at an hour, or at 64 intervals when that
// is shorter (100 ms gives 6400 ms), and an interval longer than an hour is used as it is.
TEST(RetryPause, GrowsWithEachFailureAndStopsAtItsBound)
{
    struct Case
    {
        const char* name;
        Duration interval;
        int failures;
        Duration pause;
    };
    const Case cases[] = {
        {"first failure: one interval", 60s, 1, 60s},
        {"second: doubled", 60s, 2, 120s},
        {"fifth", 60s, 5, 960s},
        {"an hour at most", 60s, 7, 1h},
        {"and stays there", 60s, 40, 1h},
        {"a short interval: 64 intervals at most", 100ms, 30, 6400ms},
        {"an interval over an hour: itself", 2h, 3, 2h},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RetryPause(c.interval, c.failures), c.pause) << c.name;
}

// The four flags are positional, in the order the assertions read them: seen, in place, drifted,
// failed. The first name holds a quote and a backslash so that label escaping is exercised. The
// second server has no name, address or interface and has only failed.
WatchFigures twoServers()
{
    WatchFigures figures;
    figures.servers = {
        {"02-4B-53-00-00-01", "NAS \"one\"\\", "10.70.1.1", "eth0", true, true, false, false},
        {"02-4B-53-00-00-02", "", "", "", false, false, false, true},
    };
    figures.rounds = 12;
    figures.writes = 3;
    figures.failures = 2;
    // The half second is kept: the text is expected to print it with three decimals, as
    // 1797206400.500.
    figures.lastRoundSeconds = 1797206400.5;
    return figures;
}

// Every sample a site's alert rules read, with the labels escaped as the format asks.
TEST(WatchMetrics, EveryServerAndCounterInTheTextFormat)
{
    const QString text = MetricsText(twoServers());
    const QString first = R"({mac="02-4B-53-00-00-01",name="NAS \"one\"\\",address="10.70.1.1",)"
                          R"(interface="eth0"})";
    const QString second = R"({mac="02-4B-53-00-00-02",name="",address="",interface=""})";
    // Each expectation must equal a whole line of the split text, so the order of samples is not
    // checked, but a line with extra characters fails. On failure the whole text is printed.
    for (const QString& line :
         {"harrier_watch_server_seen" + first + " 1",
          "harrier_watch_server_in_place" + first + " 1",
          "harrier_watch_server_drifted" + first + " 0",
          "harrier_watch_server_failed" + first + " 0", "harrier_watch_server_seen" + second + " 0",
          "harrier_watch_server_failed" + second + " 1",
          QStringLiteral("# TYPE harrier_watch_rounds_total counter"),
          QStringLiteral("harrier_watch_rounds_total 12"),
          QStringLiteral("harrier_watch_writes_total 3"),
          QStringLiteral("harrier_watch_failures_total 2"),
          QStringLiteral("harrier_watch_last_round_timestamp_seconds 1797206400.500")})
        EXPECT_TRUE(text.split('\n').contains(line)) << line.toStdString() << "\n"
                                                     << text.toStdString();
    // The last sample must also end with a newline.
    EXPECT_TRUE(text.endsWith('\n'));
}

// A second write with a changed round count must leave exactly the new text, not the old text
// followed by the new. The directory listing must then hold only the target file, with no leftover
// beside it.
TEST(WatchMetrics, TheFileIsReplacedWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("harrier.prom");
    QString error;
    ASSERT_TRUE(WriteMetricsFile(path, twoServers(), &error)) << error.toStdString();
    WatchFigures later = twoServers();
    later.rounds = 13;
    ASSERT_TRUE(WriteMetricsFile(path, later, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), MetricsText(later));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"harrier.prom"});

    // A parent folder that does not exist makes the write fail, and the error text must be filled
    // in.
    EXPECT_FALSE(WriteMetricsFile(dir.filePath("no/such/folder/harrier.prom"), later, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
