// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desired-state document of harrier-cli apply: every key of both models, a backup made by
// `get --json` that changes nothing when applied back, and bad documents named by line, entry
// and key.
#include "cli/apply_compare.h"
#include "cli/apply_document.h"
#include "cli/cli_output.h"
#include "cli/settings_edit.h"
#include "core/settings.h"
#include "platform/wire_code_page.h"
#include "protocol/message.h"

#include <QDateTime>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Dereferences the result of Open without a check. The tests therefore need the CP1252 page to be
// available.
WireCodePage latinPage()
{
    return *WireCodePage::Open("CP1252");
}

// Paths in the document are resolved against /srv/site when relative. For example, "secrets/nas"
// becomes "/srv/site/secrets/nas", while "/etc/harrier/pppoe" stays as written.
ApplyDocument read(const std::string& text)
{
    return ReadApplyDocument(text, QStringLiteral("/srv/site"), latinPage());
}

// The storage fixture's clock reads 01/15/2026 10:30:00, which is 30 seconds before kNow.
StorageSettings storage(std::uint8_t mode)
{
    StorageSettings s;
    s.system = {"NAS-01", "01", "15", "2026", "10", "30", "00"};
    s.ipMode = mode;
    s.ipAddress = 0x0A460101;
    s.subnetMask = 0xFFFF0000;
    s.gateway = 0x0A46FFFE;
    return s;
}

// The gateway fixture sets every address field, with lanGateway left at 0. It uses the same clock
// as the storage fixture.
GatewaySettings gateway(std::uint8_t wanMode)
{
    GatewaySettings g;
    g.system = {"GW-02", "01", "15", "2026", "10", "30", "00"};
    g.wanMode = wanMode;
    g.dhcpServerEnabled = DHCPD_ON;
    g.wanAddress = 0x0A460102;
    g.wanNetmask = 0xFFFF0000;
    g.wanGateway = 0x0A46FFFE;
    g.pptpServer = 0x0A000001;
    g.lanAddress = 0xC0A80301;
    g.lanNetmask = 0xFFFFFF00;
    g.lanGateway = 0;
    g.dhcpStart = 0xC0A80364;
    g.dhcpEnd = 0xC0A803C8;
    g.pppoeUser = "isp-user";
    g.pptpUser = "vpn-user";
    return g;
}

// What `get --json` prints for a server, as one line.
template <typename Settings> std::string backupLine(const Settings& settings, const char* mac)
{
    QJsonObject object = SettingsJson(settings, latinPage());
    object[QStringLiteral("mac")] = QString::fromLatin1(mac);
    return JsonLine(object).toStdString();
}

// A fixed "now" keeps clock comparisons reproducible. The fixtures' 10:30:00 is within a minute of
// it, and the Plans router's 09:30:00 is not.
const QDateTime kNow(QDate(2026, 1, 15), QTime(10, 30, 30));

// Wraps the settings in AnySettings so one helper plans for either model, always against kNow.
template <typename Settings>
ServerPlan planFor(const Settings& read, const ApplyEntry& entry, const CliSecrets& secrets = {})
{
    return PlanServer(AnySettings(read), entry, secrets, latinPage(), kNow);
}

// A backup taken by `get --json`, applied back, writes nothing: not the clock it recorded, not
// the address a DHCP server was given.
TEST(ApplyDocument, ABackupAppliedBackChangesNothing)
{
    const std::string lines = backupLine(storage(MODE_FIXED), "02-4B-53-00-00-01") +
                              backupLine(storage(MODE_DHCP), "02-4B-53-00-00-03") +
                              backupLine(gateway(MODE_FIXED), "02:4B:53:00:00:02") +
                              backupLine(gateway(MODE_PPPOE), "02-4B-53-00-00-04") +
                              backupLine(gateway(MODE_PPTP), "02-4B-53-00-00-05");
    const ApplyDocument document = read(lines);
    ASSERT_TRUE(document.error.isEmpty()) << document.error.toStdString();
    ASSERT_EQ(document.entries.size(), 5u);
    EXPECT_EQ(document.entries[2].line, 3);
    EXPECT_EQ(MacText(document.entries[2].mac), "02-4B-53-00-00-02");
    EXPECT_EQ(document.entries[1].kind, ServerKind::Storage);
    EXPECT_EQ(document.entries[3].kind, ServerKind::Gateway);

    // Each entry is planned against the very settings that produced it. Any difference found would
    // come from the JSON round trip itself.
    const ServerPlan plans[] = {planFor(storage(MODE_FIXED), document.entries[0]),
                                planFor(storage(MODE_DHCP), document.entries[1]),
                                planFor(gateway(MODE_FIXED), document.entries[2]),
                                planFor(gateway(MODE_PPPOE), document.entries[3]),
                                planFor(gateway(MODE_PPTP), document.entries[4])};
    // Each change is reported as a failure with its text. The backup's clock is within a minute of
    // kNow, so withClock must stay false.
    for (const ServerPlan& plan : plans) {
        EXPECT_TRUE(plan.refusal.isEmpty()) << plan.refusal.toStdString();
        for (const FieldChange& change : plan.changes)
            ADD_FAILURE() << ChangeText(change).toStdString();
        EXPECT_FALSE(plan.withClock);
    }
}

// One apply entry planned against one read server.
struct PlanCase
{
    const char* name;
    const char* entry;       // YAML of one entry
    bool gateway;            // the server read: the gateway on PPPoE, else the storage server
    const char* pppoeSecret; // from pppoe_password_file, nullptr for none
    const char* refusal;     // how the refusal starts; "" for none
    const char* changes;     // "field: before -> after" joined by "; "
    // Expected plan.withClock.
    bool withClock;
    // Expected plan.needsRestartAnswer.
    bool restartAnswer;
};

void PrintTo(const PlanCase& c, std::ostream* out)
{
    *out << c.name;
}

class Plans : public ::testing::TestWithParam<PlanCase>
{
};

// What apply would write: only fields that differ, the clock only when it is off by more than
// a minute, passwords never shown, the model checked first, refusals named by document key.
TEST_P(Plans, WriteOnlyWhatDiffers)
{
    const PlanCase& c = GetParam();
    const ApplyDocument document = read(c.entry);
    ASSERT_TRUE(document.error.isEmpty()) << document.error.toStdString();
    CliSecrets secrets;
    if (c.pppoeSecret)
        secrets.pppoePassword = c.pppoeSecret;
    // The router reads as PPPoE with password "old-secret". A secret of "new-secret" is then a
    // change, and "old-secret" is none.
    GatewaySettings router = gateway(MODE_PPPOE);
    router.pppoePassword = "old-secret";
    router.system.hour = "09"; // an hour and a half behind
    // Storage cases always plan against the fixed-address storage fixture and ignore pppoeSecret.
    const ServerPlan plan = c.gateway ? planFor(router, document.entries[0], secrets)
                                      : planFor(storage(MODE_FIXED), document.entries[0]);
    // An empty refusal string means the plan must carry no refusal. Otherwise only the start of
    // the refusal is compared.
    if (*c.refusal) {
        EXPECT_TRUE(plan.refusal.startsWith(QLatin1String(c.refusal)))
            << plan.refusal.toStdString();
    } else {
        EXPECT_TRUE(plan.refusal.isEmpty()) << plan.refusal.toStdString();
    }
    QStringList changes;
    for (const FieldChange& change : plan.changes)
        changes << ChangeText(change);
    // Changes are compared as one joined string, so their order in the plan matters as well as
    // their text.
    EXPECT_EQ(changes.join(QStringLiteral("; ")).toStdString(), c.changes);
    EXPECT_EQ(plan.withClock, c.withClock);
    EXPECT_EQ(plan.needsRestartAnswer, c.restartAnswer);
}

// The name and dhcp changes expect a restart answer; the clock, dhcp_server and password cases
// expect none. Per its values, a dhcp_server change alone expects withClock true with no
// sync_clock key. A refusal expects no changes at all.
INSTANTIATE_TEST_SUITE_P(
    ApplyDocument, Plans,
    ::testing::Values(
        PlanCase{"sameName", "mac: 02-4B-53-00-00-01\nname: NAS-01\n", false, nullptr, "", "",
                 false, false},
        PlanCase{"newName", "mac: 02-4B-53-00-00-01\nname: NAS-NEW\n", false, nullptr, "",
                 "name: NAS-01 -> NAS-NEW", false, true},
        PlanCase{"toDhcp", "mac: 02-4B-53-00-00-01\ndhcp: true\n", false, nullptr, "",
                 "dhcp: false -> true", false, true},
        PlanCase{"clockWithinAMinute", "mac: 02-4B-53-00-00-01\nsync_clock: true\n", false, nullptr,
                 "", "", false, false},
        PlanCase{"clockOff", "mac: 02-4B-53-00-00-02\nsync_clock: true\n", true, nullptr, "",
                 "clock: 01/15/2026 09:30:00 -> 01/15/2026 10:30:30", true, false},
        PlanCase{"passwordNeverShown", "mac: 02-4B-53-00-00-02\npppoe_password_file: f\n", true,
                 "new-secret", "", "pppoe_password: *** -> ***", false, true},
        PlanCase{"samePassword", "mac: 02-4B-53-00-00-02\npppoe_password_file: f\n", true,
                 "old-secret", "", "", false, false},
        PlanCase{"dhcpServerOnlyCarriesTheClock", "mac: 02-4B-53-00-00-02\ndhcp_server: false\n",
                 true, nullptr, "", "dhcp_server: true -> false", true, false},
        PlanCase{"wrongModel", "mac: 02-4B-53-00-00-01\nkind: gateway\nname: X\n", false, nullptr,
                 "kind: the document says gateway; this is a storage server", "", false, false},
        PlanCase{"ruleBrokenNamesTheKey", "mac: 02-4B-53-00-00-01\naddress: 0.0.0.0\n", false,
                 nullptr, "address: ", "", false, false},
        PlanCase{"gatewayRuleNamesItsKey",
                 "mac: 02-4B-53-00-00-02\nwan: pptp\npptp_server: 0.0.0.0\n", true, nullptr,
                 "pptp_server: ", "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every key of both models reaches the option it stands for.
TEST(ApplyDocument, EveryKeyOfBothModels)
{
    const ApplyDocument document = read(R"(
- mac: 02-4B-53-00-00-01
  kind: storage
  name: NAS-NEW
  address: 10.70.9.9
  netmask: 255.255.255.0
  gateway: 10.70.9.254
  sync_clock: true
  restart: yes
  password_file: secrets/nas
- mac: 02-4B-53-00-00-02
  name: GW-NEW
  wan: pptp
  wan_address: 10.9.9.9
  pppoe_user: someone
  pppoe_password_file: /etc/harrier/pppoe
  pptp_server: 10.0.0.2
  pptp_user: vpn
  pptp_password_file: pptp
  lan_address: 192.168.7.1
  lan_netmask: 255.255.255.0
  lan_gateway: 192.168.7.254
  dhcp_server: false
  dhcp_start: 192.168.7.100
  dhcp_end: 192.168.7.200
)");
    ASSERT_TRUE(document.error.isEmpty()) << document.error.toStdString();
    ASSERT_EQ(document.entries.size(), 2u);
    const ApplyEntry& nas = document.entries[0];
    EXPECT_EQ(nas.line, 2);
    EXPECT_EQ(nas.kind, ServerKind::Storage);
    EXPECT_EQ(nas.settings.name, QStringLiteral("NAS-NEW"));
    EXPECT_EQ(nas.settings.ip, 0x0A460909u);
    EXPECT_EQ(nas.settings.netmask, 0xFFFFFF00u);
    EXPECT_EQ(nas.settings.gateway, 0x0A4609FEu);
    EXPECT_FALSE(nas.settings.dhcp);
    EXPECT_TRUE(nas.settings.syncClock);
    EXPECT_EQ(nas.settings.restart, RestartChoice::Yes);
    EXPECT_TRUE(nas.restartGiven);
    EXPECT_EQ(nas.settings.passwordFile, QStringLiteral("/srv/site/secrets/nas"));

    const ApplyEntry& gw = document.entries[1];
    EXPECT_EQ(gw.line, 11);
    EXPECT_EQ(gw.kind, ServerKind::Gateway) << "told by its keys";
    EXPECT_EQ(gw.settings.wan, MODE_PPTP);
    EXPECT_FALSE(gw.settings.ip) << "a WAN address is written only with wan: fixed";
    EXPECT_EQ(gw.settings.pppoeUser, QStringLiteral("someone"));
    EXPECT_EQ(gw.settings.pppoePasswordFile, QStringLiteral("/etc/harrier/pppoe"));
    EXPECT_EQ(gw.settings.pptpServer, 0x0A000002u);
    EXPECT_EQ(gw.settings.pptpUser, QStringLiteral("vpn"));
    EXPECT_EQ(gw.settings.pptpPasswordFile, QStringLiteral("/srv/site/pptp"));
    EXPECT_EQ(gw.settings.lanIp, 0xC0A80701u);
    EXPECT_EQ(gw.settings.lanNetmask, 0xFFFFFF00u);
    EXPECT_EQ(gw.settings.lanGateway, 0xC0A807FEu);
    EXPECT_EQ(gw.settings.dhcpServer, DHCPD_OFF);
    EXPECT_EQ(gw.settings.dhcpStart, 0xC0A80764u);
    EXPECT_EQ(gw.settings.dhcpEnd, 0xC0A807C8u);
    // The entry gives no restart key, so restart falls to No and restartGiven stays false.
    EXPECT_EQ(gw.settings.restart, RestartChoice::No);
    EXPECT_FALSE(gw.restartGiven);
}

// A document that must be refused, with the three substrings the error has to contain.
struct BadDocument
{
    const char* name;
    const char* text;
    // The message must name these, in this order.
    const char* line;
    const char* key;
    const char* says;
};

void PrintTo(const BadDocument& c, std::ostream* out)
{
    *out << c.name;
}

class BadDocuments : public ::testing::TestWithParam<BadDocument>
{
};

// Each search starts where the previous match began, which enforces the order line, then key, then
// text. An empty key or line matches at the search's start, so such cases check only what follows.
TEST_P(BadDocuments, AreRefusedNamingLineEntryAndKey)
{
    const BadDocument& bad = GetParam();
    const ApplyDocument document = read(bad.text);
    // A single bad entry rejects the whole document: no entries are returned at all.
    EXPECT_TRUE(document.entries.empty());
    const std::string error = document.error.toStdString();
    const auto lineAt = error.find(bad.line);
    ASSERT_NE(lineAt, std::string::npos) << error;
    const auto keyAt = error.find(bad.key, lineAt);
    ASSERT_NE(keyAt, std::string::npos) << error;
    EXPECT_NE(error.find(bad.says, keyAt), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    ApplyDocument, BadDocuments,
    ::testing::Values(
        BadDocument{"inlinePassword", "- mac: 02-4B-53-00-00-01\n  name: A\n  password: hunter2\n",
                    "line 3: entry 1 (02-4B-53-00-00-01)", "password", "never go in the document"},
        BadDocument{"inlinePppoePassword",
                    "- mac: 02-4B-53-00-00-01\n- mac: 02-4B-53-00-00-02\n"
                    "  pppoe_password: x\n",
                    "line 3: entry 2 (02-4B-53-00-00-02)", "pppoe_password", "pppoe_password_file"},
        BadDocument{"unknownKey", "- mac: 02-4B-53-00-00-01\n  hostname: A\n", "line 2: entry 1",
                    "hostname", "unknown key"},
        BadDocument{"noMac", "- name: A\n", "line 1: entry 1", "mac", "is required"},
        BadDocument{"badMac", "- mac: 02-4B-53-00-00\n", "line 1: entry 1", "mac", "six hex"},
        BadDocument{"badAddress", "- mac: 02-4B-53-00-00-01\n  address: 10.70.1.300\n",
                    "line 2: entry 1", "address", "dotted address"},
        BadDocument{"listForAddress", "- mac: 02-4B-53-00-00-01\n  address: [10, 70]\n",
                    "line 2: entry 1", "address", "single value"},
        BadDocument{"wordForBool", "- mac: 02-4B-53-00-00-01\n  dhcp: maybe\n", "line 2: entry 1",
                    "dhcp", "true or false"},
        BadDocument{"nameTooLong", "- mac: 02-4B-53-00-00-01\n  name: FIFTEEN-LETTERS\n",
                    "line 2: entry 1", "name", "at most 14 bytes"},
        BadDocument{"twoEntriesOneMac",
                    "- mac: 02-4B-53-00-00-01\n- mac: 02:4b:53:00:00:01\n  name: B\n",
                    "line 2: entry 2", "mac", "earlier entry"},
        BadDocument{"gatewayKeyOnStorage",
                    "- mac: 02-4B-53-00-00-01\n  kind: storage\n  lan_address: 10.0.0.1\n",
                    "line 3: entry 1", "lan_address", "only gateways"},
        BadDocument{"modelsMixed", "- mac: 02-4B-53-00-00-01\n  dhcp: true\n  wan: dhcp\n",
                    "line 3: entry 1", "wan", "only gateways have this setting; dhcp says"},
        BadDocument{"unknownKind", "- mac: 02-4B-53-00-00-01\n  kind: router\n", "line 2: entry 1",
                    "kind", "storage or gateway"},
        BadDocument{"fixedWithoutAddress", "- mac: 02-4B-53-00-00-01\n  dhcp: false\n",
                    "line 1: entry 1", "dhcp", "fixed address"},
        BadDocument{"restartAsk", "- mac: 02-4B-53-00-00-01\n  restart: ask\n", "line 2: entry 1",
                    "restart", "yes or no"},
        BadDocument{"notYaml", "- mac: [02\n", "line", "", "end of"},
        BadDocument{"aPlainWord", "servers\n", "line 1", "", "list of servers"},
        BadDocument{"empty", "", "", "", "names no server"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
