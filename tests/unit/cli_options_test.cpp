// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli without the network: its command line, how SERVER picks a server, the shape of
// what it prints, password files, and how the set command's refusals name their option.
#include "cli/cli_output.h"
#include "cli/cli_request.h"
#include "cli/secret_file.h"
#include "cli/server_match.h"
#include "cli/settings_edit.h"
#include "platform/wire_code_page.h"
#include "protocol/message.h"
#include "support/cli_cases.h"
#include "wire_bytes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// ---- command line -----------------------------------------------------------------------

struct ParseCase
{
    const char* name;
    QStringList arguments;
    std::function<void(const CliRequest&)> check;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name;
}

QStringList args(std::initializer_list<const char*> words)
{
    QStringList list;
    for (const char* word : words)
        list << QString::fromUtf8(word);
    return list;
}

// The date as month, day, year and the time as hour, minute, second, as the server takes them.
void expectClock(const CliRequest& r, std::initializer_list<const char*> date,
                 std::initializer_list<const char*> time)
{
    // ASSERT_TRUE returns from this helper on failure, so the two dereferences below only run when
    // both the date and the time were parsed.
    ASSERT_TRUE(r.date && r.time);
    // Flattens the three text fields of a ClockTexts into a list so that one EXPECT_EQ compares
    // all of them and prints them together on a mismatch.
    const auto texts = [](const ClockTexts& c) { return QStringList{c.first, c.second, c.third}; };
    EXPECT_EQ(texts(*r.date), args(date));
    EXPECT_EQ(texts(*r.time), args(time));
}

// Each check runs only after Parse has asserted that the error text is empty, so a case here can
// read any field of the request.
const ParseCase kParseCases[] = {
    {"discoverDefaults", args({"discover"}),
     [](const CliRequest& r) {
         EXPECT_EQ(r.command, CliCommand::Discover);
         // Without --wait the request waits 3000 ms.
         EXPECT_EQ(r.waitMs, 3000);
         EXPECT_FALSE(r.json);
         EXPECT_EQ(r.user, QStringLiteral("Administrator"));
     }},
    {"waitTakesDecimals", args({"discover", "--wait", "0.5", "--json"}),
     [](const CliRequest& r) {
         // The wait is given in seconds and stored in milliseconds: 0.5 becomes 500.
         EXPECT_EQ(r.waitMs, 500);
         EXPECT_TRUE(r.json);
     }},
    {"waitWithEqualsAtTheTop", args({"--wait=60", "discover"}),
     [](const CliRequest& r) { EXPECT_EQ(r.waitMs, 60000); }},
    {"setWithFixedAddress",
     args({"set", "00-11-22-33-44-55", "--ip", "10.0.0.5", "--netmask", "255.255.0.0", "--gateway",
           "10.0.0.1", "--restart", "yes"}),
     [](const CliRequest& r) {
         EXPECT_EQ(r.command, CliCommand::Set);
         EXPECT_EQ(r.server, QStringLiteral("00-11-22-33-44-55"));
         EXPECT_EQ(r.ip, 0x0A000005u);
         EXPECT_EQ(r.netmask, 0xFFFF0000u);
         EXPECT_EQ(r.gateway, 0x0A000001u);
         EXPECT_EQ(r.restart, RestartChoice::Yes);
     }},
    {"dateAndTimeTexts", args({"set", "x", "--date", "12/31/2026", "--time", "7:05:09"}),
     [](const CliRequest& r) {
         // Fields stay texts, so "05" and "09" keep their leading zeros.
         expectClock(r, {"12", "31", "2026"}, {"7", "05", "09"});
     }},
    // Scripts write ISO 8601; the fields reach the server in its own order all the same.
    {"dateAsIso8601AndTimeWithoutSeconds",
     args({"set", "x", "--date", "2026-12-31", "--time", "7:05"}),
     [](const CliRequest& r) {
         // The ISO order year-month-day is turned into month, day, year, and a time without
         // seconds gets "00".
         expectClock(r, {"12", "31", "2026"}, {"7", "05", "00"});
     }},
    {"applyWithItsOptions",
     args({"apply", "site.yaml", "--check", "--diff", "--json", "--parallel", "8", "--restart",
           "yes", "--password-file", "pw"}),
     [](const CliRequest& r) {
         EXPECT_EQ(r.command, CliCommand::Apply);
         EXPECT_EQ(r.document, QStringLiteral("site.yaml"));
         EXPECT_TRUE(r.check);
         EXPECT_TRUE(r.diff);
         EXPECT_TRUE(r.json);
         EXPECT_EQ(r.parallel, 8);
         EXPECT_EQ(r.restart, RestartChoice::Yes);
     }},
    {"applyFromStandardInput", args({"apply", "-"}),
     [](const CliRequest& r) {
         EXPECT_EQ(r.document, QStringLiteral("-"));
         // Without --parallel the request uses 64, and --check stays off.
         EXPECT_EQ(r.parallel, 64);
         EXPECT_FALSE(r.check);
     }},
    {"passwordFileMayBeStandardInput", args({"get", "x", "--password-file", "-"}),
     [](const CliRequest& r) { EXPECT_EQ(r.passwordFile, QStringLiteral("-")); }},
    {"doubleDashEndsOptions", args({"details", "--", "-odd-name"}),
     [](const CliRequest& r) { EXPECT_EQ(r.server, QStringLiteral("-odd-name")); }},
    {"helpAnswersDespiteErrors", args({"--bogus", "--help"}),
     [](const CliRequest& r) { EXPECT_TRUE(r.help); }},
    {"gatewayOptions",
     args({"set", "x", "--name", "GW", "--wan", "pppoe", "--pppoe-user", "u", "--lan-ip",
           "192.168.0.1", "--dhcp-server", "off"}),
     [](const CliRequest& r) {
         EXPECT_EQ(r.wan, MODE_PPPOE);
         EXPECT_EQ(r.pppoeUser, QStringLiteral("u"));
         EXPECT_EQ(r.lanIp, 0xC0A80001u);
         EXPECT_EQ(r.dhcpServer, DHCPD_OFF);
         // --name is not gateway-only here, so the first gateway-only option reported is --wan,
         // not the later --pppoe-user, --lan-ip or --dhcp-server.
         EXPECT_EQ(FirstGatewayOnlyOption(r), QStringLiteral("--wan"));
     }},
    {"noGatewayOptionOnPlainSet", args({"set", "x", "--name", "NAS", "--dhcp"}),
     [](const CliRequest& r) { EXPECT_TRUE(FirstGatewayOnlyOption(r).isEmpty()); }},
};

class CliArguments : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(CliArguments, Parse)
{
    const ParseCase& c = GetParam();
    // Only the parse is run; nothing is sent.
    const CliParse parse = ParseCliArguments(c.arguments);
    ASSERT_TRUE(parse.error.isEmpty()) << parse.error.toStdString();
    c.check(parse.request);
}

// gtest builds each test name from the case name, so every name in the table must be unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, CliArguments, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The lab runs the same lines and finds that nothing leaves the host.
class CliUsage : public ::testing::TestWithParam<cli_cases::UsageCase>
{
};

TEST_P(CliUsage, NamesTheOption)
{
    const cli_cases::UsageCase& c = GetParam();
    const CliParse parse = ParseCliArguments(c.arguments);
    // The case passes when the error text contains the option as written; the rest of the message
    // is not checked.
    EXPECT_TRUE(parse.error.contains(QString::fromUtf8(c.named))) << parse.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, CliUsage, ::testing::ValuesIn(cli_cases::UsageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a terminal the restart question cannot be asked; only options whose change needs it
// require --restart yes or no.
TEST(CliArguments, OnlyRestartSettingsNeedTheQuestion)
{
    // Each row pairs a command line with whether MayNeedRestart should say yes for it.
    const struct
    {
        QStringList arguments;
        // Clock, DHCP-server and DHCP-range changes expect false; name, address mode, fixed
        // address, LAN gateway, PPTP password and WAN or LAN address changes expect true.
        bool mayNeedRestart;
    } kCases[] = {
        {args({"set", "x", "--sync-clock"}), false},
        {args({"set", "x", "--date", "01/02/2027", "--time", "10:00:00"}), false},
        {args({"set", "x", "--dhcp-server", "off"}), false},
        {args({"set", "x", "--dhcp-start", "10.0.0.5", "--dhcp-end", "10.0.0.9"}), false},
        {args({"set", "x", "--name", "NAS-02"}), true},
        {args({"set", "x", "--dhcp"}), true},
        {args({"set", "x", "--ip", "10.0.0.2", "--netmask", "255.0.0.0"}), true},
        {args({"set", "x", "--lan-gateway", "10.0.0.1"}), true},
        {args({"set", "x", "--pptp-password-file", "f"}), true},
        {args({"set", "x", "--dhcp-server", "true"}), false},
        {args({"set", "x", "--wan-address", "10.0.0.2"}), true},
        {args({"set", "x", "--lan-address", "10.0.0.1"}), true},
    };
    // ASSERT_TRUE inside the loop ends the whole test at the first row that fails to parse, and
    // the later rows are not checked.
    for (const auto& c : kCases) {
        const CliParse parse = ParseCliArguments(c.arguments);
        ASSERT_TRUE(parse.error.isEmpty()) << parse.error.toStdString();
        // The joined arguments are printed with a failure to show which row broke.
        EXPECT_EQ(MayNeedRestart(parse.request), c.mayNeedRestart)
            << c.arguments.join(' ').toStdString();
    }
}

// ---- naming a server --------------------------------------------------------------------

FoundServer server(const char* name, std::uint32_t address, std::array<std::uint8_t, 6> mac)
{
    // Workgroup and interface are the same for every server, so the output tests below can spell
    // out the exact text.
    FoundServer found;
    found.address = address;
    found.mac = mac;
    found.name = QString::fromUtf8(name);
    found.workgroup = QStringLiteral("WORKGROUP");
    found.interfaceName = QStringLiteral("veth0");
    return found;
}

const std::vector<FoundServer> kServers = {
    server("NAS-01", 0x0A46010A, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}),
    server("nas-02", 0x0A46010B, {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}),
    server("Twin", 0xC0A80164, {0x00, 0x11, 0x22, 0x33, 0x44, 0x77}),
    server("Twin", 0xC0A80164, {0x00, 0x11, 0x22, 0x33, 0x44, 0x88}),
    server("\xC3\x84pfel", 0x0A46010C, {0x00, 0x11, 0x22, 0x33, 0x44, 0x99}),
};

struct MatchCase
{
    const char* name;
    const char* text;
    // Indices into kServers, in ascending order, since the comparison is on the whole vector.
    std::vector<int> rows;
};

void PrintTo(const MatchCase& c, std::ostream* out)
{
    *out << c.name;
}

// The cases show these rules: a MAC matches with one kind of separator in any letter case; a mixed
// separator makes the text a name; ASCII names match in any case, while non-ASCII letters must
// match as written; names match whole, not by prefix; and every row that fits is returned.
const MatchCase kMatchCases[] = {
    {"macWithColons", "00:11:22:33:44:55", {0}},
    {"macWithDashesLowerCase", "aa-bb-cc-dd-ee-ff", {1}},
    {"macWithMixedCase", "Aa:bB:cc:DD:ee:Ff", {1}},
    {"macWithMixedSeparatorsIsAName", "00:11-22:33:44:55", {}},
    {"address", "10.70.1.10", {0}},
    {"nameInOtherCase", "nas-01", {0}},
    {"nameInUpperCase", "NAS-02", {1}},
    {"twoServersOnOneAddress", "192.168.1.100", {2, 3}},
    {"twoServersWithOneName", "TWIN", {2, 3}},
    {"macTellsTwinsApart", "00-11-22-33-44-88", {3}},
    {"nonAsciiLettersKeepTheirCase", "\xC3\xA4pfel", {}},
    {"nonAsciiNameAsWritten", "\xC3\x84pfel", {4}},
    {"unknownAddress", "10.70.1.99", {}},
    {"prefixOfAName", "NAS-0", {}},
    {"unknownMac", "00:00:00:00:00:01", {}},
};

class CliServerMatch : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(CliServerMatch, FindsTheNamedRows)
{
    // An empty vector means no server is named by the text.
    EXPECT_EQ(MatchServers(kServers, QString::fromUtf8(GetParam().text)), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Table, CliServerMatch, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- output -------------------------------------------------------------------------------

WireCodePage latinPage()
{
    // Texts in replies and settings are decoded with CP1252 as the wire code page in every output
    // test below.
    return *WireCodePage::Open("CP1252");
}

std::string jsonOf(const QJsonObject& object)
{
    // JsonLine gives one compact line ending in a newline; keys come out sorted because
    // QJsonObject keeps its keys in sorted order.
    return JsonLine(object).toStdString();
}

TEST(CliOutput, DiscoverJsonIsOneCompactSortedLine)
{
    // The JSON form writes the MAC with colons and upper-case hex digits.
    EXPECT_EQ(jsonOf(DiscoverJson(kServers[0])),
              "{\"address\":\"10.70.1.10\",\"interface\":\"veth0\",\"mac\":\"00:11:22:33:44:55\","
              "\"name\":\"NAS-01\",\"workgroup\":\"WORKGROUP\"}\n");
}

// A server on another network than the interface it answered on is marked, with the
// network this computer is on; one whose reach is unknown is not.
TEST(CliOutput, DiscoverJsonMarksServersThisComputerCannotReach)
{
    FoundServer factory = kServers[2];
    // Setting reachable to false together with a network is what brings in the "note" key naming
    // that network.
    factory.reachable = false;
    factory.network = QStringLiteral("10.70.0.0/16");
    const QJsonObject marked = DiscoverJson(factory);
    EXPECT_EQ(marked["reachable"], false);
    EXPECT_TRUE(marked["note"].toString().contains("10.70.0.0/16")) << jsonOf(marked);
    FoundServer near = kServers[0];
    near.reachable = true;
    EXPECT_EQ(DiscoverJson(near)["reachable"], true);
    // A reachable server gets "reachable": true but no note.
    EXPECT_FALSE(DiscoverJson(near).contains("note"));
}

TEST(CliOutput, DiscoverTablePadsColumns)
{
    const std::vector<FoundServer> servers = {kServers[0], kServers[1]};
    // Each column is padded to its widest entry plus two spaces: NAME is as wide as "NAS-01" (6)
    // plus 2, so "NAME" is followed by 4 spaces; ADDRESS is 10 plus 2 wide. The last column is not
    // padded.
    EXPECT_EQ(DiscoverTable(servers).toStdString(),
              "NAME    ADDRESS     WORKGROUP  MAC                INTERFACE\n"
              "NAS-01  10.70.1.10  WORKGROUP  00:11:22:33:44:55  veth0\n"
              "nas-02  10.70.1.11  WORKGROUP  AA:BB:CC:DD:EE:FF  veth0\n");
}

// A GET_INFO reply with no TAG_GATEWAY field, used to show how a missing field is printed.
const Bytes kStorageDetails = datagram(
    MSG_GET_INFO,
    {text(TAG_NAME, "NAS-01"), text(TAG_WORKGROUP, "OFFICE"), field(TAG_VERSION, fromHex("20 0a")),
     field(TAG_MAC, fromHex("00 11 22 33 44 55")), field(TAG_IP_MODE, fromHex("00")),
     field(TAG_IP, fromHex("0a 46 01 0a")), field(TAG_NETMASK, fromHex("ff ff 00 00"))});

TEST(CliOutput, StorageDetailsAsJson)
{
    // The reply is passed as a raw pointer and an int length, so the size is narrowed with int().
    const QJsonObject details =
        DetailsJson(kStorageDetails.data(), int(kStorageDetails.size()), latinPage());
    // The reply has no gateway field: null, not left out.
    EXPECT_EQ(jsonOf(details),
              "{\"address\":\"10.70.1.10\",\"dhcp\":false,\"gateway\":null,\"kind\":\"storage\","
              "\"mac\":\"00:11:22:33:44:55\",\"name\":\"NAS-01\",\"netmask\":\"255.255.0.0\","
              "\"version\":\"2.010\",\"workgroup\":\"OFFICE\"}\n");
}

TEST(CliOutput, StorageDetailsAsLabelledLines)
{
    // The text form writes the MAC with dashes, and the missing gateway still gets its label, with
    // nothing after the colon.
    EXPECT_EQ(
        DetailsText(kStorageDetails.data(), int(kStorageDetails.size()), latinPage()).toStdString(),
        "Server Name: NAS-01\n"
        "Workgroup Name: OFFICE\n"
        "Version: 2.010\n"
        "MAC Address: 00-11-22-33-44-55\n"
        "DHCP: Disabled\n"
        "IP Address: 10.70.1.10\n"
        "Subnet Mask: 255.255.0.0\n"
        "Gateway:\n");
}

// Carries both WAN fields (TAG_IP, TAG_NETMASK, TAG_GATEWAY) and LAN fields (TAG_LAN_*), but no
// TAG_LAN_GATEWAY; the name ends in a byte that only the code page can turn into a letter.
const Bytes kGatewayDetails = datagram(
    MSG_GET_INFO,
    {text(TAG_NAME, "GW-\xE9"), text(TAG_WORKGROUP, "OFFICE"), field(TAG_VERSION, fromHex("13 05")),
     field(TAG_GATEWAY_MODEL, fromHex("01")), field(TAG_MAC, fromHex("00 11 22 33 44 66")),
     field(TAG_IP_MODE, fromHex("03")), field(TAG_IP, fromHex("00 00 00 00")),
     field(TAG_NETMASK, fromHex("00 00 00 00")), field(TAG_GATEWAY, fromHex("00 00 00 00")),
     field(TAG_LAN_MAC, fromHex("00 11 22 33 44 67")), field(TAG_LAN_IP_MODE, fromHex("09")),
     field(TAG_LAN_IP, fromHex("c0 a8 00 01")), field(TAG_LAN_NETMASK, fromHex("ff ff ff 00"))});

TEST(CliOutput, GatewayDetailsAsJson)
{
    // The output has wan_* and lan_* keys in place of the storage keys address, netmask, gateway
    // and dhcp.
    const QJsonObject details =
        DetailsJson(kGatewayDetails.data(), int(kGatewayDetails.size()), latinPage());
    // Texts come from the wire code page; a zero address stays as it is; an unknown type keeps
    // its number; a missing field is null.
    EXPECT_EQ(jsonOf(details),
              "{\"kind\":\"gateway\",\"lan_address\":\"192.168.0.1\",\"lan_connection_type\":9,"
              "\"lan_gateway\":null,\"lan_mac\":\"00:11:22:33:44:67\","
              "\"lan_netmask\":\"255.255.255.0\",\"name\":\"GW-\xC3\xA9\",\"version\":\"1.35\","
              "\"wan_address\":\"0.0.0.0\",\"wan_connection_type\":\"pppoe\","
              "\"wan_gateway\":\"0.0.0.0\",\"wan_mac\":\"00:11:22:33:44:66\","
              "\"wan_netmask\":\"0.0.0.0\",\"workgroup\":\"OFFICE\"}\n");
}

TEST(CliOutput, GatewayDetailsShowHeadingsAndEmptyRows)
{
    const QString text =
        DetailsText(kGatewayDetails.data(), int(kGatewayDetails.size()), latinPage());
    // A blank line comes before each section heading, and the heading sits on its own line.
    EXPECT_TRUE(text.contains(QStringLiteral("Version: 1.35\n\nWAN Settings\nMAC Address: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n\nLAN Settings\n"))) << text.toStdString();
}

SystemSettings systemOf(const char* name)
{
    // Fields are the name and then month, day, year, hour, minute, second as texts, which
    // SettingsJson joins into "12/31/2026" and "23:59:58".
    return {name, "12", "31", "2026", "23", "59", "58"};
}

TEST(CliOutput, StorageSettingsAsJson)
{
    StorageSettings settings;
    settings.system = systemOf("NAS-01");
    settings.ipMode = MODE_DHCP;
    settings.ipAddress = 0x0A46010A;
    settings.subnetMask = 0xFFFF0000;
    // DHCP mode gives "dhcp": true, while the stored address and mask are still printed.
    EXPECT_EQ(jsonOf(SettingsJson(settings, latinPage())),
              "{\"address\":\"10.70.1.10\",\"date\":\"12/31/2026\",\"dhcp\":true,"
              "\"gateway\":\"0.0.0.0\",\"kind\":\"storage\",\"name\":\"NAS-01\","
              "\"netmask\":\"255.255.0.0\",\"time\":\"23:59:58\"}\n");
}

TEST(CliOutput, GatewaySettingsNeverShowPasswords)
{
    GatewaySettings settings;
    settings.system = systemOf("GW-1");
    settings.wanMode = MODE_PPTP;
    settings.pppoeUser = "dsl";
    settings.pppoePassword = "pppoe-secret";
    settings.pptpServer = 0x0A000001;
    settings.pptpUser = "vpn";
    settings.pptpPassword = "pptp-secret";
    settings.dhcpServerEnabled = DHCPD_ON;
    settings.lanAddress = 0xC0A80001;
    // The expected JSON has pppoe_user and pptp_user but no password keys, even though both
    // passwords are set.
    const std::string json = jsonOf(SettingsJson(settings, latinPage()));
    EXPECT_EQ(json,
              "{\"date\":\"12/31/2026\",\"dhcp_end\":\"0.0.0.0\",\"dhcp_server\":true,"
              "\"dhcp_start\":\"0.0.0.0\",\"kind\":\"gateway\",\"lan_address\":\"192.168.0.1\","
              "\"lan_gateway\":\"0.0.0.0\",\"lan_netmask\":\"0.0.0.0\",\"name\":\"GW-1\","
              "\"pppoe_user\":\"dsl\",\"pptp_server\":\"10.0.0.1\",\"pptp_user\":\"vpn\","
              "\"time\":\"23:59:58\",\"wan\":\"pptp\",\"wan_address\":\"0.0.0.0\","
              "\"wan_gateway\":\"0.0.0.0\",\"wan_netmask\":\"0.0.0.0\"}\n");
    const std::string text = SettingsText(settings, latinPage()).toStdString();
    // Both the JSON line and the text form are searched for the word shared by the two passwords,
    // so a leak in either form fails.
    for (const std::string& shown : {json, text}) {
        EXPECT_EQ(shown.find("secret"), std::string::npos) << shown;
    }
}

// ---- password files -------------------------------------------------------------------------

// The lab's servers judge the same files by the login.
std::vector<cli_cases::SecretFileCase> secretCases()
{
    // The shared cases get one more row of exactly kMaxSecretBytes, the largest content that must
    // still be read.
    std::vector<cli_cases::SecretFileCase> cases = cli_cases::SecretFileCases();
    cases.push_back(
        {"longestAllowed", QByteArray(kMaxSecretBytes, 'p'), std::string(kMaxSecretBytes, 'p')});
    return cases;
}

class CliSecretFile : public ::testing::TestWithParam<cli_cases::SecretFileCase>
{
};

TEST_P(CliSecretFile, ReadsFromFileAndStandardInput)
{
    const cli_cases::SecretFileCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each case writes its content to a fresh file in a temporary directory that QTemporaryDir
    // removes when it goes out of scope.
    const QString path = dir.filePath(QStringLiteral("pass"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
    file.close();

    QString error;
    // A real path is read from the file itself; the same content must then give the same password
    // through "-".
    EXPECT_EQ(ReadSecretFile(path, stdin, error), c.password) << error.toStdString();

    // A temporary stream stands in for standard input so that "-" can be tested without the
    // process's own stdin.
    std::FILE* input = std::tmpfile();
    ASSERT_NE(input, nullptr);
    std::fwrite(c.content.constData(), 1, std::size_t(c.content.size()), input);
    // After writing, the stream position is at the end; without the rewind ReadSecretFile would
    // read nothing.
    std::rewind(input);
    EXPECT_EQ(ReadSecretFile(QStringLiteral("-"), input, error), c.password) << error.toStdString();
    // Closing a std::tmpfile stream also removes the file.
    std::fclose(input);
}

INSTANTIATE_TEST_SUITE_P(Table, CliSecretFile, ::testing::ValuesIn(secretCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CliSecretFile, MissingAndOverlongFilesAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    const QString missing = dir.filePath(QStringLiteral("missing"));
    // A path that does not exist gives an empty result, and the error text names the path.
    EXPECT_FALSE(ReadSecretFile(missing, stdin, error));
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();

    const QString longFile = dir.filePath(QStringLiteral("long"));
    QFile file(longFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over kMaxSecretBytes must be refused.
    file.write(QByteArray(kMaxSecretBytes + 1, 'p'));
    file.close();
    // The error is cleared so that the check below sees only the message from the overlong file.
    error.clear();
    EXPECT_FALSE(ReadSecretFile(longFile, stdin, error));
    EXPECT_FALSE(error.isEmpty());
}

// ---- the set command's options and refusals -------------------------------------------------

// The lab's NAS-01 and GW-02 as their settings read.
AnySettings labServer(bool gateway)
{
    // Both lab servers use a fixed address mode; the gateway also has PPTP and DHCP-server values,
    // so a refusal can come from a check against the current settings.
    if (gateway) {
        GatewaySettings g;
        g.system = systemOf("GW-02");
        g.wanMode = MODE_FIXED;
        g.wanAddress = 0x0A460102;
        g.wanNetmask = 0xFFFF0000;
        g.wanGateway = 0x0A46FFFE;
        g.pptpServer = 0x0A090909;
        g.pptpUser = "gw-user";
        g.lanAddress = 0xC0A80301;
        g.lanNetmask = 0xFFFFFF00;
        g.dhcpServerEnabled = DHCPD_ON;
        g.dhcpStart = 0xC0A80364;
        g.dhcpEnd = 0xC0A803C7;
        return g;
    }
    StorageSettings s;
    s.system = systemOf("NAS-01");
    s.ipMode = MODE_FIXED;
    s.ipAddress = 0x0A460101;
    s.subnetMask = 0xFFFF0000;
    s.gateway = 0x0A46FFFE;
    return s;
}

SettingsEdit edit(bool gateway, const QStringList& options)
{
    // "set x" is put in front of the options, so every table entry lists only options.
    const CliParse parse =
        ParseCliArguments(QStringList{QStringLiteral("set"), QStringLiteral("x")} + options);
    // EXPECT rather than ASSERT: a parse error is reported, but EditSettings still runs on
    // whatever request was parsed.
    EXPECT_TRUE(parse.error.isEmpty()) << parse.error.toStdString();
    // Edits run with no secrets, CP1252 as the wire page, and a default-built last argument.
    return EditSettings(labServer(gateway), parse.request, CliSecrets{}, latinPage(), {});
}

// The lab sends the same settings to its servers and finds nothing written.
class CliRefusal : public ::testing::TestWithParam<cli_cases::RefusalCase>
{
};

TEST_P(CliRefusal, NamesTheOption)
{
    const cli_cases::RefusalCase& c = GetParam();
    const SettingsEdit refused = edit(c.gateway, c.options);
    // Only the start of the refusal must match, so the text after the named option may change
    // freely.
    EXPECT_TRUE(refused.refusal.startsWith(QString::fromUtf8(c.message)))
        << refused.refusal.toStdString();
}

TEST(CliRefusal, AcceptedChangesPassEveryRule)
{
    const struct
    {
        bool gateway;
        QStringList options;
    } accepted[] = {
        {false, args({"--name", "NAS-02", "--ip", "10.0.0.5", "--netmask", "255.0.0.0"})},
        {true, args({"--ip", "10.0.0.5", "--netmask", "255.0.0.0"})},
        {true, args({"--wan", "pppoe", "--pppoe-user", "dsl"})},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        // Each accepted edit must come back with no refusal, no core message, and configChanged
        // set.
        const SettingsEdit changed = edit(c.gateway, c.options);
        EXPECT_TRUE(changed.refusal.isEmpty()) << changed.refusal.toStdString();
        EXPECT_EQ(changed.verdict.message, CoreMessage::None);
        EXPECT_TRUE(changed.verdict.configChanged);
    }
}

// The refusal table comes from cli_cases, and the lab uses the same one.
INSTANTIATE_TEST_SUITE_P(Table, CliRefusal, ::testing::ValuesIn(cli_cases::RefusalCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
