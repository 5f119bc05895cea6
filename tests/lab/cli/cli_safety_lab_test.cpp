// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What leaves harrier-cli's host and what it shows: nothing while another program holds the
// port, a server's requests only on its own segment, and no password on the command line of
// the running program or in anything it prints.
#include "cli_devices.h"
#include "cli_lab.h"
#include "lab_listener.h"

#include <QFileInfo>

#include <cstdio>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Another program holds port 8097 on harrier-cli's host: every command says so and sends
// nothing at all.
TEST(CliLab, APortInUseEndsWith5AndSendsNothing)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab(kDevices);
    ASSERT_TRUE(lab.ok()) << lab.error();
    const auto ear = StartListener(lab.lab(), "ear");
    const auto holder = StartListener(lab.lab(), "cli");
    const QStringList commands[] = {
        {"discover"},
        {"details", "NAS-01"},
        {"get", "NAS-01"},
        {"set", "NAS-01", "--name", "RENAMED", "--restart", "no"},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const CliResult r = lab.run(command + kWait, kAdmin);
        EXPECT_EQ(r.exitCode, 5) << r;
        EXPECT_TRUE(r.err.contains(kPortUnusable)) << r;
        ASSERT_TRUE(lab.settle());
        EXPECT_TRUE(lab.requests().empty());
    }
    // A datagram sent after all of them reaches the ear; nothing came before it.
    LabProcess marker(lab.lab(), "cli", LAB_PEER_PATH,
                      {"send", "--to", "255.255.255.255", "--len", "4"});
    ASSERT_TRUE(ear->waitForLine(LabProcess::StartsWith("{"), kCliWaitMs));
    ASSERT_TRUE(holder->waitForLine(LabProcess::StartsWith("{"), kCliWaitMs));
    const std::string cli = lab.lab().address("cli");
    EXPECT_EQ(Heard(*ear), std::vector<std::string>{cli + " -1"});
    EXPECT_EQ(Heard(*holder), std::vector<std::string>{cli + " -1"});
}

struct Placement
{
    const char* name;
    int serverSegment;
    int listenerSegment;
};

void PrintTo(const Placement& c, std::ostream* out)
{
    *out << c.name;
}

class CliTwoSegments : public ::testing::TestWithParam<Placement>
{
};

// harrier-cli's host is on segments 0 and 1, its default route on 0. Each run's discovery goes
// out on both; details, a read and a write go out only where the server is.
TEST_P(CliTwoSegments, RequestsToAServerStayOnItsSegment)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const Placement& c = GetParam();
    CliLab lab({kDevices[0]}, {0, 1}, {c.serverSegment}, {c.listenerSegment});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const auto ear = StartListener(lab.lab(), "ear");
    struct Run
    {
        QStringList args;
        std::vector<Request> requests;
    };
    const Run runs[] = {
        {{"details", "NAS-01"}, {{"get-info", 2}}},
        {{"get", "02:4B:53:00:00:01"}, kReadSession},
        {{"set", "NAS-01", "--name", "RENAMED", "--restart", "no"}, kWriteSession},
        {{"discover"}, {}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.args.join(' ').toStdString());
        const CliResult r = lab.run(run.args + kWait, kAdmin);
        EXPECT_EQ(r.exitCode, 0) << r;
        ASSERT_TRUE(lab.settle());
        EXPECT_EQ(lab.requestsFor(kNasMac), run.requests);
    }
    // The last discovery left after everything else, on a segment that keeps the order.
    const std::string discovery = lab.lab().address("cli", c.listenerSegment) + " 1";
    const std::size_t discoveries = std::size(runs) * kDiscoveryCopies;
    for (std::size_t i = 0; i < discoveries; ++i)
        ASSERT_TRUE(
            ear->waitForLine([](const QString& l) { return l.startsWith('{'); }, kCliWaitMs))
            << ::testing::PrintToString(Heard(*ear));
    EXPECT_EQ(Heard(*ear), std::vector<std::string>(discoveries, discovery));
    EXPECT_EQ(lab.state(kNasMac)["name"].toString(), "RENAMED");
}

INSTANTIATE_TEST_SUITE_P(CliLab, CliTwoSegments,
                         ::testing::Values(Placement{"serverOnTheDefaultRoute", 0, 1},
                                           Placement{"serverOffTheDefaultRoute", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Passwords: never on the command line of the running program, never printed, "***" in the
// exchange --verbose shows.

const char* const kSlowAdmin = "Adm1n-S3cret";
const char* const kSlowPppoe = "Ppp0e-S3cret";
const char* const kSlowPptp = "Ppt9-S3cret";

// Each reply comes 0.7 s late, so the program is still running while it is looked at.
const std::vector<DeviceTemplate> kSlowDevices = {
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-10","name":"SLOW-10",
        "adminPassword":"Adm1n-S3cret","faults":{"delayMs":700}})",
    R"({"kind":"gateway","address":"@","mac":"02-4B-53-00-00-11","name":"SLOWGW-11",
        "adminPassword":"Adm1n-S3cret","lanIp":"192.168.3.1","lanNetmask":"255.255.255.0",
        "faults":{"delayMs":700}})",
};

struct SecretCase
{
    const char* name;
    QString mac;
    QStringList args; // "@admin" and "@pptp" stand for files holding those passwords
    bool adminFromEnvironment;
    QByteArray input;
};

void PrintTo(const SecretCase& c, std::ostream* out)
{
    *out << c.name;
}

class CliSecrets : public ::testing::TestWithParam<SecretCase>
{
};

QString commandLineOf(qint64 pid)
{
    QFile file(QString("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll().replace('\0', ' '));
}

TEST_P(CliSecrets, NoPasswordShows)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const SecretCase& c = GetParam();
    CliLab lab(kSlowDevices);
    ASSERT_TRUE(lab.ok()) << lab.error();
    QStringList args = c.args + QStringList{"--verbose", "--wait", "1.5"};
    args.replaceInStrings("@admin", lab.writeFile("admin", QByteArray(kSlowAdmin) + '\n'));
    args.replaceInStrings("@pptp", lab.writeFile("pptp", QByteArray(kSlowPptp) + "\r\n"));
    QMap<QString, QString> environment;
    if (c.adminFromEnvironment)
        environment["HARRIER_PASSWORD"] = kSlowAdmin;

    lab.mark();
    CliRun cli(lab.lab(), "cli", args, environment, c.input);
    // The login is out and its reply not yet in.
    ASSERT_TRUE(pollFor([&] { return !lab.requestsFor(c.mac).empty(); })) << cli.finish();
    const QString commandLine = commandLineOf(cli.pid());
    ASSERT_TRUE(cli.running());
    ASSERT_EQ(QFileInfo(QString("/proc/%1/exe").arg(cli.pid())).canonicalFilePath(),
              QFileInfo(HARRIER_CLI_PATH).canonicalFilePath())
        << "the pid is harrier-cli's";
    const CliResult r = cli.finish();
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_TRUE(r.err.contains("***")) << r;
    for (const char* secret : {kSlowAdmin, kSlowPppoe, kSlowPptp}) {
        EXPECT_FALSE(commandLine.contains(secret)) << commandLine.toStdString();
        EXPECT_FALSE(r.out.contains(secret)) << r;
        EXPECT_FALSE(r.err.contains(secret)) << r;
    }
    // The passwords did arrive: the login was accepted, the gateway keeps what was written.
    const QJsonObject state = lab.state(c.mac);
    if (c.args.contains("--pppoe-password-file")) {
        EXPECT_EQ(state["pppoePassword"].toString(), kSlowPppoe);
    }
    if (c.args.contains("--pptp-password-file")) {
        EXPECT_EQ(state["pptpPassword"].toString(), kSlowPptp);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CliLab, CliSecrets,
    ::testing::Values(
        SecretCase{"adminFromFile",
                   "02-4B-53-00-00-10",
                   {"get", "SLOW-10", "--password-file", "@admin"},
                   false,
                   {}},
        SecretCase{"adminFromStandardInput",
                   "02-4B-53-00-00-10",
                   {"get", "SLOW-10", "--password-file", "-"},
                   false,
                   QByteArray(kSlowAdmin) + '\n'},
        SecretCase{"adminFromEnvironment", "02-4B-53-00-00-10", {"get", "SLOW-10"}, true, {}},
        SecretCase{"pppoeFromStandardInput",
                   "02-4B-53-00-00-11",
                   {"set", "SLOWGW-11", "--wan", "pppoe", "--pppoe-user", "kim",
                    "--pppoe-password-file", "-", "--restart", "no"},
                   true,
                   QByteArray(kSlowPppoe) + '\n'},
        SecretCase{"pptpFromFile",
                   "02-4B-53-00-00-11",
                   {"set", "SLOWGW-11", "--password-file", "-", "--wan", "pptp", "--pptp-server",
                    "10.9.9.9", "--pptp-user", "kim", "--pptp-password-file", "@pptp", "--restart",
                    "no"},
                   false,
                   QByteArray(kSlowAdmin) + '\n'}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A hostile host on the segment answers every request harrier-cli sends with replies that pass
// every filter but one: the server's mac, the number the program waits for on every other type,
// its own type numbered ahead, the answered number replayed later; and it floods replies for
// made-up servers. The program must act on the server's own answers only.
TEST(CliLab, ForgedRepliesChangeNothing)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab({kDevices[0]});
    ASSERT_TRUE(lab.ok()) << lab.error();
    struct Run
    {
        QStringList args;
        std::vector<Request> requests;
        QString out;
    };
    const Run runs[] = {
        {{"get", "NAS-01", "--json"},
         kReadSession,
         R"({"address":"@","date":"01/15/2026","dhcp":false,"gateway":"10.70.255.254",)"
         R"("kind":"storage","mac":"02-4B-53-00-00-01","name":"NAS-01",)"
         R"("netmask":"255.255.0.0",)"},
        {{"set", "NAS-01", "--name", "RENAMED", "--restart", "no"},
         kWriteSession,
         "Settings written.\n"},
        {{"details", "02-4b-53-00-00-01", "--json"},
         {{"get-info", 2}},
         R"({"address":"@","dhcp":false,"gateway":"10.70.255.254","kind":"storage",)"
         R"("mac":"02:4B:53:00:00:01","name":"RENAMED",)"},
    };
    LabProcess forger(lab.lab(), "ear", LAB_PEER_PATH,
                      {"forge", "--to", QString::fromStdString(lab.lab().address("cli")), "--count",
                       QString::number(3 + 3 + 1), "--unasked", "3000", "--rate", "1500",
                       "--replay-ms", "200", "--timeout-ms", "60000", "--seed", "14"});
    ASSERT_TRUE(forger.waitForLine(LabProcess::Is("ready"), kCliWaitMs))
        << forger.errorOutput().toStdString();
    for (const Run& run : runs) {
        SCOPED_TRACE(run.args.join(' ').toStdString());
        const CliResult r = lab.run(run.args + kWait, kAdmin);
        EXPECT_EQ(r.exitCode, 0) << r;
        EXPECT_TRUE(r.out.startsWith(QString(run.out).replace("@", lab.deviceAddress(0)))) << r;
        EXPECT_EQ(r.err, "") << r;
        ASSERT_TRUE(lab.settle());
        EXPECT_EQ(lab.requestsFor(kNasMac), run.requests);
    }
    // Every request was answered by forgeries too, and the replays are out.
    int code = -1;
    ASSERT_TRUE(forger.finish(kCliWaitMs, &code)) << forger.errorOutput().toStdString();
    EXPECT_EQ(code, 0);
    const QJsonObject forged =
        QJsonDocument::fromJson(forger.lines().value(forger.lines().size() - 1).toUtf8()).object();
    std::printf("forged datagrams: %d\n", forged["sent"].toInt());
    EXPECT_EQ(forged["answered"].toInt(), 7) << ::testing::PrintToString(forged);
    EXPECT_EQ(lab.state(kNasMac)["name"].toString(), "RENAMED");
}
