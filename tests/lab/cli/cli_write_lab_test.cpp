// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli's `set` against harrier-sim on a lab segment: what a write carries and what the
// server keeps, which settings are refused before a write and which before anything is sent.
#include "cli_devices.h"
#include "cli_lab.h"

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
    struct Case
    {
        const char* name;
        QString server;
        QStringList options;
        QString message; // "--option: text"
        QString mac;
    };
    const Case cases[] = {
        {"digitsOnlyName", "NAS-01", {"--name", "12345"}, "--name: " + kInvalidName, kNasMac},
        {"nameWithSpace", "NAS-01", {"--name", "a b"}, "--name: " + kInvalidName, kNasMac},
        {"nameTooLong",
         "NAS-01",
         {"--name", "ABCDEFGHIJKLMNO"},
         "--name: Please enter no more than 14 characters.",
         kNasMac},
        {"impossibleMonth",
         "NAS-01",
         {"--date", "13/16/2026"},
         "--date: Invalid month value for the ' Date' field, please check again.",
         kNasMac},
        {"impossibleHour",
         "NAS-01",
         {"--time", "24:00:00"},
         "--time: Invalid hour value for the ' Time' field, please check again.",
         kNasMac},
        {"pppoeWithoutUser",
         "GW-02",
         {"--wan", "pppoe"},
         "--pppoe-user: Null user name isn't allowed!",
         kGatewayMac},
        {"addressWithoutMask",
         "NAS-01",
         {"--ip", "10.70.5.5", "--netmask", "0.0.0.0"},
         "--ip: IP Address or Subnet Mask cannot be null, please check again.",
         kNasMac},
        {"lanAddressMissing",
         "GW-02",
         {"--lan-ip", "0.0.0.0"},
         "--lan-ip: IP Address or Subnet Mask cannot be null, please check again.",
         kGatewayMac},
        {"dhcpRangeMissing",
         "GW-02",
         {"--dhcp-server", "on", "--dhcp-start", "0.0.0.0"},
         "--dhcp-start: IP Address or Subnet Mask cannot be null, please check again.",
         kGatewayMac},
        {"gatewayOptionOnAStorageServer",
         "NAS-01",
         {"--wan", "pppoe", "--pppoe-user", "kim"},
         "--wan: only gateways have this setting",
         kNasMac},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = lab.run(QStringList{"set", c.server} + c.options +
                                        QStringList{"--restart", "no"} + kWait,
                                    kAdmin);
        EXPECT_EQ(r.exitCode, 2) << r;
        EXPECT_TRUE(r.err.contains(c.message)) << r;
        ASSERT_TRUE(lab.settle());
        EXPECT_EQ(lab.requestsFor(c.mac), kReadSession);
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
    struct Case
    {
        const char* name;
        QStringList args;
        QString named; // what standard error names
    };
    const QStringList set = {"set", "NAS-01", "--wait", "0.5"};
    const Case cases[] = {
        {"badAddress", set + QStringList{"--ip", "300.1.1.1", "--restart", "no"}, "--ip"},
        {"dhcpAndAddress", set + QStringList{"--dhcp", "--ip", "10.70.5.5", "--restart", "no"},
         "harrier-cli: --dhcp: cannot go with --ip"},
        {"badDateShape", set + QStringList{"--date", "2026-01-16", "--restart", "no"}, "--date"},
        {"badTimeShape", set + QStringList{"--time", "10.30", "--restart", "no"}, "--time"},
        {"unknownConnectionType", set + QStringList{"--wan", "cable", "--restart", "no"}, "--wan"},
        {"unknownRestartAnswer", set + QStringList{"--name", "RENAMED", "--restart", "maybe"},
         "--restart"},
        // The restart question needs a terminal, and there is none.
        {"askWithoutTerminal", set + QStringList{"--name", "RENAMED"}, "harrier-cli: --restart:"},
        {"twoPasswordsFromStandardInput",
         set + QStringList{"--password-file", "-", "--pppoe-password-file", "-", "--restart", "no"},
         "harrier-cli: --password-file: only one option may read standard input"},
        {"netmaskWithoutAddress", set + QStringList{"--netmask", "255.255.0.0", "--restart", "no"},
         "--netmask"},
        {"syncClockAndDate",
         set + QStringList{"--sync-clock", "--date", "01/16/2026", "--restart", "no"},
         "harrier-cli: --sync-clock: cannot go with --date"},
        {"optionTwice", set + QStringList{"--name", "A1", "--name", "B2", "--restart", "no"},
         "--name"},
        {"optionOfAnotherCommand", {"discover", "--wait", "0.5", "--name", "X"}, "--name"},
        {"unreadablePasswordFile",
         set + QStringList{"--password-file", "/nonexistent/admin", "--name", "A1", "--restart",
                           "no"},
         "harrier-cli: --password-file:"},
        {"oversizedPasswordFile",
         set + QStringList{"--password-file", lab.writeFile("big", QByteArray(5000, 'x')), "--name",
                           "A1", "--restart", "no"},
         "harrier-cli: --password-file:"},
        {"unknownCodePage", {"discover", "--wait", "0.5", "--codepage", "klingon"}, "--codepage"},
        {"waitTooShort", {"discover", "--wait", "0.05"}, "--wait"},
        {"waitTooLong", {"discover", "--wait", "61"}, "--wait"},
        {"unknownCommand", {"explode"}, "explode"},
        {"serverMissing", {"details", "--wait", "0.5"}, "harrier-cli: details: needs a SERVER"},
        // Other users of the computer could read it there.
        {"passwordOnTheCommandLine",
         set + QStringList{"--password", "Adm1n-S3cret", "--name", "A1", "--restart", "no"},
         "harrier-cli: --password: passwords are never taken from the command line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = lab.run(c.args, kAdmin);
        EXPECT_EQ(r.exitCode, 2) << r;
        EXPECT_TRUE(r.err.contains(c.named)) << r;
        EXPECT_FALSE(r.err.contains("Adm1n-S3cret")) << r;
        ASSERT_TRUE(lab.settle());
        EXPECT_TRUE(lab.requests().empty()) << lab.requests().front().typeName().toStdString();
    }
}

} // namespace
