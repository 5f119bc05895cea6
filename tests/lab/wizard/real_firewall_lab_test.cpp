// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ufw and firewalld themselves on the wizard's host, each with settings of its own in the test's
// folder and our profile or service where the package puts it (firewall_host.sh). With incoming
// traffic denied the list stays empty, and the hint names the firewall it finds in the real
// ufw.conf or on the host's system bus. The command it gives, the one in the help pages, lets
// the servers' replies in. This machine's own ruleset is the same all along.
#include "lab_segment.h"
#include "sim_files.h"
#include "wizard_session.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// Longer than a second, so the test depends on no shorter time.
constexpr int kHintMs = 2000;
// Either firewall is Python and takes seconds to start or to load its rules on a busy machine.
constexpr int kFirewallMs = 30000;
constexpr int kServers = 3;

// What this machine's own netfilter holds; the lab must leave it alone.
QString rootRuleset()
{
    QProcess nft;
    nft.start("nft", {"list", "ruleset"});
    if (!nft.waitForFinished(kWaitMs) || nft.exitCode() != 0)
        return "nft failed: " + QString::fromLocal8Bit(nft.readAllStandardError());
    return QString::fromUtf8(nft.readAllStandardOutput());
}

// The wizard's host with the firewalls' settings in a folder of its own; firewalld and its
// system bus, once started, end with it.
class FirewallHost
{
public:
    FirewallHost(const LabSegment& lab, std::string host) : m_lab(lab), m_host(std::move(host)) {}

    bool prepare(QString* error)
    {
        QProcess script;
        script.start(FIREWALL_HOST_PATH,
                     {"prepare", m_root.path(), HARRIER_UFW_PROFILE, HARRIER_FIREWALLD_SERVICE});
        const bool done = script.waitForFinished(kWaitMs);
        *error = QString::fromLocal8Bit(script.readAllStandardError());
        return m_root.isValid() && done && script.exitStatus() == QProcess::NormalExit &&
               script.exitCode() == 0;
    }

    // Runs a program on the host with these settings when given as its last arguments.
    QStringList through() const { return {FIREWALL_HOST_PATH, "run", m_root.path()}; }

    // `sh -c shell` on the host; its exit code (-1 when it did not end), with its output.
    int run(const QString& shell, QString* output)
    {
        LabProcess sh(m_lab, m_host, through().first(),
                      through().mid(1) + QStringList{"sh", "-c", shell});
        int code = -1;
        const bool ended = sh.finish(kFirewallMs, &code);
        *output = shell + ":\n" + sh.lines().join('\n') + '\n' + sh.errorOutput();
        return ended ? code : -1;
    }

    // A system bus of the host's own, then firewalld on it, until it says it runs.
    bool startFirewalld(QString* error)
    {
        m_bus = start({"dbus-daemon", "--config-file=" + m_root.filePath("system-bus.conf"),
                       "--nofork", "--print-address"});
        if (!m_bus->waitForLine(LabProcess::StartsWith("unix:"), kWaitMs)) {
            *error = "dbus-daemon: " + m_bus->errorOutput();
            return false;
        }
        m_firewalld = start({"firewalld", "--nofork", "--nopid", "--log-target", "console"});
        const bool running =
            waitFor([&] { return run("firewall-cmd --state", error) == 0; }, kFirewallMs);
        if (!running)
            *error += "\nfirewalld: " + m_firewalld->errorOutput();
        return running;
    }

private:
    std::unique_ptr<LabProcess> start(const QStringList& argv)
    {
        return std::make_unique<LabProcess>(m_lab, m_host, through().first(),
                                            through().mid(1) + argv);
    }

    const LabSegment& m_lab;
    const std::string m_host;
    QTemporaryDir m_root;
    // Ended in reverse order, firewalld before its bus.
    std::unique_ptr<LabProcess> m_bus;
    std::unique_ptr<LabProcess> m_firewalld;
};

struct Case
{
    const char* name;
    const char* program;
    // How an administrator turns it on with incoming traffic denied; empty: start firewalld,
    // whose default zone denies it.
    const char* turnOn;
    // What the hint says to run, as the help pages do.
    const char* command;
};

// Test names say which case, not its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case kCases[] = {
    {"ufw", "ufw", "ufw default deny incoming && ufw --force enable", "sudo ufw allow harrier"},
    {"firewalld", "firewalld", "",
     "sudo firewall-cmd --permanent --add-service=harrier && sudo firewall-cmd --reload"},
};

class RealFirewallLab : public ::testing::TestWithParam<Case>
{
};

TEST_P(RealFirewallLab, TheHintsCommandLetsTheRepliesIn)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const Case& c = GetParam();
    if (QStandardPaths::findExecutable(c.program).isEmpty())
        SKIP_OR_FAIL(std::string(c.program) + " is not installed (scripts/install-deps.sh test)");
    const QString machineRuleset = rootRuleset();
    {
        LabSegment lab({{"wiz"}, {"dev", {0}, true, kServers}});
        ASSERT_TRUE(lab.ok()) << lab.error();
        FirewallHost host(lab, "wiz");
        QString output;
        ASSERT_TRUE(host.prepare(&output)) << output.toStdString();
        if (*c.turnOn)
            ASSERT_EQ(host.run(c.turnOn, &output), 0) << output.toStdString();
        else
            ASSERT_TRUE(host.startFirewalld(&output)) << output.toStdString();

        QTemporaryDir dir;
        // As the real servers do: no connection of the wizard's matches these replies.
        LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                       {"--file", writeDeviceFile(dir, lab), "--reply-to", "broadcast"});
        ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs)) << sim.errorOutput().toStdString();
        // The firewall is found as on any computer: no settings file or bus is handed in.
        WizardSession wizard(lab, {"--firewall-hint-ms", QString::number(kHintMs)}, host.through());
        ASSERT_TRUE(wizard.ready()) << wizard.errors().toStdString();

        EXPECT_EQ(wizard.waitRows(kServers, 2 * kHintMs).size(), 0);
        ASSERT_TRUE(wizard.waitBox(c.command)) << wizard.boxes().join('\n').toStdString();
        // Only the firewall that runs is named.
        const QStringList boxes = wizard.boxes();
        ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
        EXPECT_TRUE(boxes[0].endsWith(QString("To let them in, run:\n") + c.command))
            << boxes[0].toStdString();
        EXPECT_EQ(rootRuleset(), machineRuleset) << "the firewall reached this machine's rules";

        // The test is root already.
        const QString command = QString(c.command).remove("sudo ");
        ASSERT_EQ(host.run(command, &output), 0) << output.toStdString();
        wizard.button(kRefresh);
        if (wizard.waitRows(kServers).size() != kServers) {
            host.run("nft list ruleset", &output);
            ADD_FAILURE() << "not every server listed; the host's rules:\n" << output.toStdString();
        }
        EXPECT_EQ(rootRuleset(), machineRuleset) << "the firewall reached this machine's rules";
        EXPECT_TRUE(wizard.quit());
    }
    EXPECT_EQ(rootRuleset(), machineRuleset);
}

INSTANTIATE_TEST_SUITE_P(, RealFirewallLab, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
