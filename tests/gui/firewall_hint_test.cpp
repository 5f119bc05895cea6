// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint about a firewall after a silent discovery, on a short wait: told once per run when
// no reply came and a firewall is active, never when a reply came or no firewall guards the
// computer.
#include "platform/firewall_check.h"
#include "ui/firewall_hint.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

constexpr int kSilenceMs = 200;

enum class Firewall { None, Ufw, Firewalld };

enum class Step {
    Start, // Refresh, or the window's first discovery
    Reply,
    End,     // the window closes
    Silence, // time passes: the wait and more
};

struct Expect
{
    Step step;
    int shownAfter;
};

struct Case
{
    const char* name;
    Firewall firewall;
    std::vector<Expect> steps;
    int looks; // how often the firewall was looked for
};

// Test names say which case, not its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const QString kUfwText =
    QStringLiteral("No server has answered. A firewall on this computer may be blocking the "
                   "servers' replies on UDP port 8097. To let them in, run:\n"
                   "sudo ufw allow harrier");

const Case kCases[] = {
    {"silenceBehindUfwIsToldOnce",
     Firewall::Ufw,
     {{Step::Start, 0}, {Step::Silence, 1}, {Step::Start, 1}, {Step::Silence, 1}},
     1},
    {"silenceBehindFirewalldIsToldOnce",
     Firewall::Firewalld,
     {{Step::Start, 0}, {Step::Silence, 1}, {Step::Start, 1}, {Step::Silence, 1}},
     1},
    {"aReplyKeepsItQuiet",
     Firewall::Ufw,
     {{Step::Start, 0}, {Step::Reply, 0}, {Step::Silence, 0}},
     0},
    {"aSilentRefreshAfterAnAnsweredOne",
     Firewall::Ufw,
     {{Step::Start, 0}, {Step::Reply, 0}, {Step::Silence, 0}, {Step::Start, 0}, {Step::Silence, 1}},
     1},
    {"noFirewallNoHint",
     Firewall::None,
     {{Step::Start, 0}, {Step::Silence, 0}, {Step::Start, 0}, {Step::Silence, 0}},
     2},
    {"aClosedWindowSaysNothing",
     Firewall::Ufw,
     {{Step::Start, 0}, {Step::End, 0}, {Step::Silence, 0}},
     0},
    {"nothingBeforeADiscovery", Firewall::Ufw, {{Step::Silence, 0}}, 0},
};

class FirewallHintCase : public ::testing::TestWithParam<Case>
{
};

TEST_P(FirewallHintCase, IsToldOnlyAfterSilenceBehindAFirewall)
{
    const Case& c = GetParam();
    std::vector<QString> shown;
    FirewallHint hint([&](const QString& text) { shown.push_back(text); });
    hint.SetSilenceMs(kSilenceMs);
    // ufw is played by a settings file of its own, firewalld by the answer about its name.
    QTemporaryDir dir;
    const QString settings = dir.filePath("ufw.conf");
    if (c.firewall == Firewall::Ufw) {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ENABLED=yes\n");
    }
    int looks = 0;
    hint.SetInputs({settings, [&](const QString&) {
                        ++looks;
                        return c.firewall == Firewall::Firewalld;
                    }});

    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Expect& e = c.steps[i];
        switch (e.step) {
        case Step::Start:
            hint.discoveryStarted();
            break;
        case Step::Reply:
            hint.replyArrived();
            break;
        case Step::End:
            hint.discoveryEnded();
            break;
        case Step::Silence:
            // A hint that is due may come late on a busy machine, never early; the count
            // below tells whether it came.
            static_cast<void>(
                QTest::qWaitFor([&] { return int(shown.size()) >= e.shownAfter; }, 5000));
            QTest::qWait(3 * kSilenceMs);
            break;
        }
        EXPECT_EQ(int(shown.size()), e.shownAfter) << "after step " << i;
    }
    EXPECT_EQ(looks, c.looks);
    EXPECT_EQ(hint.shown(), !shown.empty());
    if (!shown.empty()) {
        EXPECT_EQ(shown.front(), c.firewall == Firewall::Ufw
                                     ? kUfwText
                                     : kUfwText.section('\n', 0, 0) + '\n' +
                                           QString::fromLatin1(kFirewalldOpenCommand));
    }
}

INSTANTIATE_TEST_SUITE_P(, FirewallHintCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
