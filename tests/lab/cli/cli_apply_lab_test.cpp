// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli apply against a thousand simulated servers whose clocks are off: every server
// changed and in place, a second run changes nothing and writes nothing, --check tells the one
// change a document asks for and writes nothing; and the same through a fifth of the datagrams
// lost each way, where no server is reported changed that is not.
#include "cli_lab.h"
#include "lab_segment.h"
#include "lossy_cases.h"
#include "lossy_lab.h"
#include "sim_files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace lossy;

namespace {

constexpr int kServers = 1000;
const char* const kOldClock = "2024-05-01T12:34:56";

QString macOf(int number)
{
    return QString("02-4B-53-00-%1-%2")
        .arg(number >> 8, 2, 16, QLatin1Char('0'))
        .arg(number & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Storage servers and gateways in turn, each on its own address, every clock years behind.
// The first `silentWrites` lose the reply to their first write, which they take and restart on.
QString writeDevices(const QString& path, const std::vector<std::string>& addresses,
                     int silentWrites = 0)
{
    QJsonArray devices;
    for (int i = 0; i < kServers; ++i) {
        const QString address = QString::fromStdString(addresses.at(std::size_t(i)));
        QJsonObject d{{"address", address},
                      {"mac", macOf(i + 1)},
                      {"name", QString("OLD-%1").arg(i + 1, 4, 10, QLatin1Char('0'))},
                      {"dateTime", kOldClock},
                      {"ip", address},
                      {"netmask", "255.255.0.0"},
                      {"gateway", "10.70.255.254"}};
        if (i % 2) {
            d["kind"] = "gateway";
            d["ipMode"] = "static";
            d["lanIp"] = QString("192.168.%1.1").arg(i % 250);
            d["lanNetmask"] = "255.255.255.0";
            d["dhcpServer"] = false;
        } else {
            d["kind"] = "storage";
            d["ipMode"] = "fixed";
        }
        if (i < silentWrites)
            d["faults"] =
                QJsonObject{{"missReplies", QJsonArray{QJsonObject{{"type", 4}, {"count", 1}}}}};
        devices.append(d);
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(
            QJsonDocument(QJsonObject{{"adminPassword", kAdminPassword}, {"devices", devices}})
                .toJson());
    return path;
}

// Every server renamed, its clock set from this computer's.
QString writeDocument(const QString& path, const QString& oneOtherName = {})
{
    QString text;
    for (int i = 0; i < kServers; ++i) {
        const QString name = i == 0 && !oneOtherName.isEmpty()
                                 ? oneOtherName
                                 : QString("NEW-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        text += QString("- mac: %1\n  name: %2\n  sync_clock: true\n").arg(macOf(i + 1), name);
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return path;
}

struct Results
{
    std::map<QString, QJsonObject> byMac;
    int invalid = 0;
    // The first line of another result, to show with a failure.
    std::string firstOtherThan(const char* result) const
    {
        for (const auto& [mac, line] : byMac)
            if (line["result"].toString() != QLatin1String(result))
                return QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString();
        return {};
    }
    int count(const char* result) const
    {
        int n = 0;
        for (const auto& [mac, line] : byMac)
            n += line["result"].toString() == QLatin1String(result);
        return n;
    }
};

Results resultsOf(const CliResult& r)
{
    Results results;
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        if (o["mac"].toString().isEmpty())
            ++results.invalid;
        else
            results.byMac[o["mac"].toString()] = o;
    }
    return results;
}

int setConfigsSince(const std::vector<QJsonObject>& lines, std::size_t mark)
{
    int n = 0;
    for (std::size_t i = mark; i < lines.size(); ++i)
        n += lines[i]["event"] == "request" && lines[i]["typeName"] == "set-config";
    return n;
}

class ApplyLab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LAB_SKIP_UNLESS_AVAILABLE();
        ASSERT_TRUE(lab.ok()) << lab.error();
        sim = std::make_unique<LabProcess>(
            lab, "dev", HARRIER_SIM_PATH,
            QStringList{"--file",
                        writeDevices(dir.filePath("devices.json"), lab.extraAddresses("dev"),
                                     silentWrites()),
                        "--log", log(), "--state-file", dir.filePath("state.json")});
        ASSERT_TRUE(sim->waitForLine(simReady, kSlackMs)) << sim->errorOutput().toStdString();
    }
    virtual int silentWrites() const { return 0; }

    QString log() const { return dir.filePath("sim.log"); }
    QString nameOf(int number) const
    {
        return deviceState(dir.filePath("state.json"), macOf(number))["name"].toString();
    }

    CliResult apply(const QString& document, const QStringList& more = {}, int timeoutMs = 120000)
    {
        QElapsedTimer clock;
        clock.start();
        CliRun cli(lab, "cli",
                   QStringList{"apply", document, "--json", "--restart", "no", "--wait", "3"} +
                       more,
                   {{"HARRIER_PASSWORD", kAdminPassword}});
        return cli.finish(timeoutMs);
    }

    LabSegment lab{{{"cli"}, {"dev", {0}, true, kServers}}};
    QTemporaryDir dir;
    std::unique_ptr<LabProcess> sim;
};

TEST_F(ApplyLab, AThousandServersChangedOnceThenLeftAlone)
{
    const QString document = writeDocument(dir.filePath("site.yaml"));
    std::vector<QJsonObject> lines;

    const CliResult first = apply(document);
    ASSERT_TRUE(first.ended) << first;
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    const Results changed = resultsOf(first);
    EXPECT_EQ(changed.invalid, 0);
    EXPECT_EQ(changed.count("changed"), kServers) << changed.firstOtherThan("changed");
    int inPlace = 0;
    for (int number = 1; number <= kServers; ++number)
        inPlace += nameOf(number) == QString("NEW-%1").arg(number, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(inPlace, kServers);
    const QJsonArray changes = changed.byMac.at(macOf(2))["changes"].toArray();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0]["field"], "name");
    EXPECT_EQ(changes[0]["old"], "OLD-0002");
    EXPECT_EQ(changes[1]["field"], "clock");

    ASSERT_TRUE(readSimLog(log(), &lines));
    const std::size_t mark = lines.size();
    const CliResult second = apply(document);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    const Results unchanged = resultsOf(second);
    EXPECT_EQ(unchanged.count("unchanged"), kServers) << unchanged.firstOtherThan("unchanged");
    ASSERT_TRUE(readSimLog(log(), &lines));
    EXPECT_EQ(setConfigsSince(lines, mark), 0);

    const std::size_t checkMark = lines.size();
    const CliResult check =
        apply(writeDocument(dir.filePath("one.yaml"), "CHECKED"), {"--check", "--diff"});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    const Results checked = resultsOf(check);
    EXPECT_EQ(checked.count("unchanged"), kServers - 1);
    const QJsonObject one =
        checked.byMac.count(macOf(1)) ? checked.byMac.at(macOf(1)) : QJsonObject();
    EXPECT_EQ(one["result"], "changed");
    EXPECT_EQ(one["written"], false);
    EXPECT_EQ(
        one["changes"].toArray(),
        QJsonArray({QJsonObject{{"field", "name"}, {"old", "NEW-0001"}, {"new", "CHECKED"}}}));
    ASSERT_TRUE(readSimLog(log(), &lines));
    EXPECT_EQ(setConfigsSince(lines, checkMark), 0);
    EXPECT_EQ(nameOf(1), "NEW-0001");
    std::printf("apply, a thousand servers: changed in %.1f s, unchanged in %.1f s, checked in "
                "%.1f s\n",
                double(first.elapsedMs) / 1000, double(second.elapsedMs) / 1000,
                double(check.elapsedMs) / 1000);
}

// Through loss every server ends changed or failed with its reason, and none is reported
// changed that the simulator does not show renamed.
TEST_F(ApplyLab, ThroughLossNothingIsReportedChangedThatIsNot)
{
    LossyHost host(lab, "cli");
    if (!host.available())
        SKIP_OR_FAIL(kNftMissing);
    QString nftError;
    ASSERT_TRUE(host.drop(20, false, &nftError)) << nftError.toStdString();

    const CliResult run = apply(writeDocument(dir.filePath("site.yaml")), {}, 300000);
    ASSERT_TRUE(run.ended) << run;
    const Results results = resultsOf(run);
    int failedWithReason = 0;
    int reportedButNot = 0;
    for (int number = 1; number <= kServers; ++number) {
        const auto found = results.byMac.find(macOf(number));
        ASSERT_NE(found, results.byMac.end()) << macOf(number).toStdString() << " not reported";
        const QJsonObject& line = found->second;
        if (line["result"] == "failed")
            failedWithReason += !line["error"].toString().isEmpty();
        else if (line["result"] == "changed")
            reportedButNot +=
                nameOf(number) != QString("NEW-%1").arg(number, 4, 10, QLatin1Char('0'));
        else
            ADD_FAILURE() << macOf(number).toStdString() << ": "
                          << line["result"].toString().toStdString();
    }
    const LossyHost::Counters counters = host.counters();
    printCounters("harrier-cli apply", counters);
    std::printf("apply through 20%% loss each way: %d changed, %d failed, in %.1f s\n",
                results.count("changed"), results.count("failed"), double(run.elapsedMs) / 1000);
    EXPECT_EQ(reportedButNot, 0);
    EXPECT_EQ(failedWithReason, results.count("failed"));
    // Seven copies of each request and four writes leave about one session in 600 undone at
    // this loss: a run where most sessions fail is broken, not unlucky.
    EXPECT_GE(results.count("changed"), kServers * 95 / 100);
    EXPECT_GT(counters.inDropped, 0);
    // The run ends with its worst failure's category.
    int worst = 0;
    for (const auto& [mac, line] : results.byMac)
        worst = std::max(worst, line["exit"].toInt());
    EXPECT_EQ(run.exitCode, worst) << run.err.toStdString();
}

} // namespace

namespace {

// Sixty-four sessions whose writes go unanswered while their servers restart, on a segment of a
// thousand: each waits for its server to come back, and every server answers every discovery.
class WaitingForRestarts : public ApplyLab
{
protected:
    static constexpr int kWaiting = 64;
    int silentWrites() const override { return kWaiting; }
};

TEST_F(WaitingForRestarts, OneDiscoveryPerIntervalForAllTheSessionsThatWait)
{
    QString text;
    for (int i = 0; i < kWaiting; ++i)
        text += QString("- mac: %1\n  name: BACK-%2\n").arg(macOf(i + 1)).arg(i + 1);
    QFile file(dir.filePath("restart.yaml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();

    CliRun cli(lab, "cli",
               {"apply", file.fileName(), "--json", "--restart", "yes", "--wait", "3", "--parallel",
                QString::number(kWaiting)},
               {{"HARRIER_PASSWORD", kAdminPassword}});
    const CliResult run = cli.finish(180000);
    ASSERT_TRUE(run.ended) << run;
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(resultsOf(run).count("changed"), kWaiting)
        << resultsOf(run).firstOtherThan("changed");

    // The discovery requests once the first write went out: the sessions' own, for their
    // restarting servers.
    std::vector<QJsonObject> lines;
    ASSERT_TRUE(readSimLog(log(), &lines));
    std::vector<QDateTime> asked;
    bool writing = false;
    for (const QJsonObject& line : lines) {
        if (line["event"] != "request")
            continue;
        writing = writing || line["typeName"] == "set-config";
        if (writing && line["typeName"] == "discover")
            asked.push_back(QDateTime::fromString(line["time"].toString(), Qt::ISODateWithMs));
    }
    ASSERT_FALSE(asked.empty()) << "no session waited for its server";
    const double seconds = double(asked.front().msecsTo(asked.back())) / 1000;
    std::printf("%d sessions waiting for a restart: %zu discovery requests in %.1f s\n", kWaiting,
                asked.size(), seconds);
    // However many wait, a copy at most every 2.7 s: two in any three seconds.
    for (std::size_t i = 2; i < asked.size(); ++i)
        EXPECT_GE(asked[i - 2].msecsTo(asked[i]), 2700 * 2 - 100)
            << "three discovery requests within " << asked[i - 2].msecsTo(asked[i]) << " ms";
}

} // namespace
