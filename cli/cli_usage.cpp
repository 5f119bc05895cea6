// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// --help: the usage of each command, then every option with its help line.
#include "cli/cli_usage.h"

#include "cli/exit_status.h"
#include "cli/option_groups.h"

namespace {

// Help lines wrap at 79 columns, and option help starts at column 26.
constexpr int kHelpWidth = 79;
constexpr int kHelpColumn = 26; // where the help line starts after the option
constexpr QLatin1StringView kLineBreak("\n");

// `words` in lines of kHelpWidth, the first after `first`, the others indented by `indent`; a
// kLineBreak word starts a line.
QString wrapped(const QString& first, const QStringList& words, int indent)
{
    QString out = first;
    qsizetype lineStart = 0;
    bool breakNext = false;
    for (const QString& word : words) {
        if (word == kLineBreak) {
            breakNext = true;
            continue;
        }
        if (breakNext || out.size() - lineStart + 1 + word.size() > kHelpWidth) {
            out += QLatin1Char('\n');
            lineStart = out.size();
            out += QString(indent, QLatin1Char(' '));
            breakNext = false;
        } else if (!out.endsWith(QLatin1Char(' '))) {
            out += QLatin1Char(' ');
        }
        out += word;
    }
    return out + QLatin1Char('\n');
}

// An option is padded out to column 26 only when at least two spaces still fit after it. An
// 11-character "  --wait MS" becomes 26 wide, while a longer option just gets two spaces.
// Continuation lines are indented 26 so they line up under the help text.
QString helpEntry(const QString& left, const QString& help)
{
    QString first = QStringLiteral("  ") + left;
    first = first.size() + 2 <= kHelpColumn ? first.leftJustified(kHelpColumn)
                                            : first + QStringLiteral("  ");
    return wrapped(first, help.split(QLatin1Char(' ')), kHelpColumn);
}

QString helpSection(const QString& heading, const RowFilter& filter)
{
    QString text = QLatin1Char('\n') + heading + QStringLiteral(":\n");
    for (const Setting* row : OptionRows(filter))
        text += helpEntry(WithValue(FlagOf(*row), *row), QLatin1String(row->help));
    return text;
}

// The program name is taken off and passed as `first`, so each usage line starts with it and wraps
// at an indent of 6. Each bracketed option is a single word, so it never breaks across lines.
// Options every command takes are left out here because CliUsage lists them once. Gateway-only
// options follow a forced break behind "gateways only:".
QString usageLine(const CommandName& command)
{
    QStringList words{QStringLiteral("harrier-cli"), QLatin1String(command.name)};
    if (command.command == CliCommand::Apply)
        words << QStringLiteral("FILE|-");
    else if (command.command == CliCommand::Watch)
        words << QStringLiteral("FILE");
    else if (command.command != CliCommand::Discover)
        words << QStringLiteral("SERVER");
    auto takes = [&command](const Setting& s) {
        return (s.commands & command.bit) && !EveryCommand(s);
    };
    for (const Setting* row : OptionRows([&](const Setting& s) {
             return takes(s) && s.scope != Scope::Gateway && !AnswersAlone(s);
         }))
        words << QLatin1Char('[') + WithValue(FlagOf(*row), *row) + QLatin1Char(']');
    const auto gatewayRows =
        OptionRows([&](const Setting& s) { return takes(s) && s.scope == Scope::Gateway; });
    if (!gatewayRows.empty())
        words << kLineBreak << QStringLiteral("gateways only:");
    for (const Setting* row : gatewayRows)
        words << QLatin1Char('[') + WithValue(FlagOf(*row), *row) + QLatin1Char(']');
    const QString program = words.takeFirst();
    return wrapped(QStringLiteral("  ") + program, words, 6);
}

// Each older flag gets an entry that points to the current flag. A setting used by some command,
// whose ChoiceNames(setting, true) is not empty, also gets a line mapping those names to its
// choices marked `also`.
QString otherSpellings()
{
    QString text;
    for (const Setting& setting : Settings()) {
        for (const char* older : setting.olderFlags)
            text += helpEntry(WithValue(QStringLiteral("--") + QLatin1String(older), setting),
                              QStringLiteral("as ") + FlagOf(setting));
        const QStringList also = ChoiceNames(setting, true);
        if (setting.commands && !also.isEmpty()) {
            QStringList names;
            for (const Choice& choice : setting.choices)
                if (choice.also)
                    names << QLatin1String(choice.name);
            text += helpEntry(FlagOf(setting) + QLatin1Char(' ') + also.join(QLatin1Char('|')),
                              QStringLiteral("as ") + FlagOf(setting) + QLatin1Char(' ') +
                                  names.join(QLatin1Char('|')));
        }
    }
    return text;
}

// Entries come out as "N meaning" joined by ", ". CliUsage splits this on spaces and rewraps it at
// an indent of 2.
QString exitWords()
{
    QStringList statuses;
    for (const cli::ExitStatusText& status : cli::ExitStatuses())
        statuses
            << QStringLiteral("%1 %2").arg(int(status.status)).arg(QLatin1String(status.meaning));
    return statuses.join(QStringLiteral(", "));
}

} // namespace

QString CliUsage()
{
    QString text = QStringLiteral("Usage:\n");
    for (const CommandName& command : CommandNames())
        text += usageLine(command);
    // Joining with "] [" and adding a bracket at each end turns the every-command flags into "[a]
    // [b]".
    text += QStringLiteral("  harrier-cli %1\n  every command also takes: %2\n")
                .arg(JoinedFlags(AnswersAlone, QStringLiteral(" | ")),
                     QLatin1Char('[') + JoinedFlags(EveryCommand, QStringLiteral("] [")) +
                         QLatin1Char(']'));
    text += QStringLiteral(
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
        "  watch      apply the document again every interval, for a site host: servers\n"
        "             plugged in later are set up, changes behind its back put back\n"
        "\n"
        "SERVER is a mac (00:11:22:33:44:55 or 00-11-22-33-44-55), a dotted address or a name.\n");
    // The first section leaves out server settings and apply-only options, which get sections of
    // their own further down.
    text += helpSection(QStringLiteral("Options"),
                        [](const Setting& s) { return !IsServerSetting(s) && !ApplyOnly(s); });
    text += helpSection(
        QStringLiteral("Settings (in apply documents and get --json with _ for -)"),
        [](const Setting& s) { return IsServerSetting(s) && s.scope != Scope::Gateway; });
    text += helpSection(QStringLiteral("Gateway settings (refused on a storage server)"),
                        [](const Setting& s) { return s.scope == Scope::Gateway; });
    text += helpSection(QStringLiteral("Apply and watch options"), ApplyOnly);
    text += QStringLiteral("\nOther spellings, also taken:\n") + otherSpellings();
    text += QStringLiteral("\nExit status:\n") +
            wrapped(QStringLiteral("  "), exitWords().split(QLatin1Char(' ')), 2);
    return text;
}
