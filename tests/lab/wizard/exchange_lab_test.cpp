// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole configuration session of the real wizard against harrier-sim on another lab host,
// for a storage server and a gateway: details, a refused and an accepted login, a name change
// with restart, a date change, an untouched OK. The simulator's state and log show what arrived.
// Then sessions beside hostile hosts: one that floods the segment, one that forges replies.
#include "lab_segment.h"
#include "sim_files.h"
#include "wizard_session.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace {

std::vector<int> numbers(const QJsonValue& array)
{
    std::vector<int> result;
    for (const QJsonValue& value : array.toArray())
        result.push_back(value.toInt());
    return result;
}

// True once `mac` has sent any reply after its last set-configuration request.
bool repliedSinceLastWrite(const QString& log, const QString& mac)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool replied = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o["mac"].toString() != mac)
            continue;
        if (o["event"].toString() == "request" && o["typeName"].toString() == "set-config")
            replied = false;
        else if (o["event"].toString() == "reply" && o["typeName"].toString() != "set-config")
            replied = true;
    }
    return replied;
}

// A restarted device is back once it answers again: discovery is broadcast from `host` until it
// does. Discovery carries no mac, so it adds nothing to the device's requests.
bool answersAgain(const LabSegment& lab, const char* host, const QString& log, const QString& mac)
{
    const int kTries = 40;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (repliedSinceLastWrite(log, mac))
            return true;
        LabProcess probe(lab, host, LAB_PEER_PATH,
                         {"ask", "--hex", "000000000000000000000100000000000000", "--count", "3",
                          "--timeout-ms", "250"});
        probe.finish(kWaitMs);
    }
    return false;
}

struct Model
{
    const char* name;
    int row;
    const char* mac;
    int settingsTemplate;
};

// Test names say which case, not its bytes.
void PrintTo(const Model& c, std::ostream* out)
{
    *out << c.name;
}

class ConfigurationSession : public ::testing::TestWithParam<Model>
{
};

TEST_P(ConfigurationSession, EveryStepReachesTheServer)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const Model& model = GetParam();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 3}, {"probe"}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    QTemporaryDir dir;
    const QString devices = writeDeviceFile(dir, lab);
    const QString state = dir.filePath("state.json");
    const QString log = dir.filePath("sim.log");
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--file", devices, "--state-file", state, "--log", log});
    ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs)) << sim.errorOutput().toStdString();

    WizardSession wizard(lab);
    ASSERT_TRUE(wizard.ready());
    ASSERT_EQ(wizard.waitRows(3).size(), 3);
    wizard.click(model.row);

    // Details: the view opens and closes; nothing else is sent.
    wizard.button(kDetails);
    ASSERT_EQ(wizard.waitDialog(kDetailsTemplate), kDetailsTemplate);
    wizard.press(kOk);
    ASSERT_EQ(wizard.waitDialog(0), 0);

    // A wrong password is refused.
    wizard.login("wrong");
    EXPECT_TRUE(wizard.waitBox("Incorrect name or password"));

    // The name, with restart: the question is asked and answered Yes.
    wizard.login("kestrel");
    ASSERT_EQ(wizard.waitDialog(model.settingsTemplate), model.settingsTemplate);
    wizard.set(kServerName, "RENAMED");
    wizard.answer("yes");
    wizard.press(kOk);
    EXPECT_TRUE(wizard.waitBox("Restart the server now?"));
    ASSERT_EQ(wizard.waitDialog(0), 0);
    ASSERT_TRUE(waitFor([&] { return deviceState(state, model.mac)["name"] == "RENAMED"; }));

    // The server restarts: silent for a second. The next session starts once it answers again,
    // so no request of it meets the silence and goes out twice.
    ASSERT_TRUE(answersAgain(lab, "probe", log, model.mac));

    // The date only: written without the question.
    wizard.login("kestrel");
    ASSERT_EQ(wizard.waitDialog(model.settingsTemplate), model.settingsTemplate);
    wizard.set(kDay, "16");
    wizard.press(kOk);
    ASSERT_EQ(wizard.waitDialog(0), 0);
    ASSERT_TRUE(waitFor([&] {
        return deviceState(state, model.mac)["dateTime"].toString().startsWith("2026-01-16");
    }));

    // Nothing changed: a logout.
    wizard.login("kestrel");
    ASSERT_EQ(wizard.waitDialog(model.settingsTemplate), model.settingsTemplate);
    wizard.press(kOk);
    ASSERT_EQ(wizard.waitDialog(0), 0);
    ASSERT_TRUE(waitFor([&] { return requestsFor(log, model.mac).size() == 11; }));

    const std::vector<Request> expected = {{"get-info", 2},    {"login", 4},       {"login", 6},
                                           {"get-config", 8},  {"set-config", 10}, {"login", 12},
                                           {"get-config", 14}, {"set-config", 16}, {"login", 18},
                                           {"get-config", 20}, {"logout", 22}};
    EXPECT_EQ(requestsFor(log, model.mac), expected);
    EXPECT_EQ(wizard.boxes().size(), 2) << wizard.boxes().join('\n').toStdString();
    EXPECT_TRUE(wizard.quit());
}

INSTANTIATE_TEST_SUITE_P(
    ExchangeLab, ConfigurationSession,
    ::testing::Values(Model{"storageServer", 0, "02-4B-53-00-00-01", kStorageTemplate},
                      Model{"gateway", 1, "02-4B-53-00-00-02", kGatewayTemplate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExchangeLab, AWriteThatIsNeverAnsweredIsReportedOnce)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 3}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    QTemporaryDir dir;
    const QString devices = writeDeviceFile(dir, lab);
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH, {"--file", devices, "--log", dir.filePath("log")});
    ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs));

    // The wait is shortened to 1.5 s for the test; three periods pass without a second copy.
    WizardSession wizard(lab, {"--reply-wait-ms", "1500"});
    ASSERT_TRUE(wizard.ready());
    ASSERT_EQ(wizard.waitRows(3).size(), 3);
    wizard.click(2);
    wizard.login("kestrel");
    ASSERT_EQ(wizard.waitDialog(kStorageTemplate), kStorageTemplate);
    wizard.set(kDay, "16");
    wizard.press(kOk);
    EXPECT_TRUE(wizard.waitBox("Server disconnected, please try again."));
    QTest::qWait(4500);
    EXPECT_EQ(wizard.boxes().size(), 1) << wizard.boxes().join('\n').toStdString();
    EXPECT_TRUE(wizard.quit());
}

// A switch to DHCP with restart whose reply is lost: the server took it, restarts and comes
// back with the address its DHCP server gave, which the read-back does not hold against it.
TEST(ExchangeLab, ADhcpSwitchWhoseReplyIsLostIsToldDoneByTheReadBack)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 1}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    QTemporaryDir dir;
    const QString address = QString::fromStdString(lab.extraAddresses("dev").at(0));
    QFile devices(dir.filePath("devices.json"));
    ASSERT_TRUE(devices.open(QIODevice::WriteOnly));
    devices.write(QString(R"({"adminPassword":"kestrel","restartSeconds":1,"devices":[
      {"kind":"storage","address":"%1","mac":"02-4B-53-00-00-01","name":"NAS-01",
       "ipMode":"fixed","ip":"%1","netmask":"255.255.0.0","gateway":"10.70.255.254",
       "leaseIp":"10.70.200.7","leaseNetmask":"255.255.255.0","leaseGateway":"10.70.200.1",
       "faults":{"missReplies":[{"type":4,"count":1}]}}]})")
                      .arg(address)
                      .toUtf8());
    devices.close();
    const QString state = dir.filePath("state.json");
    LabProcess sim(
        lab, "dev", HARRIER_SIM_PATH,
        {"--file", devices.fileName(), "--state-file", state, "--log", dir.filePath("log")});
    ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs)) << sim.errorOutput().toStdString();

    // The write's silence is the request wait, 3 s, before it is read back.
    WizardSession wizard(lab, {"--request-wait-ms", "3000", "--reply-wait-ms", "20000"});
    ASSERT_TRUE(wizard.ready());
    ASSERT_EQ(wizard.waitRows(1).size(), 1);
    wizard.click(0);
    wizard.login("kestrel");
    ASSERT_EQ(wizard.waitDialog(kStorageTemplate), kStorageTemplate);
    wizard.press(kDhcpMode);
    wizard.answer("yes");
    wizard.press(kOk);
    EXPECT_TRUE(wizard.waitBox("Restart the server now?"));
    EXPECT_TRUE(
        wizard.waitBox("The server did not confirm the change, but its settings now show it."))
        << wizard.boxes().join('\n').toStdString();
    const QJsonObject shows = deviceState(state, "02-4B-53-00-00-01");
    EXPECT_EQ(shows["ipMode"].toString(), "dhcp");
    EXPECT_EQ(shows["leaseIp"].toString(), "10.70.200.7");
    EXPECT_EQ(wizard.boxes().size(), 2) << wizard.boxes().join('\n').toStdString();
    EXPECT_TRUE(wizard.quit());
}

// A hostile host floods the wizard with 100,000 datagrams while a configuration session runs:
// the wizard neither crashes nor grows, and acts on each valid reply exactly once.
TEST(ExchangeLab, AHostileSegmentChangesNothing)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 3}, {"bad"}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    QTemporaryDir dir;
    const QString devices = writeDeviceFile(dir, lab);
    const QString log = dir.filePath("sim.log");
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH, {"--file", devices, "--log", log});
    ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs));

    // The discovery window closes after a second, so only the session's replies matter.
    WizardSession wizard(lab, {"--discovery-ms", "1000"});
    ASSERT_TRUE(wizard.ready());
    ASSERT_EQ(wizard.waitRows(3).size(), 3);
    QTest::qWait(1500);
    wizard.click(0);
    const long before = wizard.residentKiB();

    LabProcess flood(lab, "bad", LAB_PEER_PATH,
                     {"noise", "--to", QString::fromStdString(lab.address("wiz")), "--count",
                      "100000", "--rate", "12000", "--hex", "024B53000001", "--seed", "7"});

    // Two sessions while the flood runs: a date change, then an untouched OK.
    for (const bool change : {true, false}) {
        wizard.login("kestrel");
        ASSERT_EQ(wizard.waitDialog(kStorageTemplate), kStorageTemplate);
        if (change)
            wizard.set(kDay, "16");
        wizard.press(kOk);
        ASSERT_EQ(wizard.waitDialog(0), 0);
        // The next session starts once this one's last request has reached the server.
        const std::size_t sent = change ? 3 : 6;
        ASSERT_TRUE(waitFor([&] { return requestsFor(log, "02-4B-53-00-00-01").size() == sent; }));
    }
    int code = -1;
    ASSERT_TRUE(flood.finish(60000, &code)) << flood.errorOutput().toStdString();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(flood.lines().join("").contains("{\"sent\":100000}"));

    const long after = wizard.residentKiB();
    std::printf("resident memory of the wizard: %ld KiB before the flood, %ld KiB after\n", before,
                after);
    EXPECT_GT(before, 0);
#ifndef __SANITIZE_ADDRESS__
    // Under AddressSanitizer freed memory waits in quarantine, so the figure grows by design;
    // there the leak check at the wizard's exit guards instead.
    EXPECT_LT(after - before, 4096) << "memory must stay flat";
#endif

    ASSERT_TRUE(waitFor([&] { return requestsFor(log, "02-4B-53-00-00-01").size() == 6; }));
    const std::vector<Request> expected = {{"login", 2}, {"get-config", 4},  {"set-config", 6},
                                           {"login", 8}, {"get-config", 10}, {"logout", 12}};
    EXPECT_EQ(requestsFor(log, "02-4B-53-00-00-01"), expected);
    EXPECT_TRUE(wizard.boxes().isEmpty()) << wizard.boxes().join('\n').toStdString();
    EXPECT_TRUE(wizard.quit()) << "the wizard survived";
}

// A forging host answers each request at once with the server's mac and the awaited number
// but every other type, and with the request's own type numbered ahead; a second later, when
// the server has answered, it replays the answered number. From the wizard's start on it also
// sends thousands of replies for made-up servers. The wizard opens only the dialogs the user
// asked for, shows no message, stays flat in memory, and the server sees just the sessions.
TEST(ExchangeLab, ForgedRepliesOpenNothingTheUserDidNotAskFor)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 3}, {"bad"}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    QTemporaryDir dir;
    const QString log = dir.filePath("sim.log");
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--file", writeDeviceFile(dir, lab), "--log", log});
    ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs));

    WizardSession wizard(lab);
    ASSERT_TRUE(wizard.ready());
    const long before = wizard.residentKiB();
    // 12,000 unasked replies in four seconds, a quarter of them details; the seven requests of
    // the sessions below answered.
    LabProcess forger(lab, "bad", LAB_PEER_PATH,
                      {"forge", "--to", QString::fromStdString(lab.address("wiz")), "--unasked",
                       "12000", "--rate", "3000", "--count", "7", "--replay-ms", "1000",
                       "--timeout-ms", "120000", "--seed", "11"});
    ASSERT_TRUE(forger.waitForLine(LabProcess::Is("ready"), kWaitMs));
    ASSERT_EQ(wizard.waitRows(3).size(), 3);
    ASSERT_TRUE(forger.waitForLine(LabProcess::StartsWith("{\"unasked\":12000,"), 60000));
    // The flood came while nothing was selected: nothing opened.
    EXPECT_EQ(wizard.waitDialog(0), 0);
    EXPECT_TRUE(numbers(wizard.windowsShown()["dialogs"]).empty());

    wizard.click(0);
    // A date change, then an untouched OK; the first waits out the write's replay, so the
    // write's own reply is in before the next login.
    for (const bool change : {true, false}) {
        wizard.login("kestrel");
        ASSERT_EQ(wizard.waitDialog(kStorageTemplate), kStorageTemplate);
        if (change)
            wizard.set(kDay, "16");
        wizard.press(kOk);
        ASSERT_EQ(wizard.waitDialog(0), 0);
        if (change) {
            ASSERT_TRUE(
                forger.waitForLine(LabProcess::StartsWith("{\"replayed\":{\"type\":4,"), kWaitMs));
        }
    }
    wizard.button(kDetails);
    ASSERT_EQ(wizard.waitDialog(kDetailsTemplate), kDetailsTemplate);
    wizard.press(kOk);
    ASSERT_EQ(wizard.waitDialog(0), 0);

    // The forger ends once the details request's replay is out.
    int code = -1;
    ASSERT_TRUE(forger.finish(kWaitMs, &code)) << forger.errorOutput().toStdString();
    EXPECT_EQ(code, 0);
    const QJsonObject forged =
        QJsonDocument::fromJson(forger.lines().value(forger.lines().size() - 1).toUtf8()).object();
    // Two round trips through the wizard's event loop: the last forgeries are dealt with.
    const long after = wizard.residentKiB();
    const QJsonObject shown = wizard.windowsShown();
    const int windows = int(numbers(shown["dialogs"]).size() + shown["windows"].toArray().size());
    std::printf("forged datagrams: %d (%d unasked, %d replays); windows opened: %d; resident "
                "memory: %ld KiB before, %ld KiB after\n",
                forged["sent"].toInt(), forged["unasked"].toInt(), forged["replayed"].toInt(),
                windows, before, after);
    EXPECT_EQ(forged["answered"].toInt(), 7);

    const std::vector<int> asked = {kLoginTemplate, kStorageTemplate, kLoginTemplate,
                                    kStorageTemplate, kDetailsTemplate};
    EXPECT_EQ(numbers(shown["dialogs"]), asked);
    EXPECT_TRUE(shown["windows"].toArray().isEmpty());
    EXPECT_TRUE(wizard.boxes().isEmpty()) << wizard.boxes().join('\n').toStdString();
    EXPECT_GT(before, 0);
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(after - before, 30 * 1024) << "memory must stay flat";
#endif
    ASSERT_TRUE(waitFor([&] { return requestsFor(log, "02-4B-53-00-00-01").size() == 7; }));
    const std::vector<Request> expected = {{"login", 2},    {"get-config", 4},  {"set-config", 6},
                                           {"login", 8},    {"get-config", 10}, {"logout", 12},
                                           {"get-info", 13}};
    EXPECT_EQ(requestsFor(log, "02-4B-53-00-00-01"), expected);
    EXPECT_TRUE(wizard.quit());
}

} // namespace
