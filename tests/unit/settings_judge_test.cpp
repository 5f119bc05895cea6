// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules edited settings pass before a write, all at once as the command line applies them:
// which message comes first, the clock texts normalised, and what counts as a change.
#include "core/settings_rules.h"
#include "protocol/message.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Shared baseline clock and name. Each case edits a copy and compares it against an unedited one,
// so the verdict reflects only that edit.
const SystemSettings kSystem{"NAS-01", "01", "15", "2026", "10", "30", "00"};

// A storage baseline that passes every rule: a fixed address 0x0A460101, which is address(10, 70,
// 1, 1), with its mask and gateway all set.
StorageSettings storage()
{
    StorageSettings s;
    s.system = kSystem;
    s.ipMode = MODE_FIXED;
    s.ipAddress = 0x0A460101;
    s.subnetMask = 0xFFFF0000;
    s.gateway = 0x0A460001;
    return s;
}

// A gateway baseline that passes every rule. The WAN is DHCP, so the WAN address, mask and gateway
// may stay zero. The DHCP server is on with a complete range. Both WAN users are set, but neither
// password is.
GatewaySettings gateway()
{
    GatewaySettings g;
    g.system = kSystem;
    g.system.name = "GW-03";
    g.wanMode = MODE_DHCP;
    g.dhcpServerEnabled = DHCPD_ON;
    g.pptpServer = 0x0A460009;
    g.lanAddress = 0xC0A80301;
    g.lanNetmask = 0xFFFFFF00;
    g.dhcpStart = 0xC0A80364;
    g.dhcpEnd = 0xC0A803C7;
    g.pppoeUser = "dsl";
    g.pptpUser = "vpn";
    return g;
}

// One expected verdict for an edit of the System fields, applied alike to both models.
struct Case
{
    const char* name;
    std::function<void(SystemSettings&)> editSystem;
    CoreMessage message;
    SettingsField field;
    // Set only for FieldTooLong, where it carries the byte limit that was exceeded. It is 0
    // otherwise.
    int limit;
    // A changed name or network setting counts as a configuration change. A changed clock counts
    // only as something to write without a restart, as the newName and newMinute cases show.
    bool configChanged;
    bool writeWithoutRestart;
};

const auto kNoEdit = [](SystemSettings&) {};

// Where one edit breaks two rules, the expected message names the first rule checked: the name
// before the clock, the year before the month, the month before the day.
const Case kSystemCases[] = {
    {"unchanged", kNoEdit, CoreMessage::None, SettingsField::None, 0, false, false},
    {"badName", [](SystemSettings& s) { s.name = "a b"; }, CoreMessage::InvalidServerName,
     SettingsField::Name, 0, false, false},
    {"nameBeforeClock",
     [](SystemSettings& s) {
         // The name consists of digits only and fails the name rule, although it is short enough.
         s.name = "1234";
         s.month = "13";
     },
     CoreMessage::InvalidServerName, SettingsField::Name, 0, false, false},
    {"nameOfFifteenBytes", [](SystemSettings& s) { s.name = "StorageServer15"; },
     CoreMessage::FieldTooLong, SettingsField::Name, kServerNameBytes, false, false},
    {"yearBeforeMonth",
     [](SystemSettings& s) {
         // Year 10000 fails first, so the month of 0 is never reported.
         s.year = "10000";
         s.month = "0";
     },
     CoreMessage::InvalidYear, SettingsField::Year, 0, false, false},
    {"monthBeforeDay",
     [](SystemSettings& s) {
         s.month = "13";
         s.day = "32";
     },
     CoreMessage::InvalidMonth, SettingsField::Month, 0, false, false},
    {"hour", [](SystemSettings& s) { s.hour = "24"; }, CoreMessage::InvalidHour,
     SettingsField::Hour, 0, false, false},
    {"second", [](SystemSettings& s) { s.second = "60"; }, CoreMessage::InvalidSecond,
     SettingsField::Second, 0, false, false},
    {"newName", [](SystemSettings& s) { s.name = "NAS-02"; }, CoreMessage::None,
     SettingsField::None, 0, true, false},
    {"newMinuteIsWrittenWithoutRestart", [](SystemSettings& s) { s.minute = "31"; },
     CoreMessage::None, SettingsField::None, 0, false, true},
    {"secondsAloneAreNoChange", [](SystemSettings& s) { s.second = "59"; }, CoreMessage::None,
     SettingsField::None, 0, false, false},
};

class SystemRules : public ::testing::TestWithParam<Case>
{
};

} // namespace

// Both models apply the System rules the same way.
TEST_P(SystemRules, JudgeBothModelsAlike)
{
    const Case& c = GetParam();
    StorageSettings edited = storage();
    c.editSystem(edited.system);
    // Both models are judged against their own unedited baseline with code page 1252. The same
    // case table must yield the same verdict from both.
    const SettingsVerdict s = JudgeStorageSettings(edited, storage(), 1252);
    GatewaySettings editedGateway = gateway();
    c.editSystem(editedGateway.system);
    const SettingsVerdict g = JudgeGatewaySettings(editedGateway, gateway(), 1252);
    for (const SettingsVerdict& v : {s, g}) {
        EXPECT_EQ(v.message, c.message);
        EXPECT_EQ(v.field, c.field);
        EXPECT_EQ(v.limit, c.limit);
        EXPECT_EQ(v.configChanged, c.configChanged);
        EXPECT_EQ(v.writeWithoutRestart, c.writeWithoutRestart);
    }
}

// Each case is named after its name field, so a failure names the edit and not an index.
INSTANTIATE_TEST_SUITE_P(Settings, SystemRules, ::testing::ValuesIn(kSystemCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The judge rewrites the edited clock texts in place. It reads them the way ReadClockNumber does
// and then writes them back padded.
TEST(SettingsRules, ClockTextsComeBackNormalised)
{
    StorageSettings edited = storage();
    // Traced values: "3" becomes "0003"; "+7" becomes "07"; " 9x" stops at the x and becomes "09";
    // the empty seconds text becomes "00".
    edited.system.year = "3";
    edited.system.month = "+7";
    edited.system.day = " 9x";
    edited.system.hour = "0";
    edited.system.minute = "5";
    edited.system.second = "";
    const SettingsVerdict v = JudgeStorageSettings(edited, storage(), 1252);
    EXPECT_EQ(v.message, CoreMessage::None);
    const SystemSettings normal{"NAS-01", "07", "09", "0003", "00", "05", "00"};
    EXPECT_EQ(edited.system, normal);
    // Changing the month, day, year, hour and minute counts as a clock change. It is written
    // without a restart and is not a configuration change.
    EXPECT_TRUE(v.writeWithoutRestart);
}

TEST(SettingsRules, StorageAddressesOnlyWithAFixedAddress)
{
    // A zero mask is refused while the address is fixed.
    StorageSettings edited = storage();
    edited.subnetMask = 0;
    EXPECT_EQ(JudgeStorageSettings(edited, storage(), 1252).message, CoreMessage::AddressRequired);
    // With DHCP the addresses are not checked. Switching the mode is a configuration change even
    // though the mask is still zero.
    edited.ipMode = MODE_DHCP;
    const SettingsVerdict v = JudgeStorageSettings(edited, storage(), 1252);
    EXPECT_EQ(v.message, CoreMessage::None);
    EXPECT_TRUE(v.configChanged);
}

// Gateway cases carry no limit, since none of them checks it.
struct GatewayCase
{
    const char* name;
    std::function<void(GatewaySettings&)> edit;
    CoreMessage message;
    SettingsField field;
    bool configChanged;
    bool writeWithoutRestart;
};

// The gateway rules run in a fixed order. Where an edit breaks two rules, the expected message
// belongs to the first one checked.
const GatewayCase kGatewayCases[] = {
    {"fixedWithoutMask",
     [](GatewaySettings& g) {
         // A fixed WAN with an address but a zero netmask reports the address field, not a
         // separate mask field.
         g.wanMode = MODE_FIXED;
         g.wanAddress = 0x0A460103;
     },
     CoreMessage::AddressRequired, SettingsField::Address, false, false},
    {"pppoeWithoutUser",
     [](GatewaySettings& g) {
         g.wanMode = MODE_PPPOE;
         g.pppoeUser.clear();
     },
     CoreMessage::NullUserName, SettingsField::WanUser, false, false},
    {"pppoeWithoutPasswordPasses", [](GatewaySettings& g) { g.wanMode = MODE_PPPOE; },
     CoreMessage::None, SettingsField::None, true, false},
    {"pptpServerBeforeUser",
     [](GatewaySettings& g) {
         g.wanMode = MODE_PPTP;
         g.pptpServer = 0;
         g.pptpUser.clear();
     },
     CoreMessage::AddressRequired, SettingsField::PptpServer, false, false},
    {"pptpWithoutUser",
     [](GatewaySettings& g) {
         g.wanMode = MODE_PPTP;
         g.pptpUser.clear();
     },
     CoreMessage::NullUserName, SettingsField::WanUser, false, false},
    {"longUserBeforeTheClock",
     [](GatewaySettings& g) {
         // This user belongs to PPTP while the WAN is DHCP. It is still refused for length, and
         // ahead of the bad month, so lengths are checked whether or not that WAN type is active.
         g.pptpUser = std::string(128, 'u');
         g.system.month = "13";
     },
     CoreMessage::FieldTooLong, SettingsField::WanUser, false, false},
    {"longPassword", [](GatewaySettings& g) { g.pppoePassword = std::string(33, 'p'); },
     CoreMessage::FieldTooLong, SettingsField::WanPassword, false, false},
    {"lanWithoutAddress", [](GatewaySettings& g) { g.lanAddress = 0; },
     CoreMessage::AddressRequired, SettingsField::LanAddress, false, false},
    {"rangeWithoutEndWhileOn", [](GatewaySettings& g) { g.dhcpEnd = 0; },
     CoreMessage::AddressRequired, SettingsField::DhcpRange, false, false},
    {"rangeWithoutEndWhileOffPasses",
     [](GatewaySettings& g) {
         // With the DHCP server off the range is not checked. Turning the server off is written
         // without a restart.
         g.dhcpServerEnabled = DHCPD_OFF;
         g.dhcpEnd = 0;
     },
     CoreMessage::None, SettingsField::None, false, true},
    {"newRangeIsWrittenWithoutRestart", [](GatewaySettings& g) { g.dhcpEnd = 0xC0A80396; },
     CoreMessage::None, SettingsField::None, false, true},
    {"otherTypesPasswordIsNoChange", [](GatewaySettings& g) { g.pptpPassword = "new"; },
     CoreMessage::None, SettingsField::None, false, false},
    {"ownTypesPasswordIsAChange",
     [](GatewaySettings& g) {
         g.wanMode = MODE_PPTP;
         g.pptpPassword = "new";
     },
     CoreMessage::None, SettingsField::None, true, false},
    {"lanGatewayIsAChange", [](GatewaySettings& g) { g.lanGateway = 0xC0A803FE; },
     CoreMessage::None, SettingsField::None, true, false},
};

class GatewayRules : public ::testing::TestWithParam<GatewayCase>
{
};

// The gateway baseline passes every rule. Each case then shows which single rule its edit breaks,
// or what kind of change it makes.
TEST_P(GatewayRules, JudgeInTheDialogsOrder)
{
    const GatewayCase& c = GetParam();
    GatewaySettings edited = gateway();
    c.edit(edited);
    // The code page is passed so that name checks can tell double-byte characters apart.
    const SettingsVerdict v = JudgeGatewaySettings(edited, gateway(), 1252);
    EXPECT_EQ(v.message, c.message);
    EXPECT_EQ(v.field, c.field);
    EXPECT_EQ(v.configChanged, c.configChanged);
    EXPECT_EQ(v.writeWithoutRestart, c.writeWithoutRestart);
}

INSTANTIATE_TEST_SUITE_P(Settings, GatewayRules, ::testing::ValuesIn(kGatewayCases),
                         [](const auto& info) { return std::string(info.param.name); });
