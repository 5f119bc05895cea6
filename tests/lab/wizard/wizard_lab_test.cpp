// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real wizard on one lab host finds the simulated servers of another: rows, the discovery
// window, Refresh, and a wizard host without a default route.
#include "lab_segment.h"
#include "wizard_session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace {

// Starts the simulator on the "dev" host with the caller's arguments plus "--log" and the given
// path, then waits up to kWaitMs for its ready line. The check is an EXPECT, not an ASSERT, so a
// simulator that never became ready is still returned: the failure is recorded, and the test goes
// on to fail later on the rows it cannot find.
std::unique_ptr<LabProcess> startSim(const LabSegment& lab, const QStringList& args,
                                     const QString& log)
{
    // QStringList(args) makes a copy so "--log" can be appended while the caller's const list
    // stays as it was.
    auto sim = std::make_unique<LabProcess>(lab, "dev", HARRIER_SIM_PATH,
                                            QStringList(args) << "--log" << log);
    EXPECT_TRUE(sim->waitForLine(kSimReady, kWaitMs)) << sim->errorOutput().toStdString();
    return sim;
}

// Returns the text in cell `column` of row `i`. The tests read column 0 as the server name, 1 as
// its address and 2 as its workgroup. A missing row or cell reads as an empty string.
QString row(const QJsonArray& rows, int i, int column)
{
    return rows[i].toArray()[column].toString();
}

// One discovery scenario. wizardDefaultRoute is passed as the "wiz" host's flag in the LabSegment
// spec, and devices is both the count given to the simulator and the number of rows expected.
struct Case
{
    const char* name;
    bool wizardDefaultRoute;
    int devices;
};

// Test names say which case, not its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class Discovery : public ::testing::TestWithParam<Case>
{
};

// Runs two rounds against the same wizard. Round 0 reads the list the first discovery built,
// presses Refresh, and round 1 reads the rebuilt list. Both rounds must meet the same checks: row
// count, name prefix, workgroup, and every extra address of "dev".
TEST_P(Discovery, ListsEverySimulatedServerAndAgainAfterRefresh)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const Case& c = GetParam();
    // The "dev" host gets c.devices as the last value of its spec, and its extra addresses come
    // back from extraAddresses below. The simulator is told to start numbering at the first of
    // them.
    LabSegment lab({{"wiz", {0}, c.wizardDefaultRoute}, {"dev", {0}, true, c.devices}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    QTemporaryDir dir;
    // The front() call below requires at least one extra address on "dev".
    const auto addresses = lab.extraAddresses("dev");
    auto sim = startSim(lab,
                        {"--devices", QString::number(c.devices), "--first-address",
                         QString::fromStdString(addresses.front())},
                        dir.filePath("sim.log"));

    WizardSession wizard(lab);
    ASSERT_TRUE(wizard.ready()) << wizard.errors().toStdString();
    for (int round = 0; round < 2; ++round) {
        // Starts at true so a round counts as timed out unless waitRows reports otherwise.
        // waitRows itself also reads a missing "timedOut" key as true.
        bool timedOut = true;
        const QJsonArray rows = wizard.waitRows(c.devices, kWaitMs, &timedOut);
        ASSERT_FALSE(timedOut) << "round " << round << ": " << rows.size() << " rows";
        ASSERT_EQ(rows.size(), c.devices);
        // Addresses are collected in a set, so the rows may come in any order. What matters is
        // that each address of "dev" shows up somewhere.
        QSet<QString> seen;
        for (int i = 0; i < c.devices; ++i) {
            EXPECT_TRUE(row(rows, i, 0).startsWith("Storage-") ||
                        row(rows, i, 0).startsWith("Gateway-"))
                << row(rows, i, 0).toStdString();
            EXPECT_EQ(row(rows, i, 2), "WORKGROUP");
            seen.insert(row(rows, i, 1));
        }
        for (const std::string& address : addresses)
            EXPECT_TRUE(seen.contains(QString::fromStdString(address))) << address;
        // Refresh is pressed only after the first round, so the second round checks the list
        // rebuilt by Refresh, not the one discovery left.
        if (round == 0)
            wizard.button(kRefresh);
    }
    // quit() is true only when the driver exits with code 0 within kWaitMs.
    EXPECT_TRUE(wizard.quit());
}

// Each instance is named after Case::name, e.g.
// WizardLab/Discovery.ListsEverySimulatedServerAndAgainAfterRefresh/twentyDevices.
INSTANTIATE_TEST_SUITE_P(WizardLab, Discovery,
                         ::testing::Values(Case{"twentyDevices", true, 20},
                                           Case{"wizardWithoutDefaultRoute", false, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WizardLab, AServerAnsweringAfterTheWindowClosedIsNotListed)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    // "dev" carries two extra addresses here: addresses[0] goes to PROMPT and addresses[1] to
    // LATE.
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 2}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const auto addresses = lab.extraAddresses("dev");
    QTemporaryDir dir;
    const QString devices = dir.filePath("devices.json");
    QFile file(devices);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A device file for the simulator's "--file" option. PROMPT answers at once; LATE has a 3000
    // ms reply delay set under "faults".
    const QString json =
        QString(R"({"devices":[
        {"kind":"storage","address":"%1","mac":"02-4B-53-00-00-01","name":"PROMPT"},
        {"kind":"storage","address":"%2","mac":"02-4B-53-00-00-02","name":"LATE",
         "faults":{"delayMs":3000}}]})")
            .arg(QString::fromStdString(addresses[0]), QString::fromStdString(addresses[1]));
    file.write(json.toUtf8());
    file.close();
    const QString log = dir.filePath("sim.log");
    auto sim = startSim(lab, {"--file", devices}, log);

    // The window closes after one second; the late reply leaves after three.
    WizardSession wizard(lab, {"--discovery-ms", "1000"});
    ASSERT_TRUE(wizard.ready());
    bool timedOut = false;
    // Waits up to 5000 ms for two rows. That is past both the 1000 ms window and the 3000 ms
    // delay, so the late reply has had time to arrive. The wait must still time out with only
    // PROMPT listed.
    const QJsonArray first = wizard.waitRows(2, 5000, &timedOut);
    EXPECT_TRUE(timedOut);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(row(first, 0, 0), "PROMPT");
    // The simulator's log shows the late reply was really sent. Its absence from the list
    // therefore comes from the closed window, not from a silent simulator.
    QFile sent(log);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    const QByteArray logText = sent.readAll();
    bool lateReplyLeft = false;
    // A line counts only if it holds both the reply event and the name LATE, so replies from
    // PROMPT or other events do not satisfy the check.
    for (const QByteArray& line : logText.split('\n'))
        lateReplyLeft |= line.contains("\"event\":\"reply\"") && line.contains("LATE");
    EXPECT_TRUE(lateReplyLeft) << "the late reply did leave:\n" << logText.toStdString();
    EXPECT_TRUE(wizard.quit());
}

} // namespace
