// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A laptop cabled to servers with no DHCP server about: its port is up but has no IPv4 address.
// Discovery and requests leave that port from 0.0.0.0 and the servers' broadcast replies come
// back, so the wizard and harrier-cli list the servers and configure them; the server's web page
// cannot be opened from here, and the row and the double-click say why. Ports that are down or
// have no carrier are not sent on.
#include "lab_segment.h"
#include "sim_files.h"
#include "wizard_session.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Runs `argv` on `host`; its standard output, or nothing when it failed.
bool runOn(const LabSegment& lab, const std::string& host, const QStringList& argv,
           QByteArray* output = nullptr, const QByteArray& input = {},
           const QMap<QString, QString>& environment = {}, int* exitCode = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    const QStringList wrapped = lab.wrap(host, argv);
    process.start(wrapped.first(), wrapped.mid(1));
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (exitCode)
        *exitCode = process.exitCode();
    return process.exitStatus() == QProcess::NormalExit && (exitCode || process.exitCode() == 0);
}

// The wizard's host: eth0 up without an address, a port without carrier (its veth peer down)
// and a port that is down, each with a counter of what left it for port 8097.
constexpr const char* kPorts = R"(table inet harrier_lab_ports {
    counter eth0 {}
    counter nocarrier {}
    counter down {}
    chain output {
        type filter hook output priority 0; policy accept;
        oifname "eth0" udp dport 8097 counter name "eth0"
        oifname "nc0" udp dport 8097 counter name "nocarrier"
        oifname "dn0" udp dport 8097 counter name "down"
    }
}
)";

std::map<std::string, int> portCounters(const LabSegment& lab)
{
    QByteArray listing;
    std::map<std::string, int> counters;
    if (!runOn(lab, "wiz", {"nft", "list", "table", "inet", "harrier_lab_ports"}, &listing))
        return counters;
    const QRegularExpression counter(R"(counter (\w+) \{\s*packets (\d+))");
    for (auto match = counter.globalMatch(QString::fromUtf8(listing)); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        counters[m.captured(1).toStdString()] = m.captured(2).toInt();
    }
    return counters;
}

class NoAddress : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LAB_SKIP_UNLESS_AVAILABLE();
        ASSERT_TRUE(lab.ok()) << lab.error();
        for (const QStringList& command :
             {QStringList{"ip", "addr", "flush", "dev", "eth0"},
              QStringList{"ip", "link", "add", "nc0", "type", "veth", "peer", "name", "nc1"},
              QStringList{"ip", "link", "set", "nc0", "up"},
              QStringList{"ip", "link", "add", "dn0", "type", "veth", "peer", "name", "dn1"},
              QStringList{"ip", "link", "set", "dn1", "up"}})
            ASSERT_TRUE(runOn(lab, "wiz", command)) << command.join(' ').toStdString();
        ASSERT_TRUE(runOn(lab, "wiz", {"nft", "-f", "-"}, nullptr, kPorts));
        QFile devices(dir.filePath("devices.json"));
        ASSERT_TRUE(devices.open(QIODevice::WriteOnly));
        devices.write(deviceFile(lab.extraAddresses("dev")).toUtf8());
        devices.close();
        // Servers answer by broadcast, as the real ones do: a requester at 0.0.0.0 has no
        // address to be answered at.
        sim = std::make_unique<LabProcess>(lab, "dev", HARRIER_SIM_PATH,
                                           QStringList{"--file", devices.fileName(), "--state-file",
                                                       state(), "--log", dir.filePath("sim.log"),
                                                       "--reply-to", "broadcast"});
        ASSERT_TRUE(sim->waitForLine(kSimReady, kWaitMs)) << sim->errorOutput().toStdString();
    }

    QString state() const { return dir.filePath("state.json"); }

    LabSegment lab{{{"wiz"}, {"dev", {0}, true, 3}}};
    QTemporaryDir dir;
    std::unique_ptr<LabProcess> sim;
};

TEST_F(NoAddress, TheWizardListsAndConfiguresAndSaysWhyThePageIsOutOfReach)
{
    WizardSession wizard(lab, {"--request-wait-ms", "3000", "--reply-wait-ms", "20000"});
    ASSERT_TRUE(wizard.ready()) << wizard.errors().toStdString();
    const QJsonArray rows = wizard.waitRows(3);
    ASSERT_EQ(rows.size(), 3) << "servers listed through a port without an address";
    int row = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].toArray()[0].toString() == "NAS-01")
            row = i;
    ASSERT_GE(row, 0);
    const QString why = "This computer has no IPv4 address on eth0";
    EXPECT_TRUE(wizard.toolTip(row).startsWith(why)) << wizard.toolTip(row).toStdString();
    wizard.click(row);
    wizard.doubleClick(row);
    EXPECT_TRUE(wizard.waitBox(why)) << wizard.boxes().join('\n').toStdString();

    wizard.login("kestrel");
    ASSERT_EQ(wizard.waitDialog(kStorageTemplate), kStorageTemplate);
    wizard.set(kServerName, "CABLED-01");
    wizard.answer("yes");
    wizard.press(kOk);
    EXPECT_TRUE(wizard.waitBox("Restart the server now?"));
    ASSERT_TRUE(
        waitFor([&] { return deviceState(state(), "02-4B-53-00-00-01")["name"] == "CABLED-01"; }));
    EXPECT_TRUE(wizard.quit());

    const std::map<std::string, int> sent = portCounters(lab);
    std::printf("datagrams to port 8097 by port: eth0 (no address) %d, no carrier %d, down %d\n",
                sent.count("eth0") ? sent.at("eth0") : -1,
                sent.count("nocarrier") ? sent.at("nocarrier") : -1,
                sent.count("down") ? sent.at("down") : -1);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_GE(sent.at("eth0"), 4) << "discovery, login, read and write left by eth0";
    EXPECT_EQ(sent.at("nocarrier"), 0);
    EXPECT_EQ(sent.at("down"), 0);
}

TEST_F(NoAddress, HarrierCliDiscoversSetsAndApplies)
{
    QByteArray out;
    int code = -1;
    ASSERT_TRUE(runOn(lab, "wiz", {HARRIER_CLI_PATH, "discover", "--json", "--wait", "2"}, &out, {},
                      {}, &code));
    EXPECT_EQ(code, 0) << out.toStdString();
    const QList<QByteArray> lines = out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3) << out.toStdString();
    for (const QByteArray& line : lines) {
        const QJsonObject server = QJsonDocument::fromJson(line).object();
        EXPECT_EQ(server["reachable"], false) << line.toStdString();
        EXPECT_TRUE(server["note"].toString().contains("no IPv4 address on eth0"))
            << line.toStdString();
    }

    const QMap<QString, QString> password{{"HARRIER_PASSWORD", "kestrel"}};
    ASSERT_TRUE(runOn(lab, "wiz",
                      {HARRIER_CLI_PATH, "set", "02-4B-53-00-00-01", "--name", "SET-01",
                       "--restart", "no", "--wait", "2"},
                      &out, {}, password, &code));
    EXPECT_EQ(code, 0) << out.toStdString();
    // The simulator saves its state just after it has answered.
    EXPECT_TRUE(waitFor(
        [&] { return deviceState(state(), "02-4B-53-00-00-01")["name"].toString() == "SET-01"; }));

    const QByteArray document = "- mac: 02-4B-53-00-00-02\n  name: APPLIED-02\n";
    ASSERT_TRUE(runOn(lab, "wiz",
                      {HARRIER_CLI_PATH, "apply", "-", "--restart", "no", "--wait", "2"}, &out,
                      document, password, &code));
    EXPECT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(waitFor([&] {
        return deviceState(state(), "02-4B-53-00-00-02")["name"].toString() == "APPLIED-02";
    }));
}

} // namespace
