// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli watch over many rounds, compressed: a round every tenth of a second on a segment of
// 1,000 simulated servers, ten of them in the document. Its memory and its open files stay flat.
#include "cli_lab.h"
#include "watch_samples.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

// The simulator on the dev host serves this many devices, and discover must print one JSON line
// for each of them.
constexpr int kServers = 1000;
// Figures are first taken after kWarmRounds rounds, so growth from start-up does not count, and
// again at kRounds, which leaves 900 rounds between the two readings.
constexpr int kWarmRounds = 100;
constexpr int kRounds = 1000;

// A field left at -1 means it could not be read from /proc.
struct Figures
{
    long residentKiB = -1;
    int openFiles = -1;
};

// Reads a process's figures from Linux's /proc. A status line "VmRSS:   12345 kB" becomes 12345
// once the label is cut off, the rest is trimmed, and the first word is taken.
Figures figuresOf(qint64 pid)
{
    Figures f;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // If the status file cannot be opened, residentKiB stays -1, and the check that it is above 0
    // fails.
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                f.residentKiB = line.mid(6).trimmed().split(' ').first().toLong();
    // Each entry of the fd folder is one open descriptor; "." and ".." are left out of the count.
    f.openFiles = int(QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                          .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                          .size());
    return f;
}

int rounds(const QString& metrics)
{
    return metric(metrics, "harrier_watch_rounds_total").toInt();
}

TEST(CliWatchSoak, MemoryAndOpenFilesStayFlatOverAThousandRounds)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"cli"}, {"dev", {0}, true, kServers}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--devices", QString::number(kServers), "--first-address",
                    QString::fromStdString(lab.extraAddresses("dev").front()), "--log",
                    "/dev/null"});
    // Discovery has to wait for "ready", or it could find fewer servers than the count checked
    // below.
    ASSERT_TRUE(sim.waitForLine([](const QString& line) { return line.contains("\"ready\""); },
                                kCliWaitMs));
    // Ten of the storage servers as they are, by the names the simulator gives them. (Some of
    // its gateways are in PPTP mode without a user, which the rules refuse to keep.)
    const CliResult found = CliRun(lab, "cli", {"discover", "--json", "--wait", "2"}).finish();
    ASSERT_EQ(found.exitCode, 0) << found;
    QByteArray document;
    const QStringList lines = found.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), kServers);
    int named = 0;
    // Takes the first ten names that start with "Storage", in discover's order. Each keeps its
    // present name, so watch has nothing to write.
    for (int i = 0; i < lines.size() && named < 10; ++i) {
        const QJsonObject server = QJsonDocument::fromJson(lines[i].toUtf8()).object();
        if (!server["name"].toString().startsWith("Storage"))
            continue;
        document += QStringLiteral("- mac: %1\n  name: %2\n")
                        .arg(server["mac"].toString(), server["name"].toString())
                        .toUtf8();
        ++named;
    }
    QTemporaryDir dir;
    QFile site(dir.filePath("site.yml"));
    ASSERT_TRUE(site.open(QIODevice::WriteOnly));
    site.write(document);
    site.close();
    const QString metrics = dir.filePath("harrier.prom");

    CliRun watch(lab, "cli",
                 {"watch", site.fileName(), "--interval", "0.1", "--wait", "0.1", "--restart", "no",
                  "--metrics-file", metrics},
                 {{"HARRIER_PASSWORD", kAdminPassword}});
    // Rounds come every 0.1 s, so 100 rounds need about 10 s and 1,000 about 100 s; the budgets of
    // 120 s and 600 s leave wide room.
    ASSERT_TRUE(pollFor([&] { return rounds(metrics) >= kWarmRounds; }, 120'000));
    const Figures start = figuresOf(watch.pid());
    ASSERT_TRUE(pollFor([&] { return rounds(metrics) >= kRounds; }, 600'000));
    const Figures end = figuresOf(watch.pid());
    std::printf("watch after %d rounds: %ld KiB resident, %d open files; after %d rounds: %ld KiB, "
                "%d open files\n",
                kWarmRounds, start.residentKiB, start.openFiles, kRounds, end.residentKiB,
                end.openFiles);
    EXPECT_GT(start.residentKiB, 0);
    // Memory may grow by less than 2 MiB over the 900 rounds, while the count of open files must
    // stay exactly the same.
    EXPECT_LT(end.residentKiB - start.residentKiB, 2048) << "memory must stay flat";
    EXPECT_EQ(end.openFiles, start.openFiles);

    ::kill(pid_t(watch.pid()), SIGTERM);
    const CliResult ended = watch.finish();
    EXPECT_EQ(ended.exitCode, 0) << ended;
    // "<3>" starts the error lines of watch, such as a failed server or a document that was not
    // read again.
    EXPECT_FALSE(ended.out.contains("<3>")) << ended;
}

} // namespace
