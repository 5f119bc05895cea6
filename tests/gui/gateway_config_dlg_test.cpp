// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The gateway settings dialog driven by keys and mouse: which controls each connection type
// opens, what OK requires on the WAN side, the LAN side and the DHCP server, and which change
// raises which flag.
#include "platform/user_locale.h"
#include "settings_actions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// ---- Opening ----

struct OpeningCase
{
    // The raw mode value as the server sent it; the cases include 0 and 5, which the dialog does
    // not treat as types of their own.
    int wanMode; // received
    // The one radio expected to be checked after Create. Every other entry of kRadios must be
    // unchecked.
    int radio;
    // Only the WAN controls of the selected type are enabled. Any member of kWanControls that is
    // left out of this list must be disabled.
    std::vector<int> open; // WAN controls enabled
};

const std::vector<int> kWanControls = {IDC_IP_ADDRESS, IDC_SUBNET_MASK,    IDC_GATEWAY,
                                       IDC_PPPOE_USER, IDC_PPPOE_PASSWORD, IDC_PPTP_SERVER,
                                       IDC_PPTP_USER,  IDC_PPTP_PASSWORD};
const std::vector<int> kRadios = {IDC_DHCP, IDC_FIXED_IP, IDC_PPPOE, IDC_PPTP};

// Modes 0 and 5 fall back to the DHCP radio with no WAN control enabled, just as mode 1 does. Each
// of modes 2 to 4 selects its own radio and enables only that type's fields.
const OpeningCase kOpenings[] = {
    {0, IDC_DHCP, {}},
    {1, IDC_DHCP, {}},
    {2, IDC_FIXED_IP, {IDC_IP_ADDRESS, IDC_SUBNET_MASK, IDC_GATEWAY}},
    {3, IDC_PPPOE, {IDC_PPPOE_USER, IDC_PPPOE_PASSWORD}},
    {4, IDC_PPTP, {IDC_PPTP_SERVER, IDC_PPTP_USER, IDC_PPTP_PASSWORD}},
    {5, IDC_DHCP, {}},
};

// Names the parameter by its mode so a failure report shows which received value broke. The same
// name is used for the generated test suffix below.
void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << "mode" << c.wanMode;
}

class GatewayOpening : public ::testing::TestWithParam<OpeningCase>
{
};

TEST_P(GatewayOpening, SelectsTheReceivedTypeAndOpensItsControls)
{
    const OpeningCase& c = GetParam();
    // Each mode is opened with the DHCP server off and then on. This shows that the WAN and LAN
    // controls do not depend on that tick, while the range fields follow it.
    for (const int dhcpServer : {0, 1}) {
        CGatewayConfigDlg dialog;
        FillGateway(dialog);
        dialog.settings.wanMode = static_cast<std::uint8_t>(c.wanMode);
        dialog.settings.dhcpServerEnabled = static_cast<std::uint8_t>(dhcpServer);
        ASSERT_TRUE(dialog.Create());
        for (const int radio : kRadios) {
            EXPECT_EQ(dialog.IsDlgButtonChecked(radio), radio == c.radio) << radio;
        }
        for (const int id : kWanControls) {
            const bool open = std::find(c.open.begin(), c.open.end(), id) != c.open.end();
            EXPECT_EQ(dialog.IsDlgItemEnabled(id), open) << id;
        }
        // The LAN fields stay enabled whatever the connection type is.
        for (const int id : {IDC_LAN_IP, IDC_LAN_NETMASK, IDC_LAN_GATEWAY}) {
            EXPECT_TRUE(dialog.IsDlgItemEnabled(id)) << id;
        }
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_DHCP_SERVER), dhcpServer == 1);
        EXPECT_EQ(dialog.IsDlgItemEnabled(IDC_DHCP_START), dhcpServer == 1);
        EXPECT_EQ(dialog.IsDlgItemEnabled(IDC_DHCP_END), dhcpServer == 1);
        // Closed controls still show what the server reported.
        EXPECT_EQ(dialog.GetAddressCtrl(IDC_PPTP_SERVER)->GetAddress(), Address(10, 0, 0, 9));
        EXPECT_EQ(dialog.GetAddressCtrl(IDC_DHCP_END)->GetAddress(), Address(192, 168, 10, 199));
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PPPOE_USER), "dsl-user");
        EXPECT_EQ(dialog.GetEdit(IDC_PPTP_PASSWORD)->echoMode(), QLineEdit::Password);
    }
}

INSTANTIATE_TEST_SUITE_P(, GatewayOpening, ::testing::ValuesIn(kOpenings), [](const auto& info) {
    return "mode" + std::to_string(info.param.wanMode);
});

// ---- OK ----

struct OkCase
{
    const char* name;
    std::function<void(CGatewayConfigDlg&)> received; // on top of FillGateway
    std::function<void(CGatewayConfigDlg&)> act;
    // A positive value is the string id of the one message box expected, and OK must then cancel.
    // A negative value stands for the length message, which is checked by its literal English text
    // because it has no id here.
    int message; // 0: OK closes the dialog
    // The expected configChanged and writeWithoutRestart flags. configChanged is checked only when
    // OK closes the dialog, but writeWithoutRestart is checked in every case.
    int configChanged;
    int writeWithoutRestart;
    // Extra checks on the settings after the dialog ends. Left null when the flags say enough.
    std::function<void(const CGatewayConfigDlg&)> after = nullptr;
};

void receivedMode(CGatewayConfigDlg& d, int mode)
{
    d.settings.wanMode = static_cast<std::uint8_t>(mode);
}

void nothing(CGatewayConfigDlg&) {}

// Each case applies its received values on top of the common fill and then acts between opening
// and pressing OK. The case names state the rule each one pins down.
const OkCase kOkCases[] = {
    {"untouchedIsNoChange", nothing, nothing, 0, 0, 0},
    {"fixedWithEmptyMask", [](auto& d) { receivedMode(d, 2); },
     [](auto& d) { RetypeAddress(d, IDC_SUBNET_MASK, ""); }, IDS_ADDRESS_REQUIRED, 0, 0},
    {"fixedWithZeroAddress", [](auto& d) { receivedMode(d, 2); },
     [](auto& d) { RetypeAddress(d, IDC_IP_ADDRESS, "0.0.0.0"); }, IDS_ADDRESS_REQUIRED, 0, 0},
    {"fixedWithEmptyGatewayPasses", [](auto& d) { receivedMode(d, 2); },
     [](auto& d) { RetypeAddress(d, IDC_GATEWAY, ""); }, 0, 1, 0,
     [](const auto& d) { EXPECT_EQ(d.settings.wanGateway, 0u); }},
    {"pptpServerIsCheckedBeforeTheUserName", [](auto& d) { receivedMode(d, 4); },
     [](auto& d) {
         // Both fields are emptied, but only the address message is expected. The server address
         // must therefore be checked first, and the check must stop at the first failure.
         RetypeAddress(d, IDC_PPTP_SERVER, "");
         Retype(d, IDC_PPTP_USER, "");
     },
     IDS_ADDRESS_REQUIRED, 0, 0},
    {"pptpEmptyUser", [](auto& d) { receivedMode(d, 4); },
     [](auto& d) { Retype(d, IDC_PPTP_USER, ""); }, IDS_NULL_USER_NAME, 0, 0},
    {"pptpNewPasswordIsAChange", [](auto& d) { receivedMode(d, 4); },
     [](auto& d) { Retype(d, IDC_PPTP_PASSWORD, "other"); }, 0, 1, 0},
    {"pppoeEmptyUser", [](auto& d) { receivedMode(d, 3); },
     [](auto& d) { Retype(d, IDC_PPPOE_USER, ""); }, IDS_NULL_USER_NAME, 0, 0},
    {"pppoeEmptyPasswordPasses", [](auto& d) { receivedMode(d, 3); },
     [](auto& d) { Retype(d, IDC_PPPOE_PASSWORD, ""); }, 0, 1, 0,
     [](const auto& d) { EXPECT_EQ(d.settings.pppoePassword, ""); }},
    {"pppoeUserOfSpacesIsAName", [](auto& d) { receivedMode(d, 3); },
     [](auto& d) { Retype(d, IDC_PPPOE_USER, "  "); }, 0, 1, 0},
    {"fixedToPppoeToDhcpIsAChange", [](auto& d) { receivedMode(d, 2); },
     [](auto& d) {
         // The type changes twice before OK, so only the final DHCP selection should decide the
         // mode written. Even so, the PPPoE edit still reaches the settings.
         Click(d, IDC_PPPOE);
         Retype(d, IDC_PPPOE_USER, "new-user");
         Click(d, IDC_DHCP);
     },
     0, 1, 0,
     [](const auto& d) {
         EXPECT_EQ(d.settings.wanMode, 1);
         EXPECT_EQ(d.settings.pppoeUser, "new-user"); // travels in the request all the same
     }},
    {"pptpToPppoeAndBackWithANewPppoePasswordIsNoChange", [](auto& d) { receivedMode(d, 4); },
     [](auto& d) {
         // The PPPoE password is edited while PPPoE is selected, but PPTP is selected again before
         // OK. A change to a type that is not finally selected must not raise configChanged.
         Click(d, IDC_PPPOE);
         Retype(d, IDC_PPPOE_PASSWORD, "changed");
         Click(d, IDC_PPTP);
     },
     0, 0, 0, [](const auto& d) { EXPECT_EQ(d.settings.wanMode, 4); }},
    {"receivedModeZeroOpensAsDhcpAndIsAChange", [](auto& d) { receivedMode(d, 0); }, nothing, 0, 1,
     0, [](const auto& d) { EXPECT_EQ(d.settings.wanMode, 1); }},
    {"receivedModeFiveOpensAsDhcpAndIsAChange", [](auto& d) { receivedMode(d, 5); }, nothing, 0, 1,
     0, [](const auto& d) { EXPECT_EQ(d.settings.wanMode, 1); }},
    {"newLanGatewayIsAChange", nothing,
     [](auto& d) { RetypeAddress(d, IDC_LAN_GATEWAY, "192.168.10.254"); }, 0, 1, 0},
    {"lanWithEmptyMask", nothing, [](auto& d) { RetypeAddress(d, IDC_LAN_NETMASK, ""); },
     IDS_ADDRESS_REQUIRED, 0, 0},
    {"untickingTheDhcpServerRaisesOnlyTheWriteFlag",
     [](auto& d) { d.settings.dhcpServerEnabled = 1; }, [](auto& d) { Click(d, IDC_DHCP_SERVER); },
     0, 0, 1, [](const auto& d) { EXPECT_EQ(d.settings.dhcpServerEnabled, 0); }},
    {"tickingTheDhcpServerRaisesOnlyTheWriteFlag", nothing,
     [](auto& d) { Click(d, IDC_DHCP_SERVER); }, 0, 0, 1,
     [](const auto& d) { EXPECT_EQ(d.settings.dhcpServerEnabled, 1); }},
    {"newRangeEndRaisesOnlyTheWriteFlag", [](auto& d) { d.settings.dhcpServerEnabled = 1; },
     [](auto& d) { RetypeAddress(d, IDC_DHCP_END, "192.168.10.150"); }, 0, 0, 1,
     [](const auto& d) { EXPECT_EQ(d.settings.dhcpEnd, Address(192, 168, 10, 150)); }},
    {"dhcpServerOnWithEmptyEnd", [](auto& d) { d.settings.dhcpServerEnabled = 1; },
     [](auto& d) { RetypeAddress(d, IDC_DHCP_END, ""); }, IDS_ADDRESS_REQUIRED, 0, 0},
    {"dhcpServerOnWithEmptyStart", [](auto& d) { d.settings.dhcpServerEnabled = 1; },
     [](auto& d) { RetypeAddress(d, IDC_DHCP_START, ""); }, IDS_ADDRESS_REQUIRED, 0, 0},
    {"dhcpServerOffWithAnEmptyRangePasses",
     [](auto& d) {
         // An all-zero range would fail the address check if the server were on. With the server
         // off it must pass and raise no flag.
         d.settings.dhcpStart = 0;
         d.settings.dhcpEnd = 0;
     },
     nothing, 0, 0, 0},
    {"dhcpServerSwitchedOffAfterEmptyingTheEndPasses",
     [](auto& d) { d.settings.dhcpServerEnabled = 1; },
     [](auto& d) {
         // The end is emptied and then the server is switched off. OK must skip the range, so the
         // received end stays in the settings and only the write flag rises.
         RetypeAddress(d, IDC_DHCP_END, "");
         Click(d, IDC_DHCP_SERVER);
     },
     0, 0, 1,
     [](const auto& d) { EXPECT_EQ(d.settings.dhcpEnd, Address(192, 168, 10, 199)); }}, // not read
    {"receivedTooLongPppoeUser",
     [](auto& d) {
         receivedMode(d, 3);
         // 128 bytes is one more than the 127-byte user limit that the typing test enforces. A
         // value this long that came from the server must still be refused at OK with the length
         // message.
         d.settings.pppoeUser = std::string(128, 'u');
     },
     nothing, -1, 0, 0},
};

class GatewayOkCase : public ::testing::TestWithParam<OkCase>
{
};

TEST_P(GatewayOkCase, ChecksInOrderAndDecidesTheFlags)
{
    const OkCase& c = GetParam();
    // The English locale fixes the message texts compared below. Code page 1252 makes each typed
    // character one byte.
    const UserLocale locale(Language::English, *WireCodePage::Open("1252"));
    CGatewayConfigDlg dialog;
    FillGateway(dialog);
    c.received(dialog);
    ScriptedMessageBoxes boxes;
    // RunPressingOk runs the action while the dialog is open, then presses OK. It returns IDOK
    // when the dialog closes and IDCANCEL when a message box stops it.
    const int result = RunPressingOk(dialog, boxes, [&] { c.act(dialog); });
    if (c.message == 0) {
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_EQ(dialog.configChanged, c.configChanged);
    } else {
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(ShownTexts(boxes),
                  c.message > 0 ? Messages({c.message})
                                : std::vector<QString>{
                                      QStringLiteral("Please enter no more than 127 characters.")});
    }
    EXPECT_EQ(dialog.writeWithoutRestart, c.writeWithoutRestart);
    if (c.after) {
        c.after(dialog);
    }
}

INSTANTIATE_TEST_SUITE_P(, GatewayOkCase, ::testing::ValuesIn(kOkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GatewayOk, AZeroLanAddressIsRefusedInEveryConnectionType)
{
    const UserLocale locale(Language::English, *WireCodePage::Open("1252"));
    // Covers all four types the dialog can select. This shows the LAN check does not depend on
    // which WAN type is selected.
    for (const int mode : {1, 2, 3, 4}) {
        CGatewayConfigDlg dialog;
        FillGateway(dialog);
        receivedMode(dialog, mode);
        ScriptedMessageBoxes boxes;
        const int result =
            RunPressingOk(dialog, boxes, [&] { RetypeAddress(dialog, IDC_LAN_IP, "0.0.0.0"); });
        EXPECT_EQ(result, IDCANCEL) << mode;
        EXPECT_EQ(ShownTexts(boxes), Messages({IDS_ADDRESS_REQUIRED})) << mode;
    }
}

// ---- Credentials ----

struct LimitCase
{
    int id;
    const char* codePage;
    QString typed;
    // Bytes in the case's wire code page, not characters.
    int acceptedBytes;
};

const LimitCase kLimits[] = {
    {IDC_PPPOE_USER, "1252", QString(130, QLatin1Char('u')), 127},
    {IDC_PPTP_USER, "1252", QString(130, QLatin1Char('u')), 127},
    {IDC_PPPOE_PASSWORD, "1252", QString(40, QLatin1Char('p')), 32},
    {IDC_PPTP_PASSWORD, "1252", QString(40, QLatin1Char('p')), 32},
    // Double-byte characters count two: 16 fit in 32 bytes, 63 in 127.
    {IDC_PPPOE_PASSWORD, "932", QString::fromUtf8("\xE6\x97\xA5").repeated(20), 32},
    {IDC_PPTP_USER, "932", QString::fromUtf8("\xE6\x97\xA5").repeated(70), 126},
};

TEST(GatewayCredentials, TypingStopsAtTheLimitInBytes)
{
    for (const LimitCase& c : kLimits) {
        const UserLocale locale(Language::English, *WireCodePage::Open(c.codePage));
        CGatewayConfigDlg dialog;
        FillGateway(dialog);
        // Opens the dialog in the type that owns the field, since only that type's controls are
        // enabled for typing.
        receivedMode(dialog, c.id == IDC_PPPOE_USER || c.id == IDC_PPPOE_PASSWORD ? 3 : 4);
        std::string typed;
        ScriptedMessageBoxes boxes;
        const int result = RunPressingOk(dialog, boxes, [&] {
            Retype(dialog, c.id, c.typed);
            // The text is read inside the action, before OK, so it shows what the field accepted
            // while typing.
            typed = dialog.GetDlgItemText(c.id);
        });
        EXPECT_EQ(static_cast<int>(typed.size()), c.acceptedBytes) << c.id << c.codePage;
        // The truncated value must also be valid, so OK closes the dialog.
        EXPECT_EQ(result, IDOK) << c.id << c.codePage;
    }
}

TEST(GatewayCredentials, UntouchedCredentialsGoBackByteForByte)
{
    // 0xED40 does not survive decoding and encoding again in code page 932.
    const std::string odd("\xED\x40"
                          "pw",
                          4);
    // The Japanese locale with code page 932 puts the odd bytes through the same decoding as real
    // use.
    const UserLocale locale(Language::Japanese, *WireCodePage::Open("932"));
    CGatewayConfigDlg dialog;
    FillGateway(dialog);
    receivedMode(dialog, 4);
    // The user and password are filled with bytes that cannot round-trip, and nothing is typed. OK
    // must send back the received bytes rather than a re-encoded copy of the field text.
    dialog.settings.pptpUser = odd;
    dialog.settings.pptpPassword = odd;
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(RunPressingOk(dialog, boxes, [] {}), IDOK);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(dialog.settings.pptpUser, odd);
    EXPECT_EQ(dialog.settings.pptpPassword, odd);
    // Bytes left unchanged must not count as a change, even though the shown text differs from
    // what encoding it again would give.
    EXPECT_EQ(dialog.configChanged, 0);
}

} // namespace
