// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli's `set` against harrier-sim on a lab segment: what a write carries and what the
// server keeps, which settings are refused before a write and which before anything is sent.
#include "cli_devices.h"
#include "cli_lab.h"
#include "support/cli_cases.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kNoWrite = -1;

const QString kWriteNotTaken = "The server did not take the change.";

struct WriteCase
{
    const char* name;
    QString server;
    QStringList options;
    QMap<QString, QString> environment;
    QByteArray input;
    int exitCode;
    QString printed; // a line of standard output, or a text of standard error
    QString mac;
    std::vector<Request> requests;
    int restart; // TAG_RESTART of the write, or kNoWrite
    std::function<void(CliLab&, const CliResult&)> check;
};

// Test names say which case, not its options.
void PrintTo(const WriteCase& c, std::ostream* out)
{
    *out << c.name;
}

class CliWrite : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(CliWrite, WritesWhatTheOptionsSay)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const WriteCase& c = GetParam();
    CliLab lab(kDevices);
    ASSERT_TRUE(lab.ok()) << lab.error();
    const CliResult r =
        lab.run(QStringList{"set", c.server} + c.options + kWait, c.environment, c.input);
    EXPECT_EQ(r.exitCode, c.exitCode) << r;
    if (c.exitCode == 0)
        EXPECT_TRUE(outputLines(r.out).contains(c.printed)) << r;
    else
        EXPECT_TRUE(r.err.contains(c.printed)) << r;
    ASSERT_TRUE(lab.settle());
    EXPECT_EQ(lab.requestsFor(c.mac), c.requests);
    const QJsonObject write = lab.lastWrite(c.mac);
    if (c.restart == kNoWrite)
        EXPECT_TRUE(write.isEmpty());
    else
        EXPECT_EQ(entryValue(write, "TAG_RESTART"), QJsonValue(c.restart));
    if (c.check)
        c.check(lab, r);
}

// The state's name of the server, once it has been written.
std::function<void(CliLab&, const CliResult&)> nameIs(const QString& mac, const QString& name)
{
    return [mac, name](CliLab& lab, const CliResult&) {
        EXPECT_EQ(lab.state(mac)["name"].toString(), name);
        // A change that asks for the restart carries no clock.
        EXPECT_TRUE(entryValue(lab.lastWrite(mac), "TAG_DATE").isUndefined());
    };
}

const QMap<QString, QString> kShortWrite = {{"HARRIER_PASSWORD", kAdminPassword},
                                            {"HARRIER_CLI_TEST_WRITE_WAIT_MS", "1500"}};
// The requests of a write session and then `more`, once the write's reply did not come.
std::vector<Request> afterTheWrite(const std::vector<Request>& more)
{
    std::vector<Request> all = kWriteSession;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// The write's silence is the request wait, 3 s; time for two writes and their read-backs.
const QMap<QString, QString> kReadBack = {{"HARRIER_PASSWORD", kAdminPassword},
                                          {"HARRIER_CLI_TEST_REQUEST_WAIT_MS", "3000"},
                                          {"HARRIER_CLI_TEST_WRITE_WAIT_MS", "15000"}};

INSTANTIATE_TEST_SUITE_P(
    CliLab, CliWrite,
    ::testing::Values(
        WriteCase{"renameWithoutRestart",
                  "NAS-01",
                  {"--name", "RENAMED", "--restart", "no"},
                  kAdmin,
                  {},
                  0,
                  "Settings written.",
                  kNasMac,
                  kWriteSession,
                  0,
                  nameIs(kNasMac, "RENAMED")},
        WriteCase{"renameWithRestart",
                  "02:4b:53:00:00:01",
                  {"--name", "RENAMED", "--restart", "yes"},
                  kAdmin,
                  {},
                  0,
                  "Settings written.",
                  kNasMac,
                  kWriteSession,
                  1,
                  nameIs(kNasMac, "RENAMED")},
        WriteCase{"longestName",
                  "NAS-01",
                  {"--name", "ABCDEFGHIJKLMN", "--restart", "no"},
                  kAdmin,
                  {},
                  0,
                  "Settings written.",
                  kNasMac,
                  kWriteSession,
                  0,
                  nameIs(kNasMac, "ABCDEFGHIJKLMN")},
        // The clock alone is written at once, whatever --restart says.
        WriteCase{"dateAloneNeverRestarts",
                  "NAS-01",
                  {"--date", "01/16/2026", "--restart", "yes"},
                  kAdmin,
                  {},
                  0,
                  "Settings written.",
                  kNasMac,
                  kWriteSession,
                  0,
                  [](CliLab& lab, const CliResult&) {
                      EXPECT_EQ(entryValue(lab.lastWrite(kNasMac), "TAG_DATE"), "01162026");
                      EXPECT_TRUE(
                          lab.state(kNasMac)["dateTime"].toString().startsWith("2026-01-16T10:3"));
                  }},
        WriteCase{"timeAlone",
                  "NAS-01",
                  {"--time", "23:59:30", "--restart", "no"},
                  kAdmin,
                  {},
                  0,
                  "Settings written.",
                  kNasMac,
                  kWriteSession,
                  0,
                  [](CliLab& lab, const CliResult&) {
                      EXPECT_TRUE(lab.state(kNasMac)["dateTime"].toString().startsWith(
                          "2026-01-15T23:59:3"));
                  }},
        // The clock never needs the restart question, so no terminal and no --restart.
        WriteCase{"syncClock",
                  "NAS-01",
                  {"--sync-clock"},
                  kAdmin,
                  {},
                  0,
                  "Settings written.",
                  kNasMac,
                  kWriteSession,
                  0,
                  [](CliLab& lab, const CliResult&) {
                      const QDateTime server = QDateTime::fromString(
                          lab.state(kNasMac)["dateTime"].toString(), "yyyy-MM-ddTHH:mm:ss");
                      ASSERT_TRUE(server.isValid());
                      EXPECT_LE(std::abs(server.secsTo(QDateTime::currentDateTime())), 2)
                          << server.toString(Qt::ISODate).toStdString();
                  }},
        // The administrator's password from the environment, PPPoE's from standard input.
        WriteCase{"pppoeOnAGateway",
                  "GW-02",
                  {"--wan", "pppoe", "--pppoe-user", "kim", "--pppoe-password-file", "-",
                   "--restart", "no"},
                  kAdmin,
                  "pppoe-pw\n",
                  0,
                  "Settings written.",
                  kGatewayMac,
                  kWriteSession,
                  0,
                  [](CliLab& lab, const CliResult&) {
                      const QJsonObject state = lab.state(kGatewayMac);
                      EXPECT_EQ(state["ipMode"].toString(), "pppoe");
                      EXPECT_EQ(state["pppoeUser"].toString(), "kim");
                      EXPECT_EQ(state["pppoePassword"].toString(), "pppoe-pw");
                      EXPECT_EQ(entryValue(lab.lastWrite(kGatewayMac), "TAG_IP_MODE"), 3);
                  }},
        WriteCase{"nothingToChange",
                  "NAS-01",
                  {"--name", "NAS-01", "--restart", "no"},
                  kAdmin,
                  {},
                  0,
                  "Nothing to change.",
                  kNasMac,
                  kReadSession,
                  kNoWrite,
                  nullptr},
        WriteCase{"setupInUse",
                  "BUSY-06",
                  {"--name", "RENAMED", "--restart", "no"},
                  kAdmin,
                  {},
                  1,
                  kSetupInUse,
                  kBusyMac,
                  kWriteSession,
                  0,
                  nameIs(kBusyMac, "BUSY-06")},
        WriteCase{"writeFailed",
                  "FAIL-07",
                  {"--name", "RENAMED", "--restart", "no"},
                  kAdmin,
                  {},
                  1,
                  kWriteFailed,
                  kFailMac,
                  kWriteSession,
                  0,
                  nameIs(kFailMac, "FAIL-07")},
        // Only statuses 1 and 2 are refusals.
        WriteCase{"otherWriteStatusCountsAsWritten",
                  "ODD-10",
                  {"--name", "RENAMED", "--restart", "no"},
                  kAdmin,
                  {},
                  0,
                  "Settings written.",
                  kOddMac,
                  kWriteSession,
                  0,
                  nullptr},
        WriteCase{"writeNeverAnswered",
                  "MUTE-03",
                  {"--date", "01/16/2026", "--restart", "no"},
                  kShortWrite,
                  {},
                  4,
                  kDisconnected,
                  kMuteMac,
                  kWriteSession,
                  0,
                  [](CliLab&, const CliResult& r) {
                      EXPECT_GE(r.elapsedMs, 1500);
                      EXPECT_LT(r.elapsedMs, 10000) << "the shortened wait, not 120 s";
                  }},
        // No reply to the write: the settings are read back, and still show the old name. The
        // write goes again, four times in all, each read back, and the program gives up.
        WriteCase{"writeNeverTaken",
                  "MUTE-03",
                  {"--name", "RENAMED", "--restart", "no"},
                  kReadBack,
                  {},
                  1,
                  kWriteNotTaken,
                  kMuteMac,
                  afterTheWrite({{"login", 7},
                                 {"get-config", 9},
                                 {"set-config", 11},
                                 {"login", 12},
                                 {"get-config", 14},
                                 {"set-config", 16},
                                 {"login", 17},
                                 {"get-config", 19},
                                 {"set-config", 21},
                                 {"login", 22},
                                 {"get-config", 24},
                                 {"logout", 26}}),
                  0,
                  nameIs(kMuteMac, "MUTE-03")},
        // A write that restarts the server is never sent twice.
        WriteCase{"restartingWriteNeverTaken",
                  "MUTE-03",
                  {"--name", "RENAMED", "--restart", "yes"},
                  kReadBack,
                  {},
                  1,
                  kWriteNotTaken,
                  kMuteMac,
                  afterTheWrite({{"login", 7}, {"get-config", 9}, {"logout", 11}}),
                  1,
                  nameIs(kMuteMac, "MUTE-03")}),
    [](const auto& info) { return std::string(info.param.name); });

// Settings the rules refuse once the server's are read: a logout, exit 2, and a message that
// names the option.
TEST(CliLab, RefusedSettingsAreNotWritten)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab(kDevices);
    ASSERT_TRUE(lab.ok()) << lab.error();
    for (const cli_cases::RefusalCase& c : cli_cases::RefusalCases()) {
        SCOPED_TRACE(c.name);
        const CliResult r = lab.run(QStringList{"set", c.gateway ? "GW-02" : "NAS-01"} + c.options +
                                        QStringList{"--restart", "no"} + kWait,
                                    kAdmin);
        EXPECT_EQ(r.exitCode, 2) << r;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r;
        ASSERT_TRUE(lab.settle());
        EXPECT_EQ(lab.requestsFor(c.gateway ? kGatewayMac : kNasMac), kReadSession);
    }
    EXPECT_EQ(lab.state(kNasMac)["name"].toString(), "NAS-01");
}

// A configuration reply that arrives cut short is not laid under the options: every write
// sends every field, and what was not read would go back blank.
TEST(CliLab, AnIncompleteReadIsNeverWritten)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab({R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-01","name":"NAS-01",
        "ipMode":"fixed","ip":"@","netmask":"255.255.0.0","gateway":"10.70.255.254",
        "faults":{"malformed":"cutEntry"}})"});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const CliResult r = lab.run(
        QStringList{"set", "NAS-01", "--name", "RENAMED", "--restart", "no"} + kWait, kAdmin);
    EXPECT_EQ(r.exitCode, 1) << r;
    EXPECT_TRUE(r.err.contains("The server's settings could not be read completely")) << r;
    ASSERT_TRUE(lab.settle());
    EXPECT_EQ(lab.requestsFor(kNasMac), kReadSession);
    EXPECT_EQ(lab.state(kNasMac)["name"].toString(), "NAS-01");
}

// Usage errors are found before anything is sent, not even a discovery.
TEST(CliLab, BadUsageSendsNothing)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab(kDevices);
    ASSERT_TRUE(lab.ok()) << lab.error();
    // Beside the command lines themselves: what is found before the network is opened.
    const QStringList set = {"set", "NAS-01", "--wait", "0.5"};
    std::vector<cli_cases::UsageCase> cases = cli_cases::UsageCases();
    const QString bigFile = lab.writeFile("big", QByteArray(5000, 'x'));
    cases.insert(
        cases.end(),
        {
            // The restart question needs a terminal, and there is none.
            {"askWithoutTerminal", set + QStringList{"--name", "RENAMED"}, "--restart:"},
            {"unreadablePasswordFile",
             set + QStringList{"--password-file", "/nonexistent/admin", "--name", "A1", "--restart",
                               "no"},
             "--password-file:"},
            {"oversizedPasswordFile",
             set + QStringList{"--password-file", bigFile, "--name", "A1", "--restart", "no"},
             "--password-file:"},
            {"unknownCodePage",
             {"discover", "--wait", "0.5", "--codepage", "klingon"},
             "--codepage"},
        });
    for (const cli_cases::UsageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = lab.run(c.arguments, kAdmin);
        EXPECT_EQ(r.exitCode, 2) << r;
        EXPECT_TRUE(r.err.contains(QStringLiteral("harrier-cli: ") + QString::fromUtf8(c.named)))
            << r;
        EXPECT_FALSE(r.err.contains("Adm1n-S3cret")) << r;
        ASSERT_TRUE(lab.settle());
        EXPECT_TRUE(lab.requests().empty()) << lab.requests().front().typeName().toStdString();
    }
}

} // namespace
