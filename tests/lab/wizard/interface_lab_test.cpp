// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the real wizard's datagrams go, heard by a listener on another lab host: a server's
// requests only on the network where the server answered, and nothing at all while another
// program holds the port.
#include "lab_listener.h"
#include "lab_segment.h"
#include "sim_files.h"
#include "wizard_session.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kDiscover = 1;
const char* const kPortInUse = "Port 8097 is in use by another program or the network cannot be "
                               "used, so no servers can be found.";

struct Placement
{
    const char* name;
    int serverSegment;
    int listenerSegment;
};

// Test names say which case, not its numbers.
void PrintTo(const Placement& c, std::ostream* out)
{
    *out << c.name;
}

class TwoSegments : public ::testing::TestWithParam<Placement>
{
};

// The wizard's host is on segments 0 and 1, its default route on segment 0. Discovery goes out
// on both; details, a login, a read, a write and a logout go out only where the server is.
TEST_P(TwoSegments, RequestsToAServerStayOnItsSegment)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const Placement& c = GetParam();
    LabSegment lab(
        {{"wiz", {0, 1}}, {"dev", {c.serverSegment}, true, 3}, {"ear", {c.listenerSegment}}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    QTemporaryDir dir;
    const QString log = dir.filePath("sim.log");
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--file", writeDeviceFile(dir, lab, c.serverSegment), "--log", log});
    ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs)) << sim.errorOutput().toStdString();
    const auto ear = StartListener(lab, "ear");
    const std::string wizardThere = lab.address("wiz", c.listenerSegment);

    WizardSession wizard(lab);
    ASSERT_TRUE(wizard.ready());
    ASSERT_EQ(wizard.waitRows(3).size(), 3);
    ASSERT_TRUE(ear->waitForLine(HeardFrom(wizardThere, kDiscover), kWaitMs));
    wizard.click(0);

    wizard.button(kDetails);
    ASSERT_EQ(wizard.waitDialog(kDetailsTemplate), kDetailsTemplate);
    wizard.press(kOk);
    ASSERT_EQ(wizard.waitDialog(0), 0);

    // A read and a write with a change.
    wizard.login("kestrel");
    ASSERT_EQ(wizard.waitDialog(kStorageTemplate), kStorageTemplate);
    wizard.set(kDay, "16");
    wizard.press(kOk);
    ASSERT_EQ(wizard.waitDialog(0), 0);
    // The simulator logs a request once its reply is out; a round trip through the wizard's
    // event loop then has the reply taken in before the next login is numbered.
    ASSERT_TRUE(waitFor([&] { return requestsFor(log, "02-4B-53-00-00-01").size() == 4; }));
    wizard.residentKiB();

    // An untouched OK: a logout.
    wizard.login("kestrel");
    ASSERT_EQ(wizard.waitDialog(kStorageTemplate), kStorageTemplate);
    wizard.press(kOk);
    ASSERT_EQ(wizard.waitDialog(0), 0);
    ASSERT_TRUE(waitFor([&] { return requestsFor(log, "02-4B-53-00-00-01").size() == 7; }));
    const std::vector<Request> expected = {{"get-info", 2},   {"login", 4},  {"get-config", 6},
                                           {"set-config", 8}, {"login", 10}, {"get-config", 12},
                                           {"logout", 14}};
    EXPECT_EQ(requestsFor(log, "02-4B-53-00-00-01"), expected);

    // A Refresh's discovery leaves by the listener's segment after everything else, and the
    // segment keeps the order: once it is heard, anything else would have been heard first.
    wizard.button(kRefresh);
    ASSERT_TRUE(ear->waitForLine(HeardFrom(wizardThere, kDiscover), kWaitMs));
    const std::string discovery = wizardThere + ' ' + std::to_string(kDiscover);
    EXPECT_EQ(Heard(*ear), std::vector<std::string>({discovery, discovery}));
    EXPECT_TRUE(wizard.boxes().isEmpty()) << wizard.boxes().join('\n').toStdString();
    EXPECT_TRUE(wizard.quit());
}

INSTANTIATE_TEST_SUITE_P(InterfaceLab, TwoSegments,
                         ::testing::Values(Placement{"serverOnTheDefaultRoute", 0, 1},
                                           Placement{"serverOffTheDefaultRoute", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

int requestCount(const QString& log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(file.readAll().count("\"event\":\"request\""));
}

// Another program holds port 8097 on the wizard's host. The wizard says so, again on Refresh,
// and sends nothing at all meanwhile, not even a discovery; once the port is free, Refresh
// finds the servers.
TEST(InterfaceLab, NothingLeavesWhileThePortIsTakenAndRefreshTriesAgain)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 3}, {"ear"}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    QTemporaryDir dir;
    const QString log = dir.filePath("sim.log");
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--file", writeDeviceFile(dir, lab), "--log", log});
    ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs)) << sim.errorOutput().toStdString();
    const auto ear = StartListener(lab, "ear");
    auto holder = StartListener(lab, "wiz");
    const std::string wizardHost = lab.address("wiz");

    WizardSession wizard(lab);
    ASSERT_TRUE(wizard.ready());
    EXPECT_TRUE(wizard.waitBox(kPortInUse));
    wizard.button(kRefresh);
    EXPECT_TRUE(waitFor([&] { return wizard.boxes().filter(kPortInUse).size() == 2; }))
        << wizard.boxes().join('\n').toStdString();

    // Three seconds of silence: the listener hears nothing at all.
    EXPECT_FALSE(ear->waitForLine([](const QString&) { return true; }, 3000))
        << ::testing::PrintToString(Heard(*ear));
    EXPECT_EQ(requestCount(log), 0);
    EXPECT_TRUE(wizard.waitRows(1, 0).isEmpty());

    holder.reset();
    wizard.button(kRefresh);
    EXPECT_EQ(wizard.waitRows(3).size(), 3);
    EXPECT_TRUE(ear->waitForLine(HeardFrom(wizardHost, kDiscover), kWaitMs));
    EXPECT_EQ(wizard.boxes().size(), 2) << wizard.boxes().join('\n').toStdString();
    EXPECT_TRUE(wizard.quit());
}

} // namespace
