// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli watch on a site host, as nobody looks: the servers of its document are brought to
// it, one plugged in later is set up within two rounds, one renamed behind its back is put back,
// one that refuses the login is left alone for longer and longer, a broken document read on
// SIGHUP leaves the old one in force, and SIGTERM ends it. Its lines and its metrics file say so.
#include "cli_lab.h"
#include "watch_samples.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kDevices[] = {
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-01","name":"NAS-01",
        "ipMode":"fixed","ip":"@","netmask":"255.255.0.0","gateway":"10.70.255.254"})",
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-02","name":"FACTORY",
        "ipMode":"fixed","ip":"@","netmask":"255.255.0.0","gateway":"10.70.255.254"})",
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-03","name":"NAS-03",
        "ipMode":"fixed","ip":"@","netmask":"255.255.0.0","gateway":"10.70.255.254",
        "faults":{"refuseLogin":true}})",
};

// The fourth server, plugged in while watch runs: a simulator of its own on the same host.
constexpr const char* kLateDevice =
    R"({"adminPassword":"kestrel","devices":[{"kind":"storage","address":"%1",
        "mac":"02-4B-53-00-00-04","name":"FACTORY","ipMode":"fixed","ip":"%1",
        "netmask":"255.255.0.0","gateway":"10.70.255.254"}]})";

constexpr const char* kDocument = R"(- mac: 02-4B-53-00-00-01
  name: NAS-01
- mac: 02-4B-53-00-00-02
  name: NAS-02
- mac: 02-4B-53-00-00-03
  name: NAS-03
- mac: 02-4B-53-00-00-04
  name: NAS-04
)";

// harrier-cli watch, read line by line while it runs.
class Watch
{
public:
    Watch(const LabSegment& lab, const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C.UTF-8");
        env.insert("HARRIER_PASSWORD", kAdminPassword);
        m_process.setProcessEnvironment(env);
        const QStringList argv = lab.wrap("cli", QStringList{HARRIER_CLI_PATH, "watch"} + args);
        m_clock.start();
        m_process.start(argv.first(), argv.mid(1));
        m_process.waitForStarted(5000);
    }
    ~Watch()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits for a line matching `pattern`; its time since the start, or -1.
    qint64 waitLine(const QString& pattern, int timeoutMs = 3 * kCliWaitMs)
    {
        const QRegularExpression re(pattern);
        const bool seen = pollFor(
            [&] {
                read();
                for (const Line& line : m_lines)
                    if (re.match(line.text).hasMatch()) {
                        m_found = line.atMs;
                        return true;
                    }
                return false;
            },
            timeoutMs);
        return seen ? m_found : -1;
    }

    int count(const QString& pattern)
    {
        read();
        const QRegularExpression re(pattern);
        int n = 0;
        for (const Line& line : m_lines)
            n += re.match(line.text).hasMatch();
        return n;
    }

    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }
    qint64 elapsed() const { return m_clock.elapsed(); }
    bool ended(int timeoutMs, int* code)
    {
        if (!m_process.waitForFinished(timeoutMs))
            return false;
        *code = m_process.exitCode();
        return m_process.exitStatus() == QProcess::NormalExit;
    }
    QString all()
    {
        read();
        QString text;
        for (const Line& line : m_lines)
            text += line.text + '\n';
        return text + QString::fromUtf8(m_process.readAllStandardError());
    }

private:
    struct Line
    {
        QString text;
        qint64 atMs;
    };
    void read()
    {
        while (m_process.waitForReadyRead(0) || m_process.canReadLine()) {
            if (!m_process.canReadLine())
                continue;
            m_lines.push_back(
                {QString::fromUtf8(m_process.readLine()).trimmed(), m_clock.elapsed()});
        }
    }

    QProcess m_process;
    QElapsedTimer m_clock;
    std::vector<Line> m_lines;
    qint64 m_found = -1;
};

// The first of Prometheus's tools the metrics are read with that is missing here, or none.
std::string missingExporterTool()
{
    for (const char* tool : {"promtool", "prometheus-node-exporter", "curl"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    return {};
}

// What Prometheus's own tools make of the metrics file while watch runs: promtool's check, and
// what Debian's node exporter, with its textfile collector on the file's folder, serves in the
// watch's host (asked there with curl).
class NodeExporter
{
public:
    NodeExporter(const LabSegment& lab, const QString& file) : m_lab(lab), m_file(file)
    {
        const QStringList exporter =
            lab.wrap("cli", {"prometheus-node-exporter", "--web.listen-address=127.0.0.1:9100",
                             "--collector.disable-defaults", "--collector.textfile",
                             "--collector.textfile.directory=" + QFileInfo(file).absolutePath()});
        m_node.start(exporter.first(), exporter.mid(1));
        m_node.waitForStarted(kCliWaitMs);
    }
    ~NodeExporter()
    {
        m_node.terminate();
        if (!m_node.waitForFinished(kCliWaitMs))
            m_node.kill();
    }
    NodeExporter(const NodeExporter&) = delete;
    NodeExporter& operator=(const NodeExporter&) = delete;

    // The exporter's page, once it serves the watch's samples; empty if it never does.
    QString scrape() const
    {
        QString page;
        pollFor([&] {
            QProcess curl;
            const QStringList get =
                m_lab.wrap("cli", {"curl", "-sf", "http://127.0.0.1:9100/metrics"});
            curl.start(get.first(), get.mid(1));
            curl.waitForFinished(kCliWaitMs);
            page = QString::fromUtf8(curl.readAllStandardOutput());
            return curl.exitCode() == 0 && page.contains("harrier_watch_");
        });
        return page;
    }

    // Polls the served page until `wanted` holds of it; the last page, for messages.
    bool serves(const std::function<bool(const QString&)>& wanted, QString* last) const
    {
        return pollFor([&] { return wanted(*last = scrape()); }, 3 * kCliWaitMs);
    }

    // promtool's complaints about the file; empty when it has none.
    QString check() const
    {
        QProcess promtool;
        promtool.setStandardInputFile(m_file);
        promtool.start("promtool", {"check", "metrics"});
        promtool.waitForFinished(kCliWaitMs);
        QString said =
            QString::fromUtf8(promtool.readAllStandardError() + promtool.readAllStandardOutput())
                .trimmed();
        if (promtool.exitCode() != 0 && said.isEmpty())
            said = "promtool failed";
        return said;
    }

private:
    const LabSegment& m_lab;
    QString m_file;
    QProcess m_node;
};

TEST(CliWatchLab, KeepsTheSiteAsTheDocumentSays)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    if (const std::string tool = missingExporterTool(); !tool.empty())
        SKIP_OR_FAIL(tool + " is not installed");
    // A fourth address on the device host for the server plugged in later.
    LabSegment lab({{"cli"}, {"dev", {0}, true, 4}, {"ear"}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const std::vector<std::string> addresses = lab.extraAddresses("dev");
    QTemporaryDir dir;
    QStringList devices;
    for (int i = 0; i < 3; ++i)
        devices << QString(kDevices[i]).replace("@", QString::fromStdString(addresses[i]));
    QFile devicesFile(dir.filePath("devices.json"));
    ASSERT_TRUE(devicesFile.open(QIODevice::WriteOnly));
    devicesFile.write(QString(R"({"adminPassword":"%1","restartSeconds":1,"devices":[%2]})")
                          .arg(kAdminPassword, devices.join(','))
                          .toUtf8());
    devicesFile.close();
    const QString state = dir.filePath("state.json");
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--file", devicesFile.fileName(), "--state-file", state, "--log",
                    dir.filePath("sim.log")});
    ASSERT_TRUE(sim.waitForLine(
        [](const QString& line) { return line.contains("\"event\":\"ready\""); }, kCliWaitMs))
        << sim.errorOutput().toStdString();
    const QString document = dir.filePath("site.yml");
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kDocument);
    file.close();
    const QString metrics = dir.filePath("harrier.prom");

    Watch watch(lab, {document, "--interval", "1", "--wait", "0.5", "--restart", "no",
                      "--metrics-file", metrics});
    // The first round: NAS-01 is in place, the factory-named second server is set up, the third
    // refuses the login.
    ASSERT_GE(watch.waitLine("^<5>changed 02-4B-53-00-00-02 FACTORY: name: FACTORY -> NAS-02$"), 0)
        << watch.all().toStdString();
    EXPECT_EQ(watch.count("^<6>found 02-4B-53-00-00-01 NAS-01 at "), 1);
    EXPECT_GE(watch.waitLine("^<3>failed 02-4B-53-00-00-03 NAS-03: Incorrect name or password, "
                             "please check and enter again; next try in 1 s$"),
              0);
    // The simulator saves its state just after it has answered.
    EXPECT_TRUE(
        pollFor([&] { return deviceState(state, "02-4B-53-00-00-02")["name"] == "NAS-02"; }));
    ASSERT_TRUE(pollFor([&] {
        return metric(metrics, "harrier_watch_server_in_place", "02-4B-53-00-00-02") == "1";
    }));
    EXPECT_EQ(metric(metrics, "harrier_watch_server_failed", "02-4B-53-00-00-03"), "1");
    EXPECT_EQ(metric(metrics, "harrier_watch_server_seen", "02-4B-53-00-00-04"), "0");
    const NodeExporter exporter(lab, metrics);
    QString page;
    EXPECT_TRUE(exporter.serves(
        [](const QString& served) {
            return served.contains(
                R"(harrier_watch_server_in_place{address="10.70.1.2",interface="eth0",)"
                R"(mac="02-4B-53-00-00-02",name="NAS-02"} 1)");
        },
        &page))
        << page.toStdString();
    EXPECT_TRUE(page.contains("node_textfile_scrape_error 0")) << page.toStdString();
    EXPECT_EQ(sample(page, "harrier_watch_server_failed", "02-4B-53-00-00-03"), "1");
    EXPECT_EQ(exporter.check(), "") << "promtool check metrics";

    // A server plugged in later is set up within two rounds.
    QFile late(dir.filePath("late.json"));
    ASSERT_TRUE(late.open(QIODevice::WriteOnly));
    late.write(QString(kLateDevice).arg(QString::fromStdString(addresses[3])).toUtf8());
    late.close();
    LabProcess lateSim(lab, "dev", HARRIER_SIM_PATH,
                       {"--file", late.fileName(), "--state-file", dir.filePath("late.json.state"),
                        "--log", dir.filePath("late.log")});
    ASSERT_TRUE(lateSim.waitForLine(
        [](const QString& line) { return line.contains("\"event\":\"ready\""); }, kCliWaitMs));
    const qint64 plugged = watch.elapsed();
    const qint64 setUp = watch.waitLine("^<5>changed 02-4B-53-00-00-04 FACTORY: name: FACTORY -> "
                                        "NAS-04$");
    ASSERT_GE(setUp, 0) << watch.all().toStdString();
    std::printf("a server plugged in was set up after %.1f s (interval 1 s)\n",
                double(setUp - plugged) / 1000);
    EXPECT_LE(setUp - plugged, 2 * 1000 + 2 * 1500) << "two rounds of a second and their work";
    EXPECT_TRUE(exporter.serves(
        [](const QString& served) {
            return sample(served, "harrier_watch_server_in_place", "02-4B-53-00-00-04") == "1";
        },
        &page))
        << page.toStdString();

    // Renamed behind its back: put back at the next round.
    const qint64 renamedAt = watch.elapsed();
    const CliResult rename =
        CliRun(lab, "ear",
               {"set", "02-4B-53-00-00-01", "--name", "ROGUE", "--restart", "no", "--wait", "1"},
               {{"HARRIER_PASSWORD", kAdminPassword}})
            .finish();
    ASSERT_EQ(rename.exitCode, 0) << rename;
    const qint64 repaired =
        watch.waitLine("^<5>changed 02-4B-53-00-00-01 \\S+: name: ROGUE -> NAS-01$");
    ASSERT_GE(repaired, 0) << watch.all().toStdString();
    std::printf("a server renamed behind watch's back was put back after %.1f s\n",
                double(repaired - renamedAt) / 1000);
    EXPECT_TRUE(
        pollFor([&] { return deviceState(state, "02-4B-53-00-00-01")["name"] == "NAS-01"; }));
    // Three writes so far: NAS-02, NAS-04 and NAS-01 put back.
    EXPECT_TRUE(exporter.serves(
        [](const QString& served) {
            return sample(served, "harrier_watch_writes_total") == "3" &&
                   sample(served, "harrier_watch_server_in_place", "02-4B-53-00-00-01") == "1";
        },
        &page))
        << page.toStdString();

    // The refusing server: each pause twice the one before, never a tight loop.
    ASSERT_GE(watch.waitLine("^<3>failed 02-4B-53-00-00-03 NAS-03: .*; next try in 4 s$"), 0)
        << watch.all().toStdString();
    EXPECT_EQ(watch.count("^<3>failed 02-4B-53-00-00-03 "), 3);
    EXPECT_TRUE(exporter.serves(
        [](const QString& served) {
            return sample(served, "harrier_watch_failures_total").toInt() >= 3 &&
                   sample(served, "harrier_watch_server_failed", "02-4B-53-00-00-03") == "1";
        },
        &page))
        << page.toStdString();

    // A broken document on SIGHUP: the old one stays, and the rounds go on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("- mac: not a mac\n");
    file.close();
    watch.signal(SIGHUP);
    ASSERT_GE(watch.waitLine("^<3>the document was not read again, the one before stays: "), 0)
        << watch.all().toStdString();
    const int rounds = metric(metrics, "harrier_watch_rounds_total").toInt();
    EXPECT_TRUE(pollFor(
        [&] { return metric(metrics, "harrier_watch_rounds_total").toInt() > rounds + 1; }));
    EXPECT_EQ(metric(metrics, "harrier_watch_server_in_place", "02-4B-53-00-00-04"), "1")
        << "the old document still names the fourth server";
    EXPECT_TRUE(exporter.serves(
        [&](const QString& served) {
            return sample(served, "harrier_watch_rounds_total").toInt() > rounds + 1 &&
                   sample(served, "harrier_watch_server_in_place", "02-4B-53-00-00-04") == "1";
        },
        &page))
        << page.toStdString();
    EXPECT_EQ(exporter.check(), "") << "promtool check metrics";

    // SIGTERM: the round in flight ends, then the program, with 0.
    watch.signal(SIGTERM);
    int code = -1;
    ASSERT_TRUE(watch.ended(3 * kCliWaitMs, &code)) << watch.all().toStdString();
    EXPECT_EQ(code, 0);
}

// --check: a server that differs is told once and counted as drifted round after round, and
// nothing is written.
TEST(CliWatchLab, CheckOnlyTellsAndCountsTheDrift)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    if (const std::string tool = missingExporterTool(); !tool.empty())
        SKIP_OR_FAIL(tool + " is not installed");
    CliLab lab({kDevices[0], kDevices[1]});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const QString document = lab.writeFile("site.yml", kDocument);
    const QString metrics = lab.writeFile("harrier.prom", "");
    Watch watch(lab.lab(), {document, "--check", "--interval", "0.5", "--wait", "0.5", "--restart",
                            "no", "--metrics-file", metrics});
    ASSERT_GE(watch.waitLine("^<4>drifted 02-4B-53-00-00-02 FACTORY: name: FACTORY -> NAS-02$"), 0)
        << watch.all().toStdString();
    ASSERT_TRUE(pollFor([&] { return metric(metrics, "harrier_watch_rounds_total").toInt() >= 3; }))
        << watch.all().toStdString();
    // Rounds start an interval apart: six of half a second with a wait of half a second each
    // take about 3.3 s, where a pause of an interval after each round would take over 6.
    QElapsedTimer sixRounds;
    sixRounds.start();
    ASSERT_TRUE(
        pollFor([&] { return metric(metrics, "harrier_watch_rounds_total").toInt() >= 9; }));
    std::printf("six rounds took %.1f s\n", double(sixRounds.elapsed()) / 1000);
    EXPECT_LT(sixRounds.elapsed(), 5400);
    EXPECT_EQ(watch.count("^<4>drifted "), 1);
    EXPECT_EQ(metric(metrics, "harrier_watch_server_drifted", "02-4B-53-00-00-02"), "1");
    EXPECT_EQ(metric(metrics, "harrier_watch_server_in_place", "02-4B-53-00-00-01"), "1");
    EXPECT_EQ(metric(metrics, "harrier_watch_writes_total"), "0");
    const NodeExporter exporter(lab.lab(), metrics);
    QString page;
    EXPECT_TRUE(exporter.serves(
        [](const QString& served) {
            return sample(served, "harrier_watch_server_drifted", "02-4B-53-00-00-02") == "1" &&
                   sample(served, "harrier_watch_writes_total") == "0";
        },
        &page))
        << page.toStdString();
    EXPECT_EQ(lab.state("02-4B-53-00-00-02")["name"].toString(), "FACTORY");
    for (const LoggedRequest& request : lab.requests())
        EXPECT_NE(request.typeName(), "set-config");
    watch.signal(SIGTERM);
    int code = -1;
    ASSERT_TRUE(watch.ended(3 * kCliWaitMs, &code));
    EXPECT_EQ(code, 0);
}

// SIGTERM while a write is on its way: the write's answer is awaited and told, then the program
// ends with 0.
TEST(CliWatchLab, TerminatedDuringAWriteEndsAfterIt)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab({R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-02","name":"FACTORY",
        "ipMode":"fixed","ip":"@","netmask":"255.255.0.0","gateway":"10.70.255.254",
        "faults":{"delayMs":1500}})"});
    ASSERT_TRUE(lab.ok()) << lab.error();
    Watch watch(lab.lab(), {lab.writeFile("site.yml", kDocument), "--interval", "5", "--wait", "2",
                            "--restart", "no"});
    ASSERT_TRUE(pollFor(
        [&] {
            for (const LoggedRequest& request : lab.requests())
                if (request.typeName() == "set-config")
                    return true;
            return false;
        },
        3 * kCliWaitMs))
        << watch.all().toStdString();
    watch.signal(SIGTERM);
    int code = -1;
    ASSERT_TRUE(watch.ended(kCliWaitMs, &code)) << watch.all().toStdString();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(watch.count("^<5>changed 02-4B-53-00-00-02 FACTORY: name: FACTORY -> NAS-02$"), 1)
        << watch.all().toStdString();
    EXPECT_TRUE(pollFor([&] { return lab.state("02-4B-53-00-00-02")["name"] == "NAS-02"; }));
}

} // namespace
