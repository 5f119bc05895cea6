// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Commands, options and their values as bash completes them.
#include "cli/completion_script.h"

#include "cli/option_groups.h"

namespace {

// The " | " joins make a bash case pattern. With `older`, the older spellings are included too, so
// a value completes after either spelling.
QString flagsJoined(const std::vector<const Setting*>& rows, bool older)
{
    QStringList flags;
    for (const Setting* row : rows) {
        flags << FlagOf(*row);
        if (older)
            for (const char* name : row->olderFlags)
                flags << QStringLiteral("--") + QLatin1String(name);
    }
    return flags.join(QStringLiteral(" | "));
}

// The indentation matches the case blocks of the script this text is placed into.
QString bashCase(const QString& pattern, const QString& body)
{
    return QStringLiteral("        %1)\n            %2\n            ;;\n").arg(pattern, body);
}

} // namespace

QString CompletionScript()
{
    // This block is the case on the previous word. After a password-file option, file names are
    // offered, and after an option with choices, its choice names. Each branch returns, so the
    // option list below is not offered where a value belongs.
    QString prev;
    prev += bashCase(
        flagsJoined(OptionRows([](const Setting& s) { return s.type == ValueType::PasswordFile; }),
                    true),
        QStringLiteral("_harrier_cli_reply -f -- \"$cur\"\n            return"));
    for (const Setting* row : OptionRows(HasChoices))
        prev +=
            bashCase(flagsJoined({row}, true),
                     QStringLiteral("_harrier_cli_reply -W '%1' -- \"$cur\"\n            return")
                         .arg(ChoiceNames(*row, false).join(QLatin1Char(' '))));
    // Options that take a free value get no candidates at all.
    prev += bashCase(flagsJoined(OptionRows([](const Setting& s) {
                                     return s.type != ValueType::Flag && !HasChoices(s) &&
                                            s.type != ValueType::PasswordFile;
                                 }),
                                 true),
                     QStringLiteral("return"));

    // Each command's branch sets options to its flags in their current spellings only, joined with
    // spaces as compgen -W takes them.
    QString commands;
    QStringList names;
    for (const CommandName& command : CommandNames()) {
        names << QLatin1String(command.name);
        QString body = QStringLiteral("options='%1'")
                           .arg(flagsJoined(OptionRows([&command](const Setting& s) {
                                                return (s.commands & command.bit) != 0;
                                            }),
                                            false)
                                    .replace(QStringLiteral(" | "), QStringLiteral(" ")));
        // For apply and watch, a word that does not start with "-" is completed as a file name,
        // for the document.
        if (command.command == CliCommand::Apply || command.command == CliCommand::Watch)
            body += QStringLiteral("\n            # The document: a YAML or JSON file.\n"
                                   "            if [[ $cur != -* ]]; then\n"
                                   "                _harrier_cli_reply -f -- \"$cur\"\n"
                                   "                return\n"
                                   "            fi");
        commands += bashCase(QLatin1String(command.name), body);
    }
    // These are offered before any command word, when the current word starts with "-". Otherwise
    // the command names are offered.
    const QString alones = JoinedFlags(AnswersAlone, QStringLiteral(" "));

    // The loop takes the first word that is a command name as the command. The names fill the case
    // pattern with " | " and the -W list with spaces. Because the five arguments are given in one
    // arg() call, they are replaced in a single pass, so a "%" inside a substituted text is not
    // replaced again.
    return QStringLiteral(
               // Split, so that licence checkers read the tags of the script and not of this file.
               "# SPDX"
               "-FileCopyrightText: 2026 The Kestrel developers\n"
               "#\n"
               "# SPDX"
               "-License-Identifier: GPL-3.0-or-later\n"
               "\n"
               "# bash completion of harrier-cli: commands, their options and the values options "
               "take.\n"
               "# Made by harrier-cli-pages from the table of settings; one candidate per line, so "
               "file\n"
               "# names with blanks stay whole.\n"
               "_harrier_cli_reply()\n"
               "{\n"
               "    mapfile -t COMPREPLY < <(compgen \"$@\")\n"
               "}\n"
               "\n"
               "_harrier_cli()\n"
               "{\n"
               "    local cur prev command word i options\n"
               "    cur=${COMP_WORDS[COMP_CWORD]}\n"
               "    prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
               "\n"
               "    case $prev in\n"
               "%1"
               "    esac\n"
               "\n"
               "    command=\n"
               "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
               "        word=${COMP_WORDS[i]}\n"
               "        case $word in\n"
               "            %2)\n"
               "                command=$word\n"
               "                break\n"
               "                ;;\n"
               "        esac\n"
               "    done\n"
               "\n"
               "    case $command in\n"
               "%3"
               "        *)\n"
               "            if [[ $cur == -* ]]; then\n"
               "                _harrier_cli_reply -W '%4' -- \"$cur\"\n"
               "            else\n"
               "                _harrier_cli_reply -W '%5' -- \"$cur\"\n"
               "            fi\n"
               "            return\n"
               "            ;;\n"
               "    esac\n"
               "    if [[ $cur == -* ]]; then\n"
               "        _harrier_cli_reply -W \"$options\" -- \"$cur\"\n"
               "    fi\n"
               "}\n"
               "complete -F _harrier_cli harrier-cli\n")
        .arg(prev, names.join(QStringLiteral(" | ")), commands, alones,
             names.join(QLatin1Char(' ')));
}
