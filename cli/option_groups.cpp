// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Grouping the table's rows for the pages made from it.
#include "cli/option_groups.h"

// Rows with no commands are never listed. Table order is kept.
std::vector<const Setting*> OptionRows(const RowFilter& filter)
{
    std::vector<const Setting*> rows;
    for (const Setting& setting : Settings())
        if (setting.commands && filter(setting))
            rows.push_back(&setting);
    return rows;
}

bool AnswersAlone(const Setting& s)
{
    return s.id == SettingId::Help || s.id == SettingId::Version;
}

bool EveryCommand(const Setting& s)
{
    // True only for rows with exactly kAnyCommand; --help and --version are excluded even then.
    return s.commands == kAnyCommand && !AnswersAlone(s);
}

bool ApplyOnly(const Setting& s)
{
    // True when the row has at least one command and none outside apply and watch. For example
    // apply|watch qualifies, and apply|set does not.
    return s.commands != 0 && (s.commands & ~unsigned(kApply | kWatch)) == 0;
}

bool IsServerSetting(const Setting& s)
{
    // Anything not of Program scope, so gateway rows count as server settings.
    return s.scope != Scope::Program;
}

// With `also` true, only the choices that have an alternate spelling are listed, by that spelling;
// otherwise every choice's name is listed.
QStringList ChoiceNames(const Setting& setting, bool also)
{
    QStringList names;
    for (const Choice& choice : setting.choices)
        if (!also || choice.also)
            names << QLatin1String(also ? choice.also : choice.name);
    return names;
}

bool HasChoices(const Setting& s)
{
    return s.type == ValueType::Choice || s.type == ValueType::Boolean;
}

// Gives the bare flag, or the flag with its choices joined by "|", or the flag with the row's
// value word.
QString WithValue(const QString& flag, const Setting& setting)
{
    if (setting.type == ValueType::Flag)
        return flag;
    if (HasChoices(setting))
        return flag + QLatin1Char(' ') + ChoiceNames(setting, false).join(QLatin1Char('|'));
    return flag + QLatin1Char(' ') + QLatin1String(setting.value);
}

QString JoinedFlags(const RowFilter& filter, const QString& separator)
{
    QStringList words;
    for (const Setting* row : OptionRows(filter))
        words << WithValue(FlagOf(*row), *row);
    return words.join(separator);
}
