// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding rows of harrier-cli's table of names, and what a row says about a request.
#include "cli/settings_table.h"

#include "cli/table_rows.h"

#include <algorithm>
#include <cassert>

namespace {

// Built once on first use by joining the two halves and sorting by id, so a row's position equals
// its SettingId. SettingOf relies on that, so each id must appear exactly once.
const std::vector<Setting>& table()
{
    static const std::vector<Setting> rows = [] {
        std::vector<Setting> all = RunOptionRows();
        for (Setting& setting : ServerSettingRows())
            all.push_back(std::move(setting));
        std::sort(all.begin(), all.end(),
                  [](const Setting& a, const Setting& b) { return a.id < b.id; });
        return all;
    }();
    return rows;
}

} // namespace

// A static array, so the span and the pointers that CommandNamed returns stay valid for the life
// of the program.
std::span<const CommandName> CommandNames()
{
    static const CommandName kCommands[] = {{"discover", CliCommand::Discover, kDiscover},
                                            {"details", CliCommand::Details, kDetails},
                                            {"get", CliCommand::Get, kGet},
                                            {"set", CliCommand::Set, kSet},
                                            {"apply", CliCommand::Apply, kApply},
                                            {"watch", CliCommand::Watch, kWatch}};
    return kCommands;
}

const CommandName* CommandNamed(CliCommand command)
{
    for (const CommandName& entry : CommandNames())
        if (entry.command == command)
            return &entry;
    return nullptr;
}

const CommandName* CommandNamed(const QString& word)
{
    for (const CommandName& command : CommandNames())
        if (word == QLatin1String(command.name))
            return &command;
    return nullptr;
}

// Joins the names with commas and puts "or" before the last, giving "discover, details, get, set,
// apply or watch".
QString CommandWords()
{
    QStringList names;
    for (const CommandName& command : CommandNames())
        names << QLatin1String(command.name);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

std::span<const Setting> Settings()
{
    return table();
}

const Setting& SettingOf(SettingId id)
{
    // Indexing by the enum's value works only because the table is sorted and the ids are
    // contiguous; the assert catches a gap or duplicate in debug builds.
    const Setting& row = table()[std::size_t(id)];
    assert(row.id == id);
    return row;
}

// Rows with no commands have no option and are skipped. The current spelling and each older one
// are tried, and in id order the first match wins.
const Setting* SettingByFlag(const QString& name)
{
    for (const Setting& row : table()) {
        if (!row.commands)
            continue;
        if (name == FlagOf(row).mid(2))
            return &row;
        for (const char* older : row.olderFlags)
            if (name == QLatin1String(older))
                return &row;
    }
    return nullptr;
}

// Rows marked Ignored are found too, so a document may hold their keys.
const Setting* SettingByKey(const QString& key)
{
    for (const Setting& row : table())
        if (row.document != InDocument::No && key == QLatin1String(row.key))
            return &row;
    return nullptr;
}

QString FlagOf(const Setting& setting)
{
    // A key such as lan_address becomes --lan-address.
    return QStringLiteral("--") +
           QString::fromLatin1(setting.key).replace(QLatin1Char('_'), QLatin1Char('-'));
}

QString FlagOf(SettingId id)
{
    return FlagOf(SettingOf(id));
}

QString KeyOf(SettingId id)
{
    return QLatin1String(SettingOf(id).key);
}

// `given` holds options with their dashes. The first one that names this row, or another row
// writing the same request field, is returned as typed, so --ip is reported for the WAN address.
QString FlagAsGiven(const CliRequest& request, const Setting& setting)
{
    for (const QString& flag : request.given) {
        const Setting* given = SettingByFlag(flag.mid(2));
        if (given && (given == &setting || SameField(*given, setting)))
            return flag;
    }
    return FlagOf(setting);
}

bool SameField(const Setting& a, const Setting& b)
{
    // Index 0 is std::monostate, so rows without a request field never match, not even each other.
    // Otherwise variant equality compares the member pointers.
    return a.field.index() != 0 && a.field == b.field;
}

bool IsSet(const Setting& setting, const CliRequest& request)
{
    return std::visit(
        [&request](auto field) {
            using Field = decltype(field);
            if constexpr (std::is_same_v<Field, std::monostate>) {
                return false;
            } else {
                const auto& value = request.*field;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, bool>)
                    return value;
                else if constexpr (std::is_same_v<Value, QString>)
                    return !value.isEmpty();
                else if constexpr (std::is_same_v<Value, RestartChoice>)
                    return value != RestartChoice::Ask;
                else if constexpr (std::is_same_v<Value, int>)
                    return false; // numbers of the run always have one
                else
                    return value.has_value();
            }
        },
        setting.field);
}

// The first choice with this code gives its name; an unknown code prints as a JSON number.
QJsonValue ChoiceJson(SettingId id, int code)
{
    for (const Choice& choice : SettingOf(id).choices)
        if (choice.code == code)
            return QLatin1String(choice.name);
    return code;
}
