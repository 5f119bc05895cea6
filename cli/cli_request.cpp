// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the command line into a CliRequest.
#include "cli/cli_request.h"

#include "protocol/message.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace {

enum : unsigned {
    kDiscover = 1u << 0,
    kDetails = 1u << 1,
    kGet = 1u << 2,
    kSet = 1u << 3,
    kApply = 1u << 4,
    kAny = kDiscover | kDetails | kGet | kSet | kApply,
};

constexpr double kMinWaitSeconds = 0.1;
constexpr double kMaxWaitSeconds = 60;
// One socket serves every session; more at once would only queue at the servers' side.
constexpr int kMostParallel = 256;

using Apply = std::function<QString(CliRequest&, const QString&)>;

struct OptionEntry
{
    const char* name;
    bool takesValue;
    unsigned commands;
    bool gatewayOnly;
    Apply apply; // returns the rule the value breaks, or empty
};

QString address(std::optional<std::uint32_t>& target, const QString& value)
{
    target = ParseDottedAddress(value);
    return target ? QString() : QStringLiteral("takes a dotted address such as 192.168.1.10");
}

QString clock(std::optional<ClockTexts>& target, const QString& value, QChar separator,
              const char* shape, int lastDigits)
{
    const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})\\%1(\\d{1,2})\\%1(\\d{1,%2})$").arg(separator).arg(lastDigits));
    const auto match = pattern.match(value);
    if (!match.hasMatch())
        return QStringLiteral("takes %1").arg(QLatin1String(shape));
    target = ClockTexts{match.captured(1), match.captured(2), match.captured(3)};
    return {};
}

// Scripts write ISO 8601 (date +%F); people write the date as the wizard shows it.
QString dateOf(std::optional<ClockTexts>& target, const QString& value)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const auto match = iso.match(value); match.hasMatch()) {
        target = ClockTexts{match.captured(2), match.captured(3), match.captured(1)};
        return {};
    }
    return clock(target, value, QLatin1Char('/'), "MM/DD/YYYY or YYYY-MM-DD", 4);
}

// A time without seconds is on the minute.
QString timeOf(std::optional<ClockTexts>& target, const QString& value)
{
    static const QRegularExpression minutes(QStringLiteral("^(\\d{1,2}):(\\d{1,2})$"));
    if (const auto match = minutes.match(value); match.hasMatch()) {
        target = ClockTexts{match.captured(1), match.captured(2), QStringLiteral("00")};
        return {};
    }
    return clock(target, value, QLatin1Char(':'), "HH:MM:SS or HH:MM", 2);
}

template <typename Value>
QString choice(std::optional<Value>& target, const QString& value,
               std::initializer_list<std::pair<const char*, Value>> choices)
{
    QStringList names;
    for (const auto& [name, number] : choices) {
        if (value == QLatin1String(name)) {
            target = number;
            return {};
        }
        names << QLatin1String(name);
    }
    return QStringLiteral("takes %1").arg(names.join(QStringLiteral(", ")));
}

QString text(std::optional<QString>& target, const QString& value)
{
    target = value;
    return {};
}

QString fileName(QString& target, const QString& value)
{
    if (value.isEmpty())
        return QStringLiteral("takes a file name, or - for standard input");
    target = value;
    return {};
}

const std::vector<OptionEntry>& optionTable()
{
    static const std::vector<OptionEntry> table = {
        {"help", false, kAny, false,
         [](CliRequest& r, const QString&) {
             r.help = true;
             return QString();
         }},
        {"version", false, kAny, false,
         [](CliRequest& r, const QString&) {
             r.version = true;
             return QString();
         }},
        {"verbose", false, kAny, false,
         [](CliRequest& r, const QString&) {
             r.verbose = true;
             return QString();
         }},
        {"codepage", true, kAny, false,
         [](CliRequest& r, const QString& v) {
             r.codePage = v;
             return v.isEmpty() ? QStringLiteral("takes a code page name") : QString();
         }},
        {"wait", true, kAny, false,
         [](CliRequest& r, const QString& v) {
             bool ok = false;
             const double seconds = v.toDouble(&ok);
             if (!ok || !std::isfinite(seconds) || seconds < kMinWaitSeconds ||
                 seconds > kMaxWaitSeconds)
                 return QStringLiteral("takes seconds from 0.1 to 60");
             r.waitMs = static_cast<int>(std::lround(seconds * 1000));
             return QString();
         }},
        {"json", false, kDiscover | kDetails | kGet | kApply, false,
         [](CliRequest& r, const QString&) {
             r.json = true;
             return QString();
         }},
        {"user", true, kGet | kSet | kApply, false,
         [](CliRequest& r, const QString& v) {
             r.user = v;
             return QString();
         }},
        {"password-file", true, kGet | kSet | kApply, false,
         [](CliRequest& r, const QString& v) { return fileName(r.passwordFile, v); }},
        {"name", true, kSet, false,
         [](CliRequest& r, const QString& v) { return text(r.name, v); }},
        {"date", true, kSet, false,
         [](CliRequest& r, const QString& v) { return dateOf(r.date, v); }},
        {"time", true, kSet, false,
         [](CliRequest& r, const QString& v) { return timeOf(r.time, v); }},
        {"sync-clock", false, kSet, false,
         [](CliRequest& r, const QString&) {
             r.syncClock = true;
             return QString();
         }},
        {"dhcp", false, kSet, false,
         [](CliRequest& r, const QString&) {
             r.dhcp = true;
             return QString();
         }},
        {"ip", true, kSet, false, [](CliRequest& r, const QString& v) { return address(r.ip, v); }},
        {"netmask", true, kSet, false,
         [](CliRequest& r, const QString& v) { return address(r.netmask, v); }},
        {"gateway", true, kSet, false,
         [](CliRequest& r, const QString& v) { return address(r.gateway, v); }},
        {"wan", true, kSet, true,
         [](CliRequest& r, const QString& v) {
             return choice<std::uint8_t>(r.wan, v,
                                         {{"dhcp", MODE_DHCP},
                                          {"fixed", MODE_FIXED},
                                          {"pppoe", MODE_PPPOE},
                                          {"pptp", MODE_PPTP}});
         }},
        {"pppoe-user", true, kSet, true,
         [](CliRequest& r, const QString& v) { return text(r.pppoeUser, v); }},
        {"pppoe-password-file", true, kSet, true,
         [](CliRequest& r, const QString& v) { return fileName(r.pppoePasswordFile, v); }},
        {"pptp-server", true, kSet, true,
         [](CliRequest& r, const QString& v) { return address(r.pptpServer, v); }},
        {"pptp-user", true, kSet, true,
         [](CliRequest& r, const QString& v) { return text(r.pptpUser, v); }},
        {"pptp-password-file", true, kSet, true,
         [](CliRequest& r, const QString& v) { return fileName(r.pptpPasswordFile, v); }},
        {"lan-ip", true, kSet, true,
         [](CliRequest& r, const QString& v) { return address(r.lanIp, v); }},
        {"lan-netmask", true, kSet, true,
         [](CliRequest& r, const QString& v) { return address(r.lanNetmask, v); }},
        {"lan-gateway", true, kSet, true,
         [](CliRequest& r, const QString& v) { return address(r.lanGateway, v); }},
        {"dhcp-server", true, kSet, true,
         [](CliRequest& r, const QString& v) {
             return choice<std::uint8_t>(r.dhcpServer, v, {{"on", DHCPD_ON}, {"off", DHCPD_OFF}});
         }},
        {"dhcp-start", true, kSet, true,
         [](CliRequest& r, const QString& v) { return address(r.dhcpStart, v); }},
        {"dhcp-end", true, kSet, true,
         [](CliRequest& r, const QString& v) { return address(r.dhcpEnd, v); }},
        {"check", false, kApply, false,
         [](CliRequest& r, const QString&) {
             r.check = true;
             return QString();
         }},
        {"diff", false, kApply, false,
         [](CliRequest& r, const QString&) {
             r.diff = true;
             return QString();
         }},
        {"parallel", true, kApply, false,
         [](CliRequest& r, const QString& v) {
             bool ok = false;
             const int n = v.toInt(&ok);
             if (!ok || n < 1 || n > kMostParallel)
                 return QStringLiteral("takes a whole number from 1 to %1").arg(kMostParallel);
             r.parallel = n;
             return QString();
         }},
        {"restart", true, kSet | kApply, false,
         [](CliRequest& r, const QString& v) {
             std::optional<RestartChoice> restart;
             const QString rule = choice<RestartChoice>(restart, v,
                                                        {{"yes", RestartChoice::Yes},
                                                         {"no", RestartChoice::No},
                                                         {"ask", RestartChoice::Ask}});
             if (restart)
                 r.restart = *restart;
             return rule;
         }},
    };
    return table;
}

const OptionEntry* findOption(const QString& name)
{
    for (const OptionEntry& entry : optionTable()) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

unsigned commandBit(CliCommand command)
{
    switch (command) {
    case CliCommand::Discover:
        return kDiscover;
    case CliCommand::Details:
        return kDetails;
    case CliCommand::Get:
        return kGet;
    case CliCommand::Set:
        return kSet;
    case CliCommand::Apply:
        return kApply;
    case CliCommand::None:
        break;
    }
    return 0;
}

std::optional<CliCommand> commandNamed(const QString& word)
{
    static const std::pair<const char*, CliCommand> kCommands[] = {
        {"discover", CliCommand::Discover},
        {"details", CliCommand::Details},
        {"get", CliCommand::Get},
        {"set", CliCommand::Set},
        {"apply", CliCommand::Apply}};
    for (const auto& [name, command] : kCommands) {
        if (word == QLatin1String(name))
            return command;
    }
    return std::nullopt;
}

const char* commandName(CliCommand command)
{
    switch (command) {
    case CliCommand::Discover:
        return "discover";
    case CliCommand::Details:
        return "details";
    case CliCommand::Get:
        return "get";
    case CliCommand::Set:
        return "set";
    case CliCommand::Apply:
        return "apply";
    case CliCommand::None:
        break;
    }
    return "";
}

// Combinations that make no sense together, checked once every option is read.
QString checkCombinations(const CliRequest& r)
{
    if (r.dhcp && r.ip)
        return QStringLiteral("--dhcp: cannot go with --ip");
    if (r.dhcp && r.wan)
        return QStringLiteral("--dhcp: cannot go with --wan");
    if (!r.ip && r.netmask)
        return QStringLiteral("--netmask: needs --ip");
    if (!r.ip && r.gateway)
        return QStringLiteral("--gateway: needs --ip");
    if (r.syncClock && (r.date || r.time))
        return QStringLiteral("--sync-clock: cannot go with --date or --time");
    int fromStandardInput = 0;
    for (const QString* file : {&r.passwordFile, &r.pppoePasswordFile, &r.pptpPasswordFile})
        fromStandardInput += *file == QLatin1String("-") ? 1 : 0;
    if (fromStandardInput > 1)
        return QStringLiteral("--password-file: only one option may read standard input (-)");
    return {};
}

} // namespace

std::optional<std::uint32_t> ParseDottedAddress(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    std::uint32_t address = 0;
    for (int i = 1; i <= 4; ++i) {
        const int part = match.captured(i).toInt();
        if (part > 255)
            return std::nullopt;
        address = address << 8 | static_cast<std::uint32_t>(part);
    }
    return address;
}

CliParse ParseCliArguments(const QStringList& arguments)
{
    CliParse parse;
    CliRequest& request = parse.request;
    QStringList positional;
    bool optionsEnded = false;
    QString firstError;
    auto fail = [&firstError](const QString& message) {
        if (firstError.isEmpty())
            firstError = message;
    };

    struct Pending
    {
        const OptionEntry* entry;
        QString value;
    };
    std::vector<Pending> options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QLatin1String("--")) ||
            argument == QLatin1String("-")) {
            if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1 && !optionsEnded)
                fail(QStringLiteral("%1: unknown option").arg(argument));
            else
                positional << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        const OptionEntry* entry = findOption(name);
        if (!entry) {
            // A password typed on the command line shows in every user's process list.
            if (name == QLatin1String("password") || name.endsWith(QLatin1String("-password")))
                fail(QStringLiteral("--%1: passwords are never taken from the command line, where "
                                    "other users can read them; use --%1-file or "
                                    "HARRIER_PASSWORD")
                         .arg(name));
            else
                fail(QStringLiteral("--%1: unknown option").arg(name));
            continue;
        }
        QString value;
        if (entry->takesValue) {
            if (equals >= 0) {
                value = argument.mid(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                fail(QStringLiteral("--%1: needs a value").arg(name));
                continue;
            }
        } else if (equals >= 0) {
            fail(QStringLiteral("--%1: takes no value").arg(name));
            continue;
        }
        options.push_back({entry, value});
    }

    if (!positional.isEmpty()) {
        const auto command = commandNamed(positional.front());
        if (command)
            request.command = *command;
        else
            fail(QStringLiteral("%1: unknown command (discover, details, get, set or apply)")
                     .arg(positional.front()));
    }

    for (const Pending& option : options) {
        const QString flag = QStringLiteral("--") + QLatin1String(option.entry->name);
        if (request.given.contains(flag)) {
            fail(QStringLiteral("%1: given twice").arg(flag));
            continue;
        }
        request.given << flag;
        if (request.command != CliCommand::None &&
            !(option.entry->commands & commandBit(request.command))) {
            fail(QStringLiteral("%1: not an option of %2")
                     .arg(flag, QLatin1String(commandName(request.command))));
            continue;
        }
        const QString rule = option.entry->apply(request, option.value);
        if (!rule.isEmpty())
            fail(QStringLiteral("%1: %2").arg(flag, rule));
    }

    // --help and --version answer whatever else the line holds.
    if (request.help || request.version)
        return parse;

    if (firstError.isEmpty()) {
        const bool takesServer = request.command == CliCommand::Details ||
                                 request.command == CliCommand::Get ||
                                 request.command == CliCommand::Set;
        const bool takesDocument = request.command == CliCommand::Apply;
        if (request.command == CliCommand::None)
            fail(QStringLiteral("a command is needed: discover, details, get, set or apply"));
        else if (takesDocument && positional.size() < 2)
            fail(QStringLiteral("apply: needs a FILE (YAML or JSON, - for standard input)"));
        else if (takesDocument && positional.size() > 2)
            fail(QStringLiteral("%1: unexpected argument").arg(positional.back()));
        else if (takesDocument)
            request.document = positional[1];
        else if (takesServer && positional.size() < 2)
            fail(QStringLiteral("%1: needs a SERVER (mac, address or name)")
                     .arg(QLatin1String(commandName(request.command))));
        else if (positional.size() > (takesServer ? 2 : 1))
            fail(QStringLiteral("%1: unexpected argument").arg(positional.back()));
        else if (takesServer)
            request.server = positional[1];
    }
    if (firstError.isEmpty())
        fail(checkCombinations(request));
    parse.error = firstError;
    return parse;
}

QString FirstGatewayOnlyOption(const CliRequest& request)
{
    for (const QString& flag : request.given) {
        const OptionEntry* entry = findOption(flag.mid(2));
        if (entry && entry->gatewayOnly)
            return flag;
    }
    return {};
}

QString CliUsage()
{
    return QStringLiteral(
        "Usage:\n"
        "  harrier-cli discover [--wait SECONDS] [--json]\n"
        "  harrier-cli details SERVER [--wait SECONDS] [--json]\n"
        "  harrier-cli get SERVER [--wait SECONDS] [--json] [--user NAME] [--password-file "
        "FILE|-]\n"
        "  harrier-cli set SERVER [--wait SECONDS] [--user NAME] [--password-file FILE|-]\n"
        "      [--name NAME] [--date DATE] [--time TIME] [--sync-clock]\n"
        "      [--dhcp | --ip A [--netmask M] [--gateway G]]\n"
        "      gateways only: [--wan dhcp|fixed|pppoe|pptp] [--pppoe-user U]\n"
        "      [--pppoe-password-file F|-] [--pptp-server A] [--pptp-user U]\n"
        "      [--pptp-password-file F|-] [--lan-ip A] [--lan-netmask M] [--lan-gateway G]\n"
        "      [--dhcp-server on|off] [--dhcp-start A] [--dhcp-end A]\n"
        "      [--restart yes|no|ask]\n"
        "  harrier-cli apply FILE|- [--check] [--diff] [--json] [--parallel N]\n"
        "      [--restart yes|no] [--wait SECONDS] [--user NAME] [--password-file FILE|-]\n"
        "\n"
        "Finds the storage servers and gateways on the local network segment (UDP port 8097),\n"
        "shows their details and settings, and changes them.\n"
        "\n"
        "Commands:\n"
        "  discover   list the servers that answer a discovery\n"
        "  details    what a server reports about itself\n"
        "  get        a server's settings (needs its administrator)\n"
        "  set        change a server's settings (needs its administrator)\n"
        "  apply      bring every server a YAML or JSON document names to the settings it\n"
        "             gives; a server is named by its mac, its keys are those get --json\n"
        "             prints; only what differs is written\n"
        "\n"
        "SERVER is a mac (00:11:22:33:44:55 or 00-11-22-33-44-55), a dotted address or a name.\n"
        "\n"
        "Options:\n"
        "  --wait SECONDS         how long discovery collects replies (0.1 to 60, default 3)\n"
        "  --json                 JSON instead of text\n"
        "  --user NAME            administrator name (default Administrator)\n"
        "  --password-file FILE   administrator password from FILE, - for standard input;\n"
        "                         else from HARRIER_PASSWORD, else empty\n"
        "  --name NAME            server name\n"
        "  --date DATE            the server's date, MM/DD/YYYY or YYYY-MM-DD\n"
        "  --time TIME            the server's time, HH:MM:SS or HH:MM (seconds 00)\n"
        "  --sync-clock           the server's date and time from this computer's clock\n"
        "  --dhcp                 address by DHCP (a gateway's WAN side: like --wan dhcp)\n"
        "  --ip A                 fixed address (a gateway's WAN side)\n"
        "  --netmask M            subnet mask of the fixed address\n"
        "  --gateway G            default gateway of the fixed address\n"
        "  --wan TYPE             gateway's WAN connection: dhcp, fixed, pppoe or pptp\n"
        "  --pppoe-user U         PPPoE user name\n"
        "  --pppoe-password-file F  PPPoE password from F (- for standard input)\n"
        "  --pptp-server A        PPTP server address\n"
        "  --pptp-user U          PPTP user name\n"
        "  --pptp-password-file F   PPTP password from F (- for standard input)\n"
        "  --lan-ip A, --lan-netmask M, --lan-gateway G   the gateway's LAN side\n"
        "  --dhcp-server on|off   the gateway's DHCP server\n"
        "  --dhcp-start A, --dhcp-end A   its address range\n"
        "  --restart yes|no|ask   restart after a change that needs it (default ask, on the\n"
        "                         terminal); apply: for servers whose entry says nothing\n"
        "  --check                apply: compare only and tell what would change\n"
        "  --diff                 apply: old and new value of every field that differs\n"
        "  --parallel N           apply: servers handled at once (default 64)\n"
        "  --verbose              show every datagram sent or accepted on standard error;\n"
        "                         a copy sent again is marked (again 2/7)\n"
        "  --codepage NAME        code page of the texts on the wire (also HARRIER_CODEPAGE)\n"
        "  --help                 this text\n"
        "  --version              the version\n"
        "\n"
        "Exit status:\n"
        "  0 done, 1 refused by the server, 2 usage or validation error, 3 server not found,\n"
        "  4 no reply in time, 5 port 8097 unusable\n");
}

bool MayNeedRestart(const CliRequest& request)
{
    return request.name || request.dhcp || request.ip || request.netmask || request.gateway ||
           request.wan || request.pppoeUser || !request.pppoePasswordFile.isEmpty() ||
           request.pptpServer || request.pptpUser || !request.pptpPasswordFile.isEmpty() ||
           request.lanIp || request.lanNetmask || request.lanGateway;
}
