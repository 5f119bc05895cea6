// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Details rows from reply bytes, and the help page choice.
#include "core/details_rows.h"
#include "protocol/message.h"
#include "ui/help_choice.h"
#include "wire_bytes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Wraps the entries into a MSG_GET_INFO datagram, the kind of reply BuildDetailsRows reads.
Bytes reply(std::initializer_list<Bytes> entries)
{
    return datagram(MSG_GET_INFO, entries);
}

// Column 1 as shown in English: translated values resolved to their English texts.
std::vector<std::string> values(const Bytes& d, int codePage = 1252)
{
    // map::at throws for any message not listed, so a new translated value needs an entry here
    // before a test can show it.
    static const std::map<CoreMessage, std::string> english = {{CoreMessage::Enabled, "Enabled"},
                                                               {CoreMessage::Disabled, "Disabled"},
                                                               {CoreMessage::Static, "Static"}};
    std::vector<std::string> out;
    // A row shows its translated message when it has one and its literal value otherwise.
    for (const DetailsRow& row : BuildDetailsRows(d.data(), static_cast<int>(d.size()), codePage))
        out.push_back(row.valueString != CoreMessage::None ? english.at(row.valueString)
                                                           : row.value);
    return out;
}

std::vector<CoreMessage> labels(const Bytes& d)
{
    std::vector<CoreMessage> out;
    for (const DetailsRow& row : BuildDetailsRows(d.data(), static_cast<int>(d.size()), 1252))
        out.push_back(row.label);
    return out;
}

// The three address fields come last, each made of a tag, a length and four bytes, and
// ZeroAddressRules counts on that layout.
const Bytes kStorage =
    reply({text(TAG_NAME, "NAS-01"), text(TAG_WORKGROUP, "OFFICE"),
           field(TAG_VERSION, {0x12, 0x05}), field(TAG_MAC, {0x00, 0x90, 0xA9, 0x0A, 0xBC, 0xDE}),
           field(TAG_IP_MODE, {0x02}), field(TAG_IP, {192, 168, 1, 20}),
           field(TAG_NETMASK, {255, 255, 255, 0}), field(TAG_GATEWAY, {192, 168, 1, 1})});

// wanMode and lanMode default to 2 and 1, which show as Static and DHCP; the WAN MAC is all zeros.
Bytes gateway(Bytes wanIp, Bytes lanMac, std::uint8_t wanMode = 2, std::uint8_t lanMode = 1)
{
    return reply({field(TAG_GATEWAY_MODEL, {}), text(TAG_NAME, "GW"), text(TAG_WORKGROUP, "WG"),
                  field(TAG_VERSION, {0x21, 0x0A}), field(TAG_MAC, {0, 0, 0, 0, 0, 0}),
                  field(TAG_IP_MODE, {wanMode}), field(TAG_IP, wanIp),
                  field(TAG_NETMASK, {255, 0, 0, 0}), field(TAG_GATEWAY, {10, 0, 0, 1}),
                  field(TAG_LAN_MAC, lanMac), field(TAG_LAN_IP_MODE, {lanMode}),
                  field(TAG_LAN_IP, {192, 168, 0, 1}), field(TAG_LAN_NETMASK, {255, 255, 255, 0}),
                  field(TAG_LAN_GATEWAY, {0, 0, 0, 0})});
}

TEST(DetailsRows, StorageServerHasEightRows)
{
    EXPECT_EQ(labels(kStorage),
              (std::vector<CoreMessage>{CoreMessage::ServerName, CoreMessage::WorkgroupName,
                                        CoreMessage::Version, CoreMessage::MacAddress,
                                        CoreMessage::Dhcp, CoreMessage::IpAddress,
                                        CoreMessage::SubnetMask, CoreMessage::Gateway}));
    // The expected versions read as the first byte's two hex digits with a dot between them, then
    // the second byte in decimal, so 0x12, 0x05 gives 1.25.
    EXPECT_EQ(values(kStorage),
              (std::vector<std::string>{"NAS-01", "OFFICE", "1.25", "00-90-A9-0A-BC-DE", "Enabled",
                                        "192.168.1.20", "255.255.255.0", "192.168.1.1"}));
}

TEST(DetailsRows, GatewayHasSeventeenRowsEvenWithAnEmptyModelValue)
{
    const Bytes d = gateway({10, 0, 0, 138}, {0, 0x90, 0xA9, 1, 2, 3});
    // Seventeen rows: name, workgroup and version; an unlabelled row; then a heading, MAC, type
    // and three addresses for WAN; then the same after a second unlabelled row for LAN.
    EXPECT_EQ(labels(d),
              (std::vector<CoreMessage>{
                  CoreMessage::ServerName, CoreMessage::WorkgroupName, CoreMessage::Version,
                  CoreMessage::None, CoreMessage::WanSettings, CoreMessage::MacAddress,
                  CoreMessage::ConnectionType, CoreMessage::IpAddress, CoreMessage::SubnetMask,
                  CoreMessage::Gateway, CoreMessage::None, CoreMessage::LanSettings,
                  CoreMessage::MacAddress, CoreMessage::ConnectionType, CoreMessage::IpAddress,
                  CoreMessage::SubnetMask, CoreMessage::Gateway}));
    // The unlabelled and heading rows show empty values; mode 2 shows Static and mode 1 shows
    // DHCP.
    EXPECT_EQ(values(d), (std::vector<std::string>{"GW", "WG", "2.110", "", "", "00-00-00-00-00-00",
                                                   "Static", "10.0.0.138", "255.0.0.0", "10.0.0.1",
                                                   "", "", "00-90-A9-01-02-03", "DHCP",
                                                   "192.168.0.1", "255.255.255.0", "0.0.0.0"}));
}

TEST(DetailsRows, ZeroAddressRules)
{
    Bytes storage = kStorage;
    // Zero the address: mask and gateway follow it to "--".
    const std::size_t ip = storage.size() - 6 * 3 + 2; // TAG_IP value, behind its tag and length
    std::fill(storage.begin() + static_cast<long>(ip), storage.begin() + static_cast<long>(ip) + 4,
              0);
    // Rows 5 to 7 are the address, mask and gateway.
    const auto s = values(storage);
    EXPECT_EQ(std::vector<std::string>(s.begin() + 5, s.end()),
              (std::vector<std::string>{"--", "--", "--"}));

    // On the gateway, rows 7 to 9 are the WAN address, mask and gateway, row 12 is the LAN MAC,
    // and rows 14 to 16 are the LAN addresses.
    const auto g = values(gateway({0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g[5], "00-00-00-00-00-00") << "WAN all-zero MAC shows as is";
    EXPECT_EQ(std::vector<std::string>(g.begin() + 7, g.begin() + 10),
              (std::vector<std::string>{"--", "--", "--"}));
    EXPECT_EQ(g[12], "--") << "LAN all-zero MAC shows dashes";
    EXPECT_EQ(std::vector<std::string>(g.begin() + 14, g.end()),
              (std::vector<std::string>{"192.168.0.1", "255.255.255.0", "0.0.0.0"}))
        << "the WAN rule does not reach the LAN block";
}

TEST(DetailsRows, ValueFormats)
{
    struct Case
    {
        Bytes version;
        const char* shown;
    } versions[] = {{{0x10, 0x00}, "1.00"}, {{0x12, 0x05}, "1.25"}, {{0x21, 0x0A}, "2.110"}};
    for (const Case& c : versions)
        EXPECT_EQ(values(reply({field(TAG_VERSION, c.version)}))[2], c.shown);

    // The same mode goes to both blocks; modes 1 to 4 have names, and 0, 5 and 255 show nothing.
    const std::map<std::uint8_t, std::string> types = {
        {1, "DHCP"}, {2, "Static"}, {3, "PPPoE"}, {4, "PPTP"}, {0, ""}, {5, ""}, {255, ""}};
    for (const auto& [mode, shown] : types) {
        const auto v = values(gateway({1, 2, 3, 4}, {1, 1, 1, 1, 1, 1}, mode, mode));
        EXPECT_EQ(v[6], shown) << int(mode);
        EXPECT_EQ(v[13], shown) << int(mode);
    }
    // On a storage reply, mode 0 shows Disabled in the Dhcp row at index 4, where mode 2 showed
    // Enabled.
    EXPECT_EQ(values(reply({field(TAG_IP_MODE, {0})}))[4], "Disabled");
}

TEST(DetailsRows, ConnectionTypeStaticIsTranslatedOthersAreFixed)
{
    // Two equal temporaries supply the data and the size, and each lives until the call returns.
    const auto rows = BuildDetailsRows(
        gateway({1, 2, 3, 4}, {1, 1, 1, 1, 1, 1}, 2, 3).data(),
        static_cast<int>(gateway({1, 2, 3, 4}, {1, 1, 1, 1, 1, 1}, 2, 3).size()), 1252);
    // WAN mode 2 gives the translatable Static, while LAN mode 3 gives PPPoE as plain text with no
    // message.
    EXPECT_EQ(rows[6].valueString, CoreMessage::Static);
    EXPECT_EQ(rows[13].valueString, CoreMessage::None);
    EXPECT_EQ(rows[13].value, "PPPoE");
}

TEST(DetailsRows, MissingFieldsShowEmptyValuesNotThePreviousRow)
{
    // Like kStorage, this reply has no TAG_GATEWAY_MODEL field, and it still gets all eight rows.
    const auto v = values(reply({text(TAG_NAME, "ONLY")}));
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0], "ONLY");
    for (std::size_t i = 1; i < v.size(); ++i)
        EXPECT_EQ(v[i], "") << i;
}

TEST(DetailsRows, LongTextsCutAt127OnACharacterBoundary)
{
    // 200 single-byte characters are cut to 127.
    EXPECT_EQ(values(reply({text(TAG_NAME, std::string(200, 'n'))}))[0], std::string(127, 'n'));
    // 63 Shift-JIS characters (126 bytes) then one more: the 127th byte would split it.
    std::string sjis;
    for (int i = 0; i < 70; ++i)
        sjis += "\x93\xFA";
    // 70 two-byte characters make 140 bytes. Keeping 127 would split the 64th character, so the
    // value stops at 126.
    EXPECT_EQ(values(reply({text(TAG_NAME, sjis)}), 932)[0].size(), 126u);
    // One leading byte shifts the pairs: 1 + 63 × 2 = 127 bytes ends on a boundary, so all 127 are
    // kept.
    EXPECT_EQ(values(reply({text(TAG_NAME, "a" + sjis)}), 932)[0].size(), 127u);
    // A zero byte ends the value.
    EXPECT_EQ(values(reply({text(TAG_NAME, std::string("ab\0cd", 5))}))[0], "ab");
}

// ---- Help page choice --------------------------------------------------------------------

TEST(HelpChoice, TableWithExactComparisonAndEnglishFallback)
{
    // Codes are compared exactly. 0000040C gives fre_harrier.html, but 0000040c, codes not in the
    // table and the empty string all give the English page.
    struct Case
    {
        const char* locale;
        const char* file;
    } cases[] = {
        {"00000404", "tc_harrier.html"},  {"00000804", "sc_harrier.html"},
        {"00000406", "dan_harrier.html"}, {"00000413", "dut_harrier.html"},
        {"0000040B", "fin_harrier.html"}, {"0000040C", "fre_harrier.html"},
        {"00000407", "ger_harrier.html"}, {"00000410", "ita_harrier.html"},
        {"00000411", "jpn_harrier.html"}, {"00000412", "kor_harrier.html"},
        {"00000414", "nor_harrier.html"}, {"00000816", "por_harrier.html"},
        {"00000419", "rus_harrier.html"}, {"0000080A", "spa_harrier.html"},
        {"0000041D", "swe_harrier.html"}, {"0000040c", "eng_harrier.html"},
        {"00000807", "eng_harrier.html"}, {"00000416", "eng_harrier.html"},
        {"0000040A", "eng_harrier.html"}, {"00000C0A", "eng_harrier.html"},
        {"00000C0C", "eng_harrier.html"}, {"00000409", "eng_harrier.html"},
        {"00000809", "eng_harrier.html"}, {"", "eng_harrier.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpFileForLocale(c.locale), c.file) << c.locale;
}

TEST(HelpChoice, MissingLanguageFileFallsBackToEnglishInTheSameFolder)
{
    // Only the French and English pages exist, in a folder whose name has a space.
    const std::set<std::string> present = {"/opt/My Tools/fre_harrier.html",
                                           "/opt/My Tools/eng_harrier.html"};
    const auto exists = [&](const std::string& p) { return present.count(p) > 0; };
    // A folder with or without a trailing slash gets exactly one separator.
    EXPECT_EQ(HelpFilePath("/opt/My Tools", "0000040C", exists), "/opt/My Tools/fre_harrier.html");
    // 00000411 names jpn_harrier.html, which is absent, so the English page in the same folder is
    // returned.
    EXPECT_EQ(HelpFilePath("/opt/My Tools/", "00000411", exists), "/opt/My Tools/eng_harrier.html");
    EXPECT_EQ(HelpFilePath("/nowhere", "", exists), "/nowhere/eng_harrier.html")
        << "English is named even when it is missing too";
}

// Encoding suffixes and @ modifiers are ignored, and de alone gives the same code as de_DE@euro.
// C, POSIX, C.UTF-8, empty and unknown locales give an empty code.
TEST(HelpChoice, PosixLocaleToWindowsCode)
{
    struct Case
    {
        const char* posix;
        const char* code;
    } cases[] = {
        {"fr_FR.UTF-8", "0000040C"},
        {"de_CH.UTF-8", "00000807"},
        {"pt_BR", "00000416"},
        {"es_ES.UTF-8", "00000C0A"},
        {"es_MX.UTF-8", "0000080A"},
        {"zh_TW.UTF-8", "00000404"},
        {"zh_CN.GB18030", "00000804"},
        {"nb_NO.UTF-8", "00000414"},
        {"ja_JP.eucJP", "00000411"},
        {"en_US.UTF-8", "00000409"},
        {"de_DE@euro", "00000407"},
        {"sv_SE", "0000041D"},
        {"ru_RU.KOI8-R", "00000419"},
        {"pt_PT", "00000816"},
        {"de", "00000407"},
        {"C", ""},
        {"POSIX", ""},
        {"C.UTF-8", ""},
        {"", ""},
        {"xx_YY", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowsLocaleCode(c.posix), c.code) << c.posix;
}

// Each step sets a higher-priority variable: LANG alone is used, LC_MESSAGES overrides it, and
// LC_ALL overrides both. With none set the result is empty.
TEST(HelpChoice, MessagesLocalePrecedence)
{
    std::map<std::string, std::string> env;
    const auto lookup = [&](const char* name) {
        const auto it = env.find(name);
        return it == env.end() ? std::string() : it->second;
    };
    EXPECT_EQ(MessagesLocale(lookup), "");
    env["LANG"] = "de_DE.UTF-8";
    EXPECT_EQ(MessagesLocale(lookup), "de_DE.UTF-8");
    env["LC_MESSAGES"] = "fr_FR.UTF-8";
    EXPECT_EQ(MessagesLocale(lookup), "fr_FR.UTF-8");
    env["LC_ALL"] = "ja_JP.UTF-8";
    EXPECT_EQ(MessagesLocale(lookup), "ja_JP.UTF-8");
}

} // namespace
