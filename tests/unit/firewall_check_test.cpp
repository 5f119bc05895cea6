// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which firewall guards the computer: ufw's settings file and firewalld's name on the system
// bus, both handed in, and the command offered for each.
#include "platform/firewall_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace {

constexpr const char* kNoFile = nullptr;

struct Case
{
    const char* name;
    const char* ufwSettings; // the file's text; kNoFile: there is none
    bool firewalldOnBus;
    bool ufw;
    bool firewalld;
    const char* command;
};

// Test names say which case, not its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// ufw.conf as Debian and Ubuntu ship it, enabled.
constexpr const char* kShippedEnabled = "# /etc/ufw/ufw.conf\n"
                                        "#\n"
                                        "\n"
                                        "# Set to yes to start on boot. If setting this remotely, "
                                        "be sure to add a rule\n"
                                        "# to allow your remote connection before starting ufw. "
                                        "Eg: 'ufw allow 22/tcp'\n"
                                        "ENABLED=yes\n"
                                        "\n"
                                        "LOGLEVEL=low\n";

const std::string kBoth = std::string(kUfwOpenCommand) + "\n" + kFirewalldOpenCommand;

const Case kCases[] = {
    {"nothing", kNoFile, false, false, false, ""},
    {"ufwInstalledButOff", "ENABLED=no\nLOGLEVEL=low\n", false, false, false, ""},
    {"ufwAsShipped", kShippedEnabled, false, true, false, kUfwOpenCommand},
    {"ufwWithSpacesAndComment", "  # ENABLED=no\n\tENABLED = yes   # on at boot\n", false, true,
     false, kUfwOpenCommand},
    {"ufwQuotedAnyCase", "ENABLED=\"YES\"\n", false, true, false, kUfwOpenCommand},
    {"ufwCommentedOut", "#ENABLED=yes\n", false, false, false, ""},
    {"ufwLastAssignmentWins", "ENABLED=yes\nENABLED=no\n", false, false, false, ""},
    {"ufwOtherKeyOnly", "NOT_ENABLED=yes\nENABLED=yesterday\n", false, false, false, ""},
    {"ufwEmptyFile", "", false, false, false, ""},
    {"firewalldOnBus", kNoFile, true, false, true, kFirewalldOpenCommand},
    {"firewalldBesideUfwOff", "ENABLED=no\n", true, false, true, kFirewalldOpenCommand},
    {"both", "ENABLED=yes\n", true, true, true, kBoth.c_str()},
};

class ActiveFirewall : public ::testing::TestWithParam<Case>
{
};

TEST_P(ActiveFirewall, IsFoundFromItsInputs)
{
    const Case& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString settings = dir.filePath("ufw.conf");
    if (c.ufwSettings != kNoFile) {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.ufwSettings);
    }
    std::set<QString> asked;
    const FirewallInputs inputs{settings, [&](const QString& name) {
                                    asked.insert(name);
                                    return c.firewalldOnBus;
                                }};

    const ActiveFirewalls active = FindActiveFirewalls(inputs);

    EXPECT_EQ(active.ufw, c.ufw);
    EXPECT_EQ(active.firewalld, c.firewalld);
    EXPECT_EQ(active.any(), c.ufw || c.firewalld);
    EXPECT_EQ(active.openCommand(), QString::fromLatin1(c.command));
    EXPECT_EQ(asked, std::set<QString>{QStringLiteral("org.fedoraproject.FirewallD1")});
}

INSTANTIATE_TEST_SUITE_P(, ActiveFirewall, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The commands name what the package installs: the ufw profile and the firewalld service.
TEST(OpenCommand, NamesThePackagesDefinitions)
{
    EXPECT_STREQ(kUfwOpenCommand, "sudo ufw allow harrier");
    EXPECT_STREQ(kFirewalldOpenCommand,
                 "sudo firewall-cmd --permanent --add-service=harrier && sudo firewall-cmd "
                 "--reload");
}

// A name nobody holds is not found, whether or not this machine has a system bus; the real
// question returns rather than waits.
TEST(SystemBus, ANameNobodyHoldsIsNotThere)
{
    int argc = 1;
    char name[] = "firewall_check_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    EXPECT_FALSE(NameOnSystemBus(QStringLiteral("org.kestrel.harrier.NobodyHoldsThis")));
    EXPECT_FALSE(FindActiveFirewalls({QStringLiteral("/nonexistent/ufw.conf"), nullptr}).any());
}

} // namespace
