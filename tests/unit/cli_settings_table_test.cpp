// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli's table of names against every place that names an option or key: the parser,
// --help, the apply document, get --json, the manual page and the bash completion as the build
// wrote them, and the exit statuses wherever they are explained.
#include "cli/apply_compare.h"
#include "cli/apply_document.h"
#include "cli/cli_output.h"
#include "cli/cli_request.h"
#include "cli/cli_usage.h"
#include "cli/exit_status.h"
#include "cli/settings_table.h"
#include "platform/wire_code_page.h"

#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Reads the whole file as UTF-8. When the file won't open, a non-fatal failure naming the path is
// recorded and readAll on the unopened file gives empty text, so the caller's own checks fail as
// well instead of the test stopping here.
QString fileText(const char* path)
{
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// Every option as the table spells it, older spellings too.
QSet<QString> tableFlags()
{
    // Rows whose commands mask is zero have no command-line option and are left out. FlagOf
    // already carries the leading dashes, while older spellings are stored bare and get them here.
    QSet<QString> flags;
    for (const Setting& setting : Settings()) {
        if (!setting.commands)
            continue;
        flags << FlagOf(setting);
        for (const char* older : setting.olderFlags)
            flags << QStringLiteral("--") + QLatin1String(older);
    }
    return flags;
}

// The options a text names; roff writes each dash as \-.
QSet<QString> flagsIn(const QString& text, bool roff)
{
    // A name counts only where the two dashes follow neither a word character nor a dash, so a run
    // of three dashes or a dash inside a word adds nothing. The name starts with a lowercase
    // letter and goes on in lowercase letters and dashes.
    static const QRegularExpression plain(QStringLiteral("(?<![\\w-])--([a-z][a-z-]*)"));
    // In roff every dash of the name is written \-, so \-\-wan\-address is captured as
    // wan\-address and turned back into --wan-address below.
    static const QRegularExpression escaped(QStringLiteral("\\\\-\\\\-([a-z](?:[a-z]|\\\\-)*)"));
    QSet<QString> found;
    for (const auto& match : (roff ? escaped : plain).globalMatch(text))
        found << QStringLiteral("--") +
                     match.captured(1).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    return found;
}

// Sorting and joining with spaces lets two sets compare as one string whatever their hash order,
// and a failing EXPECT_EQ then prints both lists readably.
std::string listed(QSet<QString> set)
{
    QStringList list = set.values();
    list.sort();
    return list.join(QLatin1Char(' ')).toStdString();
}

// A value each type takes, as the command line or a document writes it.
QString exampleOf(const Setting& setting)
{
    // Each value is one the parser takes for that type. Choice and Boolean use the first listed
    // choice, so such a row needs at least one choice.
    switch (setting.type) {
    case ValueType::Flag:
        return QStringLiteral("true");
    case ValueType::Text:
        return QStringLiteral("NAS-02");
    case ValueType::CodePage:
        return QStringLiteral("CP1252");
    case ValueType::Address:
        return QStringLiteral("10.0.0.5");
    case ValueType::Date:
        return QStringLiteral("2026-12-31");
    case ValueType::Time:
        return QStringLiteral("10:30");
    case ValueType::Choice:
    case ValueType::Boolean:
        return QLatin1String(setting.choices.front().name);
    case ValueType::PasswordFile:
        return QStringLiteral("pw");
    case ValueType::Seconds:
        return QStringLiteral("2.5");
    case ValueType::Count:
        return QStringLiteral("8");
    case ValueType::Mac:
        // Mac leaves the switch and takes the final return, which also answers any value outside
        // the listed enumerators.
        break;
    }
    return QStringLiteral("02-4B-53-00-00-01");
}

// A Flag option takes no value, so only the option itself is given; an Address option, for
// example, is followed by 10.0.0.5.
QStringList optionWords(const QString& flag, const Setting& setting)
{
    QStringList words{flag};
    if (setting.type != ValueType::Flag)
        words << exampleOf(setting);
    return words;
}

// apply is given a document name and discover no target; every other command gets the server name,
// so set becomes set NAS-01.
QStringList commandWords(const CommandName& command)
{
    QStringList words{QLatin1String(command.name)};
    if (command.command == CliCommand::Apply)
        words << QStringLiteral("site.yaml");
    else if (command.command != CliCommand::Discover)
        words << QStringLiteral("NAS-01");
    return words;
}

TEST(CliSettingsTable, RowsAreInOrderAndEachNameIsOnce)
{
    QSet<QString> keys;
    QSet<QString> flags;
    const auto rows = Settings();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Setting& row = rows[i];
        SCOPED_TRACE(row.key);
        // Row i must carry id i, which keeps the table's order and its enum in step.
        EXPECT_EQ(std::size_t(row.id), i) << "SettingOf finds a row by its place";
        // Keys are lowercase words joined by single underscores: sync_clock passes, while Sync, _x
        // and a__b fail.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z]+(_[a-z]+)*$"))
                        .match(QLatin1String(row.key))
                        .hasMatch());
        EXPECT_FALSE(keys.contains(QLatin1String(row.key)));
        keys << QLatin1String(row.key);
        // Spellings are checked across all rows, older ones included, so no spelling can reach two
        // rows or repeat a row's current name.
        QStringList spellings{FlagOf(row)};
        for (const char* older : row.olderFlags)
            spellings << QStringLiteral("--") + QLatin1String(older);
        for (const QString& flag : spellings) {
            EXPECT_FALSE(flags.contains(flag)) << flag.toStdString();
            flags << flag;
        }
        // help is dereferenced without a null check, so every row must point at text, and that
        // text must not be empty.
        EXPECT_NE(*row.help, '\0');
        // Flag takes no value, and Choice and Boolean rows are left out of this check, as are rows
        // that no command takes.
        if (row.commands && row.type != ValueType::Flag && row.type != ValueType::Choice &&
            row.type != ValueType::Boolean) {
            EXPECT_NE(*row.value, '\0') << "--help names the value";
        }
    }
}

// Every option, under each spelling, for the commands that take it; any other command refuses
// it by name.
TEST(CliSettingsTable, EveryOptionParsesForItsCommandsOnly)
{
    // Every spelling of every option is tried against every command, which gives one parse per
    // row, spelling and command.
    for (const Setting& setting : Settings()) {
        if (!setting.commands)
            continue;
        QStringList spellings{FlagOf(setting)};
        for (const char* older : setting.olderFlags)
            spellings << QStringLiteral("--") + QLatin1String(older);
        for (const QString& flag : spellings) {
            for (const CommandName& command : CommandNames()) {
                SCOPED_TRACE(
                    QStringLiteral("%1 %2").arg(QLatin1String(command.name), flag).toStdString());
                QStringList words = commandWords(command) + optionWords(flag, setting);
                // The option this setting needs goes after it, so the line is complete where the
                // command takes the setting. Where the command doesn't take it, the expected
                // refusal still names the tested flag, which comes first on the line.
                if (setting.needs)
                    words += optionWords(FlagOf(*setting.needs), SettingOf(*setting.needs));
                const CliParse parse = ParseCliArguments(words);
                // Commands are bits in setting.commands; a clear bit means the parser must refuse
                // with exactly this message.
                if (!(setting.commands & command.bit)) {
                    EXPECT_EQ(parse.error, QStringLiteral("%1: not an option of %2")
                                               .arg(flag, QLatin1String(command.name)));
                    continue;
                }
                // A parse error ends the whole test here, because the checks below read the
                // request.
                ASSERT_TRUE(parse.error.isEmpty()) << parse.error.toStdString();
                // given records the spelling as typed, so an older spelling must show up under its
                // own name.
                EXPECT_TRUE(parse.request.given.contains(flag));
                if (!std::holds_alternative<int CliRequest::*>(setting.field)) {
                    EXPECT_TRUE(IsSet(setting, parse.request)) << "the value lands in its field";
                }
            }
        }
    }
}

// One older command line and the newer one expected to set the same things; name labels the case
// in test names and output.
struct Spelling
{
    const char* name;
    QStringList older;
    QStringList newer;
};

// gtest uses PrintTo to show a parameter when a case fails, so only the case's name appears
// instead of both argument lists.
void PrintTo(const Spelling& c, std::ostream* out)
{
    *out << c.name;
}

// What a request sets, as one line, for comparing two command lines.
std::string settingsOf(const QStringList& options)
{
    // Every line is parsed as set x followed by the options, so all the options must be valid for
    // set.
    const CliParse parse =
        ParseCliArguments(QStringList{QStringLiteral("set"), QStringLiteral("x")} + options);
    EXPECT_TRUE(parse.error.isEmpty()) << parse.error.toStdString();
    const CliRequest& r = parse.request;
    // An unset optional prints as -, so an unset field never matches a set one, whatever value
    // that one holds.
    const auto number = [](const auto& value) {
        return value ? QString::number(*value) : QStringLiteral("-");
    };
    // The first arg call fills %1 to %4 and the next two fill %5 and %6. Because MayNeedRestart's
    // result is part of the line, both spellings must also agree on it.
    return QStringLiteral("ip %1 netmask %2 lan %3 dhcp-server %4 restart %5 restart-rule %6")
        .arg(number(r.ip), number(r.netmask), number(r.lanIp), number(r.dhcpServer))
        .arg(int(r.restart))
        .arg(MayNeedRestart(r))
        .toStdString();
}

class CliOlderSpellings : public ::testing::TestWithParam<Spelling>
{
};

// Scripts written for the older names keep working and mean the same.
TEST_P(CliOlderSpellings, SetWhatTheNewNamesSet)
{
    // The two lines must give the same summary string, so a difference in any of its six parts
    // fails the case.
    EXPECT_EQ(settingsOf(GetParam().older), settingsOf(GetParam().newer));
}

// Each case's name becomes its test name through the lambda. For example, ipIsWanAddress requires
// --wan-address and --wan-netmask to fill the same ip and netmask fields as --ip and --netmask.
INSTANTIATE_TEST_SUITE_P(
    Table, CliOlderSpellings,
    ::testing::Values(
        Spelling{"ipIsAddress",
                 {"--ip", "10.0.0.5", "--netmask", "255.0.0.0", "--restart", "yes"},
                 {"--address", "10.0.0.5", "--netmask", "255.0.0.0", "--restart", "yes"}},
        // On a gateway the address options are its WAN side's.
        Spelling{"ipIsWanAddress",
                 {"--ip", "10.0.0.5", "--netmask", "255.0.0.0"},
                 {"--wan-address", "10.0.0.5", "--wan-netmask", "255.0.0.0"}},
        Spelling{
            "lanIpIsLanAddress", {"--lan-ip", "192.168.0.1"}, {"--lan-address", "192.168.0.1"}},
        Spelling{"dhcpServerOn", {"--dhcp-server", "on"}, {"--dhcp-server", "true"}},
        Spelling{"dhcpServerOff", {"--dhcp-server", "off"}, {"--dhcp-server", "false"}},
        Spelling{"restartTrue", {"--restart", "true"}, {"--restart", "yes"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliSettingsTable, HelpNamesEveryOptionAndNothingElse)
{
    // Every --name in the help text counts, prose included, and every spelling in the table, older
    // ones too, must appear.
    EXPECT_EQ(listed(flagsIn(CliUsage(), false)), listed(tableFlags()));
}

TEST(CliSettingsTable, ManualPageNamesEveryOptionAndNothingElse)
{
    // The page is read from the path that HARRIER_CLI_MAN gives.
    const QString page = fileText(HARRIER_CLI_MAN);
    // With roff set, only escaped \-\- names are counted; a literal -- in the page is not.
    EXPECT_EQ(listed(flagsIn(page, true)), listed(tableFlags()));
    // .\" opens a roff comment, and the text .\" table: anywhere in the page fails the test.
    EXPECT_FALSE(page.contains(QStringLiteral(".\\\" table:"))) << "a list the build left out";
}

// The threshold beyond which apply writes a clock is said where it is used; the read-back's own
// tolerance is measured against it.
TEST(CliSettingsTable, TheClockThresholdIsTheOneApplyWritesAt)
{
    // If kClockToleranceSeconds were 2, the phrase would be 2 seconds, and it must appear in the
    // SyncClock row's manual text and in both sentences of the page.
    const QString threshold = QStringLiteral("%1 seconds").arg(kClockToleranceSeconds);
    EXPECT_TRUE(QString::fromUtf8(SettingOf(SettingId::SyncClock).manual).contains(threshold));
    // simplified joins wrapped lines and collapses runs of spaces, so each phrase matches even
    // where the roff source breaks it across lines.
    const QString page = fileText(HARRIER_CLI_MAN).simplified();
    EXPECT_TRUE(page.contains("more than " + threshold + " off")) << "the sync_clock paragraph";
    EXPECT_TRUE(page.contains("the " + threshold + " beyond which")) << "lost datagrams";
}

// Every key `get --json` prints is one `apply` takes back, and every key the document takes
// reaches the request.
TEST(CliSettingsTable, DocumentTakesEveryKeyGetPrints)
{
    // The code page is dereferenced without a check, so CP1252 must open.
    const WireCodePage page = *WireCodePage::Open("CP1252");
    QSet<QString> printed;
    // Default-constructed settings of both kinds supply the keys that get --json prints; a key
    // found in either one counts.
    for (const QJsonObject& object :
         {SettingsJson(StorageSettings{}, page), SettingsJson(GatewaySettings{}, page)})
        for (const QString& key : object.keys())
            printed << key;
    printed << KeyOf(SettingId::Mac); // the session adds it
    // Each printed key must map to a table row, or apply could not take it back.
    for (const QString& key : printed)
        EXPECT_NE(SettingByKey(key), nullptr) << key.toStdString();

    // Rows kept out of the document are skipped. So are Mac, which every entry starts with, and
    // Kind.
    for (const Setting& setting : Settings()) {
        if (setting.document == InDocument::No || setting.id == SettingId::Mac ||
            setting.id == SettingId::Kind)
            continue;
        SCOPED_TRACE(setting.key);
        // Each document is one entry, the MAC line followed by the row's key and its example; a
        // Count row, for instance, gives key: 8.
        const QString entry = QStringLiteral("mac: 02-4B-53-00-00-01\n%1: %2\n")
                                  .arg(QLatin1String(setting.key), exampleOf(setting));
        const ApplyDocument document =
            ReadApplyDocument(entry.toStdString(), QStringLiteral("/"), page);
        ASSERT_TRUE(document.error.isEmpty()) << document.error.toStdString();
        // The entry's keys list only the tested key; the mac line is not among them.
        EXPECT_EQ(document.entries[0].keys, QStringList{QLatin1String(setting.key)});
        // Only InDocument::Yes rows must land in the settings. A row with any other value besides
        // No is read without error but sets nothing.
        EXPECT_EQ(IsSet(setting, document.entries[0].settings),
                  setting.document == InDocument::Yes);
    }
}

// Asks the built completion what Tab offers after `words`, as bash-completion does.
QStringList completed(const QStringList& words)
{
    // --norc and --noprofile keep the user's startup files out. After -c, bash becomes $0, the
    // completion script becomes $1, and the words follow. COMP_WORDS puts the program name in
    // front, so COMP_CWORD=$# points at the last word: for set NAS-01 -- it is 3, with -- as the
    // current word and NAS-01 as the previous one.
    const QStringList arguments =
        QStringList{
            QStringLiteral("--norc"),
            QStringLiteral("--noprofile"),
            QStringLiteral("-c"),
            QStringLiteral("source \"$1\"; shift; COMP_WORDS=(harrier-cli \"$@\"); "
                           "COMP_CWORD=$#; _harrier_cli harrier-cli "
                           "\"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD - 1]}\"; "
                           "printf '%s\\n' \"${COMPREPLY[@]}\""),
            QStringLiteral("bash"),
            QStringLiteral(HARRIER_CLI_COMPLETION)} +
        words;
    QProcess bash;
    bash.start(QStringLiteral("bash"), arguments);
    // Waits at most ten seconds; on a timeout the failure is recorded and whatever was printed is
    // still read.
    EXPECT_TRUE(bash.waitForFinished(10000));
    // Empty lines are dropped and the list is sorted, so the order in which completion offers
    // words does not matter.
    QStringList offered = QString::fromUtf8(bash.readAllStandardOutput())
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    offered.sort();
    return offered;
}

TEST(CliSettingsTable, CompletionOffersEachCommandItsOptionsAndEachChoice)
{
    // After the command's own words and --, Tab must offer exactly the current spellings of that
    // command's options and none of the older ones.
    for (const CommandName& command : CommandNames()) {
        QStringList expected;
        for (const Setting& setting : Settings())
            if (setting.commands & command.bit)
                expected << FlagOf(setting);
        expected.sort();
        EXPECT_EQ(completed(commandWords(command) << QStringLiteral("--")), expected)
            << command.name;
    }
    // For each option with named choices, Tab on an empty word after set x and the option must
    // offer exactly the choice names.
    for (const Setting& setting : Settings()) {
        if (setting.type != ValueType::Choice && setting.type != ValueType::Boolean)
            continue;
        if (!setting.commands)
            continue;
        QStringList expected;
        for (const Choice& choice : setting.choices)
            expected << QLatin1String(choice.name);
        expected.sort();
        EXPECT_EQ(
            completed({QStringLiteral("set"), QStringLiteral("x"), FlagOf(setting), QString()}),
            expected)
            << setting.key;
    }
}

TEST(CliSettingsTable, ExitStatusesAreSaidAlikeEverywhere)
{
    // Builds the single sentence that --help and README.md must both contain after whitespace is
    // simplified; statuses 0 and 2 meaning A and B would give 0 A, 2 B.
    QStringList words;
    for (const cli::ExitStatusText& status : cli::ExitStatuses())
        words << QStringLiteral("%1 %2").arg(int(status.status)).arg(QLatin1String(status.meaning));
    const QString sentence = words.join(QStringLiteral(", "));
    const auto simplified = [](const QString& text) { return text.simplified(); };
    EXPECT_TRUE(simplified(CliUsage()).contains(sentence)) << "--help";
    EXPECT_TRUE(simplified(fileText(HARRIER_README)).contains(sentence)) << "README.md";

    const QString page = fileText(HARRIER_CLI_MAN);
    // Takes the text after .SH EXIT STATUS up to the next .SH heading. Without that heading the
    // section is empty and every check below fails.
    const QString section =
        page.section(QStringLiteral(".SH EXIT STATUS\n"), 1).section(QStringLiteral(".SH "), 0, 0);
    // The page needs a .TP entry with the status number in bold for each status; the meaning is
    // not compared here.
    for (const cli::ExitStatusText& status : cli::ExitStatuses())
        EXPECT_TRUE(section.contains(QStringLiteral(".TP\n.B %1\n").arg(int(status.status))))
            << status.status;
}

} // namespace
