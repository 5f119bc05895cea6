// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The firewall hint on a real segment. nftables on the wizard's host lets in what answers its
// own connections and drops the rest of UDP 8097, as ufw and firewalld do: the servers'
// broadcast replies answer no connection, so none arrives. With ufw played as enabled the
// wizard then says so once, and not again after Refresh. Without the rule the rows come and
// nothing is said.
#include "lab_segment.h"
#include "sim_files.h"
#include "wizard_session.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Longer than a second, so the test depends on no shorter time.
constexpr int kHintMs = 2000;
const QString kUfwCommand = QStringLiteral("sudo ufw allow harrier");

// A table of this test's own in the wizard's namespace; it goes with the namespace.
constexpr const char* kStatefulFirewall = R"(table inet harrier_lab_firewall {
    chain input {
        type filter hook input priority filter; policy accept;
        ct state established,related accept
        udp dport 8097 drop
    }
}
)";

bool loadFirewall(const LabSegment& lab, const std::string& host, QString* error)
{
    const QStringList argv = lab.wrap(host, {"nft", "-f", "-"});
    QProcess nft;
    nft.start(argv.first(), argv.mid(1));
    nft.write(kStatefulFirewall);
    nft.closeWriteChannel();
    const bool done = nft.waitForFinished(kWaitMs);
    *error = QString::fromUtf8(nft.readAllStandardError());
    return done && nft.exitStatus() == QProcess::NormalExit && nft.exitCode() == 0;
}

// How many of the simulator's log lines are `event` for a discovery.
int discoveryEvents(const QString& log, const QString& event)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        count += o["event"].toString() == event && o["typeName"].toString() == "discover";
    }
    return count;
}

struct Case
{
    const char* name;
    bool dropReplies;
    int rows;
    int hints;
};

// Test names say which case, not its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case kCases[] = {
    {"repliesDroppedToldOnce", true, 0, 1},
    {"repliesLetInNothingSaid", false, 3, 0},
};

class FirewallHintLab : public ::testing::TestWithParam<Case>
{
};

TEST_P(FirewallHintLab, SaysOnceWhatTheFirewallDrops)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const Case& c = GetParam();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 3}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    if (c.dropReplies) {
        QString error;
        ASSERT_TRUE(loadFirewall(lab, "wiz", &error)) << error.toStdString();
    }
    QTemporaryDir dir;
    const QString log = dir.filePath("sim.log");
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--file", writeDeviceFile(dir, lab), "--log", log});
    ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs)) << sim.errorOutput().toStdString();
    // ufw as an administrator leaves it: enabled, with its comments.
    const QString ufwConf = dir.filePath("ufw.conf");
    QFile settings(ufwConf);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("# Set to yes to start on boot.\nENABLED=yes\n\nLOGLEVEL=low\n");
    settings.close();

    WizardSession wizard(lab, {"--ufw-conf", ufwConf, "--firewalld-on-bus", "no",
                               "--firewall-hint-ms", QString::number(kHintMs)});
    ASSERT_TRUE(wizard.ready()) << wizard.errors().toStdString();

    // The first discovery, then Refresh: each runs past the hint's time.
    for (int discovery = 1; discovery <= 2; ++discovery) {
        if (discovery == 2)
            wizard.button(kRefresh);
        const QJsonArray rows = wizard.waitRows(3, c.rows > 0 ? kWaitMs : 2 * kHintMs);
        EXPECT_EQ(rows.size(), c.rows) << "discovery " << discovery;
        if (discovery == 1 && c.hints > 0) {
            EXPECT_TRUE(wizard.waitBox(kUfwCommand));
        }
        QTest::qWait(2 * kHintMs);
        const QStringList boxes = wizard.boxes();
        ASSERT_EQ(boxes.size(), c.hints)
            << "discovery " << discovery << ": " << boxes.join('\n').toStdString();
        for (const QString& box : boxes) {
            EXPECT_TRUE(box.endsWith("UDP port 8097. To let them in, run:\n" + kUfwCommand))
                << box.toStdString();
        }
    }

    // Every request reached the server and was answered: only the answers were kept out.
    // Each discovery asks three times when no copy finds a server it had not heard before.
    constexpr int kCopies = 3;
    ASSERT_TRUE(waitFor([&] { return discoveryEvents(log, "request") == 2 * kCopies; }));
    EXPECT_EQ(discoveryEvents(log, "reply"), 2 * kCopies * 3);
    EXPECT_TRUE(wizard.quit());
}

INSTANTIATE_TEST_SUITE_P(, FirewallHintLab, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
