// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli against harrier-sim on a lab segment: what each command prints and how it ends,
// and what reached the servers, read from the simulator's log and state.
#include "cli_devices.h"
#include "cli_lab.h"
#include "support/cli_cases.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// discover

TEST(CliLab, DiscoverListsEveryServerOnceAsTableAndJson)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab(kDevices);
    ASSERT_TRUE(lab.ok()) << lab.error();

    // Each expected row is name, address, a blank workgroup, printed mac and interface joined by
    // single spaces; the workgroup is left blank because it is checked row by row against the
    // simulator's state, and the blank lets the table and the JSON runs share one set.
    QSet<QString> expected;
    for (int i = 0; i < int(kDevices.size()); ++i) {
        const QString mac = printedMac(i);
        // The state file is keyed by the dashed mac, so the colon form from printedMac is
        // converted first; for i = 9 that is "02:4B:53:00:00:0A" and so "02-4B-53-00-00-0A", the
        // tenth template's mac.
        expected << QStringList{lab.state(QString(mac).replace(':', '-'))["name"].toString(),
                                lab.deviceAddress(i), "", mac, "eth0"}
                        .join(' ');
    }
    // Looks up the workgroup the simulator holds for a mac in either printed form; templates
    // without a "workgroup" field get whatever the simulator's state says, so no value is written
    // into the test.
    const auto workgroupOf = [&](const QString& mac) {
        return lab.state(QString(mac).replace(':', '-'))["workgroup"].toString();
    };

    const CliResult table = lab.run(QStringList{"discover"} + kWait);
    ASSERT_EQ(table.exitCode, 0) << table;
    // The first line is the header; the rest must be exactly one row per server.
    QStringList lines = outputLines(table.out);
    ASSERT_FALSE(lines.isEmpty()) << table;
    // Splitting with SkipEmptyParts ignores how wide the columns are padded, so only the words and
    // their order are checked.
    EXPECT_EQ(lines.takeFirst().split(' ', Qt::SkipEmptyParts),
              QStringList({"NAME", "ADDRESS", "WORKGROUP", "MAC", "INTERFACE"}));
    QSet<QString> rows;
    for (const QString& line : lines) {
        QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        // Exactly five fields holds only while no name has a space and no workgroup is empty; an
        // empty workgroup would leave four fields and fail here.
        ASSERT_EQ(fields.size(), 5) << line.toStdString();
        EXPECT_EQ(fields[2], workgroupOf(fields[3])) << line.toStdString();
        // The workgroup was just checked, so it is blanked to match the form of the expected rows.
        fields[2] = "";
        rows << fields.join(' ');
    }
    // The set comparison below would merge a server listed twice, so the line count is what
    // catches a duplicate.
    EXPECT_EQ(lines.size(), int(kDevices.size())) << table;
    EXPECT_EQ(rows, expected) << table;
    // Only after settle has seen the marker datagram is every datagram of this run in the log, so
    // the count below is complete.
    ASSERT_TRUE(lab.settle());
    const std::vector<LoggedRequest> sent = lab.requests();
    // With every server answering the first copy, the run sends exactly kDiscoveryCopies (3)
    // datagrams, all of them discoveries.
    EXPECT_EQ(sent.size(), kDiscoveryCopies) << "the discovery's copies, nothing else";
    for (const LoggedRequest& request : sent)
        EXPECT_EQ(request.typeName(), "discover");

    // run() sets a fresh mark, so the requests counted after this run are its own and not the
    // table run's.
    const CliResult json = lab.run(QStringList{"discover", "--json"} + kWait);
    ASSERT_EQ(json.exitCode, 0) << json;
    rows.clear();
    for (const QString& line : outputLines(json.out)) {
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8());
        ASSERT_TRUE(document.isObject()) << line.toStdString();
        // Compact, keys in order: exactly what QJsonDocument writes.
        EXPECT_EQ(document.toJson(QJsonDocument::Compact), line.toUtf8());
        const QJsonObject o = document.object();
        // The key list of a QJsonObject is always sorted, so this checks which six keys are there;
        // their printed order was checked just above.
        EXPECT_EQ(o.keys(),
                  QStringList({"address", "interface", "mac", "name", "reachable", "workgroup"}));
        EXPECT_EQ(o["reachable"], true) << "on the segment's own network";
        EXPECT_EQ(o["workgroup"].toString(), workgroupOf(o["mac"].toString()));
        // The row is rebuilt in the table's column order with a blank workgroup, so the same
        // expected set checks the JSON form.
        rows << QStringList{o["name"].toString(), o["address"].toString(), "", o["mac"].toString(),
                            o["interface"].toString()}
                    .join(' ');
    }
    EXPECT_EQ(rows, expected) << json;
    ASSERT_TRUE(lab.settle());
    EXPECT_EQ(lab.requests().size(), kDiscoveryCopies);
}

TEST(CliLab, DiscoverOnASegmentWithoutServersExitsWith3)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    // No "dev" host: nothing on this segment can answer.
    LabSegment lab({{"cli"}, {"ear"}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    // One run printing a table and one printing JSON; both must fail the same way.
    const QStringList runs[] = {{}, {"--json"}};
    // Each run's copies, then a marker sent after both.
    const int heard = int(std::size(runs) * kDiscoveryCopies) + 1;
    // The ear expects 2 runs × 3 copies + 1 marker = 7 datagrams; the 30 s limit only bounds a run
    // that sends too few.
    LabProcess ear(lab, "ear", LAB_PEER_PATH,
                   {"listen", "--count", QString::number(heard), "--timeout-ms", "30000"});
    // The ear must be listening before the first run starts, or early copies would be lost and the
    // count would fall short.
    ASSERT_TRUE(ear.waitForLine(LabProcess::Is("ready"), kCliWaitMs));
    for (const QStringList& extra : runs) {
        CliRun cli(lab, "cli", QStringList{"discover"} + kWait + extra);
        const CliResult r = cli.finish();
        EXPECT_EQ(r.exitCode, 3) << r;
        EXPECT_TRUE(r.out.isEmpty()) << r;
        EXPECT_EQ(r.err, "harrier-cli: no server answered\n") << r;
    }
    // A 4-byte broadcast from the same host and interface as harrier-cli; it is heard after every
    // datagram the two runs sent.
    LabProcess marker(lab, "cli", LAB_PEER_PATH, {"send", "--to", "255.255.255.255", "--len", "4"});
    // It did ask, with every copy, and with nothing more before the marker.
    int code = -1;
    // On failure, every line the ear printed is shown.
    EXPECT_TRUE(ear.finish(kCliWaitMs, &code) && code == 0) << ear.lines().join('\n').toStdString();
    // Each ear line other than "ready" is a JSON object whose "len" is the size of one datagram
    // heard.
    QStringList lengths;
    for (const QString& line : ear.lines())
        if (line != "ready")
            lengths << QString::number(QJsonDocument::fromJson(line.toUtf8())["len"].toInt());
    // Six 16-byte discovery copies and then the 4-byte marker: a missing or extra datagram from
    // harrier-cli would move the marker or change the list.
    QStringList expected(heard - 1, "16");
    expected << "4";
    EXPECT_EQ(lengths, expected);
}

// Datagrams for port 8097 from `from` that reached `host`, counted by a table of the test's own
// in the host's namespace (it goes with the namespace); -1 when nft failed.
class ArrivalCounter
{
public:
    // Loads a table into the host's namespace that counts UDP datagrams to port 8097 from `from`;
    // m_loaded stays false when nft fails, and count() then reports -1.
    ArrivalCounter(const LabSegment& lab, std::string host, const std::string& from)
        : m_lab(lab), m_host(std::move(host))
    {
        // The ruleset is fed on standard input through "-f -"; its policy is accept, so counting
        // does not change what reaches the host.
        m_loaded = nft({"-f", "-"}, QString(R"(table inet harrier_lab_heard {
    counter heard {}
    chain input {
        type filter hook input priority 0; policy accept;
        ip saddr %1 udp dport 8097 counter name "heard"
    }
}
)")
                                        .arg(QString::fromStdString(from))
                                        .toUtf8());
    }

    // Lists the named counter and reads its "packets N" figure; -1 when the table never loaded,
    // when the listing fails or when no figure is found.
    int count() const
    {
        QByteArray listing;
        if (!m_loaded ||
            !nft({"list", "counter", "inet", "harrier_lab_heard", "heard"}, {}, &listing))
            return -1;
        const QRegularExpressionMatch packets =
            QRegularExpression("packets (\\d+)").match(QString::fromUtf8(listing));
        return packets.hasMatch() ? packets.captured(1).toInt() : -1;
    }

private:
    // Runs nft inside `host` through the lab's wrap, writes `input` and closes the channel so nft
    // sees end of input; a run that does not end in kCliWaitMs is killed and counts as a failure.
    bool nft(const QStringList& args, const QByteArray& input, QByteArray* output = nullptr) const
    {
        QProcess process;
        const QStringList argv = m_lab.wrap(m_host, QStringList{"nft"} + args);
        process.start(argv.first(), argv.mid(1));
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(kCliWaitMs)) {
            process.kill();
            process.waitForFinished(kCliWaitMs);
            return false;
        }
        if (output)
            *output = process.readAllStandardOutput();
        // Success needs a normal exit with code 0; output is read even when nft failed.
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // Held by reference: the LabSegment must outlive the counter.
    const LabSegment& m_lab;
    std::string m_host;
    bool m_loaded = false;
};

// Another computer's discovery on the segment, heard while harrier-cli listens, is that program
// asking: no server.
TEST(CliLab, AnotherProgramsDiscoveryIsNoServer)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"cli"}, {"ear"}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    // Counts what reaches "cli" from the ear's address; it must start at 0, so nothing from the
    // ear arrived before harrier-cli runs.
    const ArrivalCounter heard(lab, "cli", lab.address("ear"));
    ASSERT_EQ(heard.count(), 0);
    // One datagram is enough: the first discovery copy from harrier-cli, after which harrier-cli
    // is listening.
    LabProcess ear(lab, "ear", LAB_PEER_PATH, {"listen", "--count", "1", "--timeout-ms", "5000"});
    ASSERT_TRUE(ear.waitForLine(LabProcess::Is("ready"), kCliWaitMs));
    // --wait 3 leaves harrier-cli listening long enough for the five sends below.
    CliRun cli(lab, "cli", {"discover", "--wait", "3"});
    // harrier-cli listens once its first discovery copy is out, which the ear hears.
    int code = -1;
    ASSERT_TRUE(ear.finish(kCliWaitMs, &code) && code == 0) << ear.lines().join('\n').toStdString();
    constexpr int kAsked = 5;
    for (int i = 0; i < kAsked; ++i) {
        // A 16-byte broadcast to port 8097, the same length as the discovery copies the ear heard
        // in the previous test.
        LabProcess other(
            lab, "ear", LAB_PEER_PATH,
            {"send", "--to", "255.255.255.255", "--hex", "00000000000000000000010000000000"});
        // Each send ends before the next starts, so the five arrive in turn.
        ASSERT_TRUE(other.finish(kCliWaitMs, &code) && code == 0);
    }
    // Every request reached harrier-cli's host while it still listened there.
    EXPECT_TRUE(cli.running()) << "the requests came after harrier-cli had stopped listening";
    // The counter proves all five arrived, so an exit of 3 below is not because they were lost.
    EXPECT_EQ(heard.count(), kAsked);
    const CliResult r = cli.finish();
    EXPECT_EQ(r.exitCode, 3) << r;
    EXPECT_EQ(r.err, "harrier-cli: no server answered\n") << r;
}

// More replies at once than one read of the socket takes (256): they are handed on in several
// batches, and every server is listed once.
TEST(CliLab, DiscoverListsEveryServerOfABurstLargerThanOneRead)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    // 600 replies need at least three reads of 256.
    constexpr int kServers = 600;
    // The dev host gets 600 extra addresses, one per simulated server.
    LabSegment lab({{"cli"}, {"dev", {0}, true, kServers}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const std::vector<std::string> addresses = lab.extraAddresses("dev");
    // The simulator builds its servers from a count and a first address instead of a device file;
    // its log goes to /dev/null because this test reads no requests.
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--devices", QString::number(kServers), "--first-address",
                    QString::fromStdString(addresses.front()), "--log", "/dev/null"});
    ASSERT_TRUE(
        sim.waitForLine([](const QString& line) { return line.contains("\"ready\""); }, kCliWaitMs))
        << sim.errorOutput().toStdString();

    // A simulator of 600 under the sanitizers can take longer than the usual half second to
    // answer them all; the batches are what this test is about.
    CliRun cli(lab, "cli", QStringList{"discover", "--json", "--wait", "3"});
    const CliResult r = cli.finish();
    ASSERT_EQ(r.exitCode, 0) << r;
    QStringList listed;
    // Only each line's "address" is kept; a line that does not parse gives an empty address and
    // fails the set comparison.
    for (const QString& line : outputLines(r.out))
        listed << QJsonDocument::fromJson(line.toUtf8())["address"].toString();
    QStringList expected;
    for (int i = 0; i < kServers; ++i)
        expected << QString::fromStdString(addresses.at(std::size_t(i)));
    // The set comparison alone would let a server listed twice pass; the size rules that out.
    EXPECT_EQ(listed.size(), kServers) << "each server once";
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()),
              QSet<QString>(expected.begin(), expected.end()));
}

// The host of harrier-cli and the server's host share two segments: the server answers the
// discovery on both, and is still one server.
TEST(CliLab, AServerHeardOnTwoNetworksIsOneServer)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    // One server, with "cli" and "dev" both on segments 0 and 1, so the discovery goes out and is
    // answered on each network.
    CliLab lab({kDevices[0]}, {0, 1}, {0, 1});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const CliResult r = lab.run(QStringList{"discover", "--json"} + kWait);
    ASSERT_EQ(r.exitCode, 0) << r;
    // One line, though the server answered on two networks.
    EXPECT_EQ(outputLines(r.out).size(), 1) << r;
    ASSERT_TRUE(lab.settle());
    // 2 × 3 = 6: the full set of discovery copies on each network.
    EXPECT_EQ(lab.requests().size(), 2 * kDiscoveryCopies) << "the discovery on each network";
}

// ---------------------------------------------------------------------------------------------
// Commands that change nothing on the server, on one segment.

struct ReadCase
{
    // Shown by SCOPED_TRACE when a case fails.
    const char* name;
    QStringList args;
    QMap<QString, QString> environment;
    // In this table 0 is success, 1 a refused login, 2 a name matching several servers, 3 no
    // matching server and 4 a server that stopped answering.
    int exitCode;
    QString mac;                   // whose requests are checked
    std::vector<Request> requests; // for that server
    // Text that stderr must contain; an empty value skips the check.
    QString stderrHas;
};

TEST(CliLab, ReadsRefusalsAndServersThatCannotBeFound)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab(kDevices);
    ASSERT_TRUE(lab.ok()) << lab.error();
    const QString nas = lab.deviceAddress(0);
    // A details lookup is one get-info request, numbered 2.
    const std::vector<Request> details = {{"get-info", 2}};
    const ReadCase cases[] = {
        // A server by its mac in either form and case, its address or its name in any case.
        {"macWithColons", {"details", "02:4b:53:00:00:01"}, {}, 0, kNasMac, details, {}},
        {"macWithDashes", {"details", "02-4B-53-00-00-01"}, {}, 0, kNasMac, details, {}},
        {"address", {"details", nas}, {}, 0, kNasMac, details, {}},
        {"nameInAnyCase", {"details", "nas-01"}, {}, 0, kNasMac, details, {}},
        {"getStorage", {"get", "NAS-01"}, kAdmin, 0, kNasMac, kReadSession, {}},
        {"getGateway", {"get", "GW-02"}, kAdmin, 0, kGatewayMac, kReadSession, {}},
        {"refusedLogin", {"get", "DENY-04"}, kAdmin, 1, kDenyMac, {{"login", 2}}, kLoginRefused},
        // The login changes nothing, so it goes again while no answer comes: every copy
        // with the same number.
        {"loginNeverAnswered",
         {"get", "DEAF-05"},
         kShortRequest,
         4,
         kDeafMac,
         std::vector<Request>(kRequestCopies, {"login", 2}),
         kDisconnected},
        {"unknownMac", {"details", "02:4B:53:00:00:99"}, {}, 3, {}, {}, "no server"},
        {"unknownAddress", {"get", "10.70.9.9"}, kAdmin, 3, {}, {}, "no server"},
        {"unknownName",
         {"set", "NOBODY", "--name", "X", "--restart", "no"},
         kAdmin,
         3,
         {},
         {},
         "no server"},
        // Two servers answer to one name: both are listed, neither is asked.
        {"ambiguousName", {"details", "twin"}, {}, 2, {}, {}, "02:4B:53:00:00:08"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // run() marks the log before each case, so the checks below see only that case's requests.
        const CliResult r = lab.run(c.args + kWait, c.environment);
        EXPECT_EQ(r.exitCode, c.exitCode) << r;
        if (!c.stderrHas.isEmpty()) {
            EXPECT_TRUE(r.err.contains(c.stderrHas)) << r;
        }
        // settle runs before the log is read, so every datagram of the case is there.
        ASSERT_TRUE(lab.settle());
        if (!c.mac.isEmpty()) {
            EXPECT_EQ(lab.requestsFor(c.mac), c.requests);
        }
        // Besides the discovery's copies, only what the case names reached any server. (A late
        // answer on a loaded machine may draw a copy more than three: that is the rounds' rule,
        // which the clean-segment test holds to three.)
        const std::vector<LoggedRequest> sent = lab.requests();
        // The discovery always comes first, so at least its three copies lead the log.
        ASSERT_GE(sent.size(), kDiscoveryCopies);
        for (std::size_t i = 0; i < kDiscoveryCopies; ++i)
            EXPECT_EQ(sent[i].typeName(), "discover");
        // Counted over every server: if any request went to a server the case does not name, this
        // total would be higher than the case's list.
        const auto others = std::count_if(sent.begin(), sent.end(), [](const LoggedRequest& r) {
            return r.typeName() != "discover";
        });
        EXPECT_EQ(std::size_t(others), c.requests.size());
        // stderrHas already checked the first twin's mac; here the second mac and the table header
        // show that both candidates are printed as a discover table.
        if (QString(c.name) == "ambiguousName") {
            EXPECT_TRUE(r.err.contains("02:4B:53:00:00:09")) << r;
            EXPECT_TRUE(
                r.err.contains(QRegularExpression("NAME +ADDRESS +WORKGROUP +MAC +INTERFACE")))
                << "the candidates as a discover table\n"
                << r;
        }
    }
}

// --verbose shows every datagram sent; a copy sent again says which copy of how many it is.
TEST(CliLab, VerboseMarksEveryCopySentAgain)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab(kDevices);
    ASSERT_TRUE(lab.ok()) << lab.error();
    struct Case
    {
        // Shown by SCOPED_TRACE when a case fails.
        const char* name;
        QStringList args;
        QMap<QString, QString> environment;
        // Index into kDevices, used for the address that replaces "@".
        int device; // in kDevices
        int exitCode;
        // Lines that follow the discovery's, with the "harrier-cli: " prefix removed.
        QStringList sent; // after the discovery's; "@" for "to ADDRESS on eth0"
    };
    // No closing parenthesis: the first copy closes it plainly, and each later copy adds ", again
    // N/7)" first.
    const QString login = "-> login #2 @ (user Administrator, password ***";
    QStringList deafLogins = {login + ")"};
    // Copies 2 to kRequestCopies; with the first line that makes 7 logins, all numbered 2.
    for (int copy = 2; copy <= kRequestCopies; ++copy)
        deafLogins << login + QString(", again %1/%2)").arg(copy).arg(kRequestCopies);
    const Case cases[] = {
        {"everyServerAnswersAtOnce",
         {"get", "NAS-01"},
         kAdmin,
         0,
         0,
         {login + ")", "-> get-config #4 @", "-> logout #6 @"}},
        {"loginNeverAnswered", {"get", "DEAF-05"}, kShortRequest, 4, 4, deafLogins},
    };
    // The discovery's copies are sent whatever the servers do.
    const QStringList discovery = {"-> discover (broadcast)", "-> discover (broadcast, again 2/7)",
                                   "-> discover (broadcast, again 3/7)"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // --verbose writes its lines to stderr, which is where they are read below.
        const CliResult r = lab.run(c.args + kWait + QStringList{"--verbose"}, c.environment);
        EXPECT_EQ(r.exitCode, c.exitCode) << r;
        QStringList sent;
        // Only lines for datagrams sent count; the prefix is removed before they are compared.
        for (const QString& line : outputLines(r.err))
            if (line.startsWith("harrier-cli: -> "))
                sent << line.mid(int(std::strlen("harrier-cli: ")));
        const QString to = "to " + lab.deviceAddress(c.device) + " on eth0";
        // With address A, "-> get-config #4 @" becomes "-> get-config #4 to A on eth0"; the whole
        // sequence must match, discovery lines first.
        EXPECT_EQ(sent, discovery + QStringList(c.sent).replaceInStrings("@", to)) << r;
    }
}

TEST(CliLab, DetailsAsJsonAndText)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab(kDevices);
    ASSERT_TRUE(lab.ok()) << lab.error();

    const CliResult storage = lab.run(QStringList{"details", "NAS-01", "--json"} + kWait);
    ASSERT_EQ(storage.exitCode, 0) << storage;
    // printedObject is empty unless stdout is exactly one JSON object, so extra output fails this
    // comparison as well.
    EXPECT_EQ(printedObject(storage), QJsonObject({{"kind", "storage"},
                                                   {"name", "NAS-01"},
                                                   {"workgroup", "LAB"},
                                                   {"version", "2.010"},
                                                   {"mac", "02:4B:53:00:00:01"},
                                                   {"dhcp", false},
                                                   {"address", lab.deviceAddress(0)},
                                                   {"netmask", "255.255.0.0"},
                                                   {"gateway", "10.70.255.254"}}))
        << storage;

    const CliResult gateway = lab.run(QStringList{"details", "GW-02", "--json"} + kWait);
    ASSERT_EQ(gateway.exitCode, 0) << gateway;
    EXPECT_EQ(printedObject(gateway), QJsonObject({{"kind", "gateway"},
                                                   {"name", "GW-02"},
                                                   {"workgroup", "WORKGROUP"},
                                                   {"version", "1.25"},
                                                   {"wan_mac", "02:4B:53:00:00:02"},
                                                   {"wan_connection_type", "fixed"},
                                                   {"wan_address", lab.deviceAddress(1)},
                                                   {"wan_netmask", "255.255.0.0"},
                                                   {"wan_gateway", "10.70.255.254"},
                                                   {"lan_mac", "02:4B:54:00:00:02"},
                                                   {"lan_connection_type", "fixed"},
                                                   {"lan_address", "192.168.3.1"},
                                                   {"lan_netmask", "255.255.255.0"},
                                                   {"lan_gateway", "0.0.0.0"}}))
        << gateway;

    // Each expected line must appear as a whole line; their order is not checked.
    const CliResult text = lab.run(QStringList{"details", "NAS-01"} + kWait);
    ASSERT_EQ(text.exitCode, 0) << text;
    const QStringList lines = outputLines(text.out);
    for (const QString& line :
         {QString("Server Name: NAS-01"), QString("Workgroup Name: LAB"), QString("Version: 2.010"),
          QString("DHCP: Disabled"), "IP Address: " + lab.deviceAddress(0),
          QString("Subnet Mask: 255.255.0.0"), QString("Gateway: 10.70.255.254")})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << text;

    const CliResult gatewayText = lab.run(QStringList{"details", "GW-02"} + kWait);
    ASSERT_EQ(gatewayText.exitCode, 0) << gatewayText;
    const QStringList rows = outputLines(gatewayText.out);
    // indexOf gives -1 for a missing heading.
    const qsizetype wan = rows.indexOf("WAN Settings");
    const qsizetype lan = rows.indexOf("LAN Settings");
    // Greater than 0 means the heading exists and is not the first row, so wan - 1 below is a
    // valid row.
    ASSERT_GT(wan, 0) << gatewayText;
    EXPECT_GT(lan, wan) << gatewayText;
    // value() returns an empty string for an index out of range, so the comparison needs a real
    // row.
    EXPECT_EQ(rows.value(wan - 1), "") << "an empty row before the heading";
    EXPECT_EQ(rows.value(lan - 1), "") << "an empty row before the heading";
    EXPECT_TRUE(rows.contains("Connection Type: Static")) << gatewayText;
    EXPECT_TRUE(rows.contains("IP Address: 192.168.3.1")) << gatewayText;
}

TEST(CliLab, GetPrintsTheSettingsButNoPassword)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab(kDevices);
    ASSERT_TRUE(lab.ok()) << lab.error();
    // The file ends with a newline, which the program must drop for the login to succeed.
    const QString passwordFile = lab.writeFile("admin", QByteArray(kAdminPassword) + '\n');
    // The simulator's clock starts at 10:30:00 and keeps running, so any time from 10:30 to 10:39
    // is accepted.
    const QRegularExpression clock("^10:3\\d:[0-5]\\d$");

    const CliResult storage =
        lab.run(QStringList{"get", "NAS-01", "--json", "--password-file", passwordFile} + kWait);
    ASSERT_EQ(storage.exitCode, 0) << storage;
    QJsonObject o = printedObject(storage);
    // take() removes "time" after it is checked, so the rest can be compared exactly.
    EXPECT_TRUE(clock.match(o.take("time").toString()).hasMatch()) << storage;
    EXPECT_EQ(o, QJsonObject({{"kind", "storage"},
                              {"mac", "02-4B-53-00-00-01"},
                              {"name", "NAS-01"},
                              {"date", "01/15/2026"},
                              {"dhcp", false},
                              {"address", lab.deviceAddress(0)},
                              {"netmask", "255.255.0.0"},
                              {"gateway", "10.70.255.254"}}))
        << storage;
    ASSERT_TRUE(lab.settle());
    // login #2, get-config #4 and logout #6, and nothing else for that server.
    EXPECT_EQ(lab.requestsFor(kNasMac), kReadSession);

    const CliResult gateway =
        lab.run(QStringList{"get", "GW-02", "--json", "--password-file", passwordFile} + kWait);
    ASSERT_EQ(gateway.exitCode, 0) << gateway;
    o = printedObject(gateway);
    EXPECT_TRUE(clock.match(o.take("time").toString()).hasMatch()) << gateway;
    EXPECT_EQ(o, QJsonObject({{"kind", "gateway"},
                              {"mac", "02-4B-53-00-00-02"},
                              {"name", "GW-02"},
                              {"date", "01/15/2026"},
                              {"wan", "fixed"},
                              {"wan_address", lab.deviceAddress(1)},
                              {"wan_netmask", "255.255.0.0"},
                              {"wan_gateway", "10.70.255.254"},
                              {"pppoe_user", ""},
                              {"pptp_server", "10.9.9.9"},
                              {"pptp_user", "gw-user"},
                              {"lan_address", "192.168.3.1"},
                              {"lan_netmask", "255.255.255.0"},
                              {"lan_gateway", "0.0.0.0"},
                              {"dhcp_server", true},
                              {"dhcp_start", "192.168.3.100"},
                              {"dhcp_end", "192.168.3.199"}}))
        << gateway;

    // The text form takes its password from the environment instead of a file.
    const CliResult text = lab.run(QStringList{"get", "GW-02"} + kWait, kAdmin);
    ASSERT_EQ(text.exitCode, 0) << text;
    EXPECT_TRUE(text.out.contains("GW-02")) << text;
    // Neither output stream of the JSON or text run may show the gateway's PPPoE or PPTP password
    // or the administrator's password.
    for (const CliResult* r : {&gateway, &text})
        for (const char* secret : {"gw-pppoe-secret", "gw-pptp-secret", kAdminPassword})
            EXPECT_FALSE(r->out.contains(secret) || r->err.contains(secret)) << secret;
}

// The administrator's password: one line end dropped, nothing else; the file before the
// environment.
TEST(CliLab, AdministratorPasswordSources)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CliLab lab(kDevices);
    ASSERT_TRUE(lab.ok()) << lab.error();
    struct Case
    {
        const char* name;
        QByteArray file; // "--password-file FILE" with this content, unless null
        bool standardInput;
        const char* environment; // HARRIER_PASSWORD, unless null
        int exitCode;
    };
    // Every file of the unit tests' table, then the other sources.
    std::vector<Case> cases;
    // A file case should succeed only when the unit tests' table reads "kestrel" from it; any
    // other password gets a refused login and exit 1.
    for (const cli_cases::SecretFileCase& file : cli_cases::SecretFileCases())
        cases.push_back(
            {file.name, file.content, false, nullptr, file.password == "kestrel" ? 0 : 1});
    // Sources beyond a password file: standard input, the environment, both a file and the
    // environment, and none at all.
    cases.insert(cases.end(), {
                                  {"standardInput", "kestrel\n", true, nullptr, 0},
                                  {"environment", QByteArray(), false, "kestrel", 0},
                                  {"fileBeforeEnvironment", "kestrel\n", false, "wrong", 0},
                                  {"noPasswordAtAll", QByteArray(), false, nullptr, 1},
                              });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList args = QStringList{"get", "NAS-01"} + kWait;
        QByteArray input;
        // "-" makes the program read the file content from standard input.
        if (c.standardInput) {
            args << "--password-file"
                 << "-";
            input = c.file;
        } else if (!c.file.isNull()) {
            args << "--password-file" << lab.writeFile(c.name, c.file);
        }
        QMap<QString, QString> environment;
        // CliRun removes any inherited HARRIER_PASSWORD, so leaving it unset here really means no
        // password in the environment.
        if (c.environment)
            environment["HARRIER_PASSWORD"] = c.environment;
        const CliResult r = lab.run(args, environment, input);
        EXPECT_EQ(r.exitCode, c.exitCode) << r;
        ASSERT_TRUE(lab.settle());
        // Each failing case, noPasswordAtAll included, expects exactly one login, numbered 2, and
        // nothing after it.
        const std::vector<Request> refused = {{"login", 2}};
        EXPECT_EQ(lab.requestsFor(kNasMac), c.exitCode == 0 ? kReadSession : refused);
    }
}

} // namespace
