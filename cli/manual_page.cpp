// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual page's lists in roff.
#include "cli/manual_page.h"

#include "cli/exit_status.h"
#include "cli/option_groups.h"

#include <QRegularExpression>

namespace {

// Backslashes are escaped before hyphens; the other order would turn the inserted "\-" into "\e-".
// For example "a-b\c" becomes "a\-b\ec".
QString roffEscaped(QString text)
{
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\e"))
        .replace(QLatin1Char('-'), QStringLiteral("\\-"));
}

// A paragraph of the table's text in roff: `--flag` and *x* bold, {x} italic, one sentence a
// line.
QString roffText(const QString& text)
{
    // Matches "--" and a lowercase word when no word character, star or hyphen comes before it. So
    // "--wait" in prose turns bold, but "x--y" and "*--a*" do not.
    static const QRegularExpression flag(QStringLiteral("(?<![\\w*-])(--[a-z][a-z-]*)"));
    // *x* turns bold only when the opening star is not followed by a space and neither star
    // touches a word character, so "a*b" is left alone.
    static const QRegularExpression bold(
        QStringLiteral("(?<![*\\w])\\*([^*\\s][^*]*?)\\*(?![*\\w])"));
    static const QRegularExpression italic(QStringLiteral("\\{([^}]*)\\}"));
    // Splits ". " before a capital letter or a backslash, since a font code starts with one. For
    // example "Done. Next" becomes "Done.\nNext".
    static const QRegularExpression sentence(QStringLiteral("\\. (?=[A-Z\\\\])"));
    // The text's own backslashes are escaped before the \fB and \fI codes are inserted, so those
    // codes are not doubled. Hyphens are escaped only after the flag rule has matched the plain
    // "--".
    QString out = QString(text).replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    out.replace(flag, QStringLiteral("\\fB\\1\\fR"))
        .replace(bold, QStringLiteral("\\fB\\1\\fR"))
        .replace(italic, QStringLiteral("\\fI\\1\\fR"))
        .replace(QLatin1Char('-'), QStringLiteral("\\-"))
        .replace(sentence, QStringLiteral(".\n"));
    QStringList lines = out.split(QLatin1Char('\n'));
    // Roff would read a line that starts with "." or "'" as a request, and the sentence split can
    // make such lines; "\&" keeps them as text.
    for (QString& line : lines)
        if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')))
            line.prepend(QStringLiteral("\\&"));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The heading line of an entry: bold option, italic value or bold choices.
QString roffOption(const QString& flag, const Setting& setting, const QStringList& choices)
{
    // A flag gets .B. A setting with choices gets .BR, with the choices joined by " | ". Any other
    // setting gets .BI, where the quoted value starting with a space sets the italic value apart
    // from the bold option.
    const QString option = roffEscaped(flag);
    if (setting.type == ValueType::Flag)
        return QStringLiteral(".B ") + option + QLatin1Char('\n');
    if (HasChoices(setting))
        return QStringLiteral(".BR ") + option + QStringLiteral(" \" \" ") +
               roffEscaped(choices.join(QStringLiteral(" | "))) + QLatin1Char('\n');
    return QStringLiteral(".BI ") + option + QStringLiteral(" \" ") +
           roffEscaped(QLatin1String(setting.value)) + QStringLiteral("\"\n");
}

// Capitalises the first letter and adds a period, so "wait this long" becomes "Wait this long.".
QString sentenceOf(const char* help)
{
    const QString text = QLatin1String(help);
    return text.left(1).toUpper() + text.mid(1) + QLatin1Char('.');
}

// Gives an empty text when the key appears neither in apply documents nor in get --json;
// manualEntries then drops that sentence.
QString whereKeyed(const Setting& setting)
{
    const bool json = setting.storage || setting.gateway;
    const QString key = QStringLiteral("*%1*").arg(QLatin1String(setting.key));
    if (setting.document == InDocument::Yes)
        return (json ? QStringLiteral("In get --json and apply documents: ")
                     : QStringLiteral("In apply documents: ")) +
               key + QLatin1Char('.');
    return json ? QStringLiteral("In get --json: ") + key + QLatin1Char('.') : QString();
}

// Each row becomes a .TP heading, then a .TQ heading for each older spelling, then one paragraph.
// The row's manual text is used before its help line.
QString manualEntries(const RowFilter& filter)
{
    QString text;
    for (const Setting* row : OptionRows(filter)) {
        text += QStringLiteral(".TP\n") + roffOption(FlagOf(*row), *row, ChoiceNames(*row, false));
        for (const char* older : row->olderFlags)
            text +=
                QStringLiteral(".TQ\n") + roffOption(QStringLiteral("--") + QLatin1String(older),
                                                     *row, ChoiceNames(*row, false));
        // A short last heading would have the paragraph start beside it.
        if (!row->olderFlags.empty())
            text += QStringLiteral(".br\n");
        QStringList sentences{row->manual ? QLatin1String(row->manual) : sentenceOf(row->help)};
        sentences << whereKeyed(*row);
        for (const char* older : row->olderFlags)
            sentences << QStringLiteral("--%1 is its older spelling, still taken.")
                             .arg(QLatin1String(older));
        QStringList also;
        for (const Choice& choice : row->choices)
            if (choice.also)
                also << QStringLiteral("*%1* for *%2*")
                            .arg(QLatin1String(choice.also), QLatin1String(choice.name));
        if (!also.isEmpty())
            sentences << QStringLiteral("Also taken: ") + also.join(QStringLiteral(", ")) +
                             QLatin1Char('.');
        if (IsServerSetting(*row) && !row->restart)
            sentences << QStringLiteral("A change of it alone is written without the restart "
                                        "question.");
        // Drops the empty sentences, such as an empty whereKeyed, so the join leaves no double
        // spaces.
        sentences.removeAll(QString());
        text += roffText(sentences.join(QLatin1Char(' ')));
    }
    return text;
}

// One block per command: its operand, then its own options. Options common to every command,
// --help, --version and gateway-scope rows are left out; set gets them as one "gateway settings"
// item instead.
QString manualSynopsis()
{
    QString text;
    for (const CommandName& command : CommandNames()) {
        text += QStringLiteral(".B harrier\\-cli %1\n").arg(QLatin1String(command.name));
        if (command.command == CliCommand::Apply)
            text += QStringLiteral(".IR FILE | \\-\n");
        else if (command.command == CliCommand::Watch)
            text += QStringLiteral(".I FILE\n");
        else if (command.command != CliCommand::Discover)
            text += QStringLiteral(".I SERVER\n");
        for (const Setting* row : OptionRows([&command](const Setting& s) {
                 return (s.commands & command.bit) && !EveryCommand(s) && !AnswersAlone(s) &&
                        s.scope != Scope::Gateway;
             })) {
            const QString flag = roffEscaped(FlagOf(*row));
            if (row->type == ValueType::Flag)
                text += QStringLiteral(".RB [ %1 ]\n").arg(flag);
            else if (HasChoices(*row))
                text += QStringLiteral(".RB [ %1 \" \" %2 ]\n")
                            .arg(flag,
                                 roffEscaped(ChoiceNames(*row, false).join(QStringLiteral(" | "))));
            else
                text += QStringLiteral(".RB [ %1\n.IR %2 ]\n").arg(flag, QLatin1String(row->value));
        }
        if (command.command == CliCommand::Set)
            text += QStringLiteral(".RI [ \"gateway settings\" ]\n");
        text += QStringLiteral(".br\n");
    }
    // The quoted " | " pieces fall on the roman turns of .BR, so in `.BR --help " | " --version`
    // only the flags are bold.
    text += QStringLiteral(".B harrier\\-cli\n.BR %1\n.PP\nCommon options:\n")
                .arg(roffEscaped(JoinedFlags(AnswersAlone, QStringLiteral(" | ")))
                         .replace(QStringLiteral(" | "), QStringLiteral(" \" | \" ")));
    for (const Setting* row : OptionRows(EveryCommand))
        text += row->type == ValueType::Flag
                    ? QStringLiteral(".RB [ %1 ]\n").arg(roffEscaped(FlagOf(*row)))
                    : QStringLiteral(".RB [ %1\n.IR %2 ]\n")
                          .arg(roffEscaped(FlagOf(*row)), QLatin1String(row->value));
    return text;
}

// The keys as a list of bold words, the last followed by `end`.
QString keyList(const RowFilter& filter, const QString& end)
{
    // Walks Settings() rather than OptionRows, so rows without commands count unless the filter
    // excludes them; the document-keys filter does.
    QStringList keys;
    for (const Setting& setting : Settings())
        if (filter(setting))
            keys << roffEscaped(QLatin1String(setting.key));
    QString text;
    // Every key but the last gets a comma, and the last gets `end`. For example, keys a and b with
    // end "." give ".BR a ,\n.BR b .\n".
    for (qsizetype i = 0; i < keys.size(); ++i)
        text += QStringLiteral(".BR %1 %2\n")
                    .arg(keys[i], i + 1 < keys.size() ? QStringLiteral(",") : end);
    return text;
}

// Follows the order of ExitStatuses, so the page lists 0 up.
QString manualExitStatus()
{
    QString text;
    for (const cli::ExitStatusText& status : cli::ExitStatuses())
        text += QStringLiteral(".TP\n.B %1\n").arg(int(status.status)) +
                roffText(QLatin1String(status.manual));
    return text;
}

// Unknown names give an empty text, and ManualPage then keeps the marker line as it is. So does a
// generated part that comes out empty.
QString manualPart(const QString& what, const QString& end)
{
    if (what == QLatin1String("synopsis"))
        return manualSynopsis();
    if (what == QLatin1String("options"))
        return manualEntries([](const Setting& s) { return !IsServerSetting(s) && !ApplyOnly(s); });
    if (what == QLatin1String("settings"))
        return manualEntries(
            [](const Setting& s) { return IsServerSetting(s) && s.scope != Scope::Gateway; });
    if (what == QLatin1String("gateway-settings"))
        return manualEntries([](const Setting& s) { return s.scope == Scope::Gateway; });
    if (what == QLatin1String("apply-options"))
        return manualEntries(ApplyOnly);
    if (what == QLatin1String("exit-status"))
        return manualExitStatus();
    if (what == QLatin1String("get-keys storage"))
        return keyList([](const Setting& s) { return s.storage || s.printedBeside; }, end);
    if (what == QLatin1String("get-keys gateway"))
        return keyList([](const Setting& s) { return s.gateway || s.printedBeside; }, end);
    if (what == QLatin1String("document-keys"))
        return keyList([](const Setting& s) { return s.document == InDocument::Yes && s.commands; },
                       end);
    return {};
}

} // namespace

QString ManualPage(const QString& source)
{
    // WHAT is a hyphenated lowercase word with an optional second lowercase word, as in "get-keys
    // storage". The optional single non-space character after it is the punctuation passed to
    // keyList.
    static const QRegularExpression marker(
        QStringLiteral("^\\.\\\\\" table: ([a-z-]+(?: [a-z]+)?)(?: (\\S))?$"));
    QString page;
    for (const QString& line : source.split(QLatin1Char('\n'))) {
        const auto match = marker.match(line);
        const QString part =
            match.hasMatch() ? manualPart(match.captured(1), match.captured(2)) : QString();
        // Generated parts already end in a line end, so only kept source lines get one added.
        page += part.isEmpty() ? line + QLatin1Char('\n') : part;
    }
    page.chop(1); // the split's last piece is what follows the last line end
    return page;
}
