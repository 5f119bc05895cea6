// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the command line into a CliRequest, option by option as the table of settings says.
#include "cli/cli_request.h"

#include "cli/setting_value.h"
#include "cli/settings_table.h"

#include <QRegularExpression>

namespace {

// Flags are recorded with their leading dashes; stripping them and looking the rest up lets any
// flag that names the same setting count.
bool given(const CliRequest& request, const Setting& setting)
{
    for (const QString& flag : request.given)
        if (SettingByFlag(flag.mid(2)) == &setting)
            return true;
    return false;
}

// Combinations that make no sense together, checked once every option is read.
QString checkCombinations(const CliRequest& r)
{
    // Only settings the user typed and that end up set are checked; the first conflict or missing
    // requirement found is the only error returned.
    for (const Setting& setting : Settings()) {
        if (!given(r, setting) || !IsSet(setting, r))
            continue;
        for (const SettingId other : setting.conflicts)
            if (IsSet(SettingOf(other), r))
                return QStringLiteral("%1: cannot go with %2")
                    .arg(FlagAsGiven(r, setting), FlagAsGiven(r, SettingOf(other)));
        if (setting.needs && !IsSet(SettingOf(*setting.needs), r))
            return QStringLiteral("%1: needs %2")
                .arg(FlagAsGiven(r, setting), FlagOf(*setting.needs));
    }
    // A second pass allows at most one password file option to be "-", as standard input can
    // supply only one of them.
    const Setting* firstFromInput = nullptr;
    for (const Setting& setting : Settings()) {
        if (setting.type != ValueType::PasswordFile ||
            r.*std::get<QString CliRequest::*>(setting.field) != QLatin1String("-"))
            continue;
        if (firstFromInput)
            return QStringLiteral("%1: only one option may read standard input (-)")
                .arg(FlagAsGiven(r, *firstFromInput));
        firstFromInput = &setting;
    }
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

// Options are gathered in a first pass and read only after the command is known, so a command may
// come after its options; fail keeps only the first error.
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
        const Setting* setting;
        QString flag; // as given
        QString value;
    };
    std::vector<Pending> options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--", anything not starting with "--", and "-" alone, are positional; a
        // single-dash word such as "-x" before "--" is an unknown option.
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
        // The name runs from after "--" up to any "="; for "--wait=500" it is "wait" with value
        // "500".
        const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        const Setting* setting = SettingByFlag(name);
        if (!setting) {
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
        // A valued option takes what follows "=" or else the next argument, which is then skipped;
        // a plain flag refuses "=".
        if (setting->type != ValueType::Flag) {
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
        options.push_back({setting, QStringLiteral("--") + name, value});
    }

    if (!positional.isEmpty()) {
        if (const CommandName* command = CommandNamed(positional.front()))
            request.command = command->command;
        else
            fail(
                QStringLiteral("%1: unknown command (%2)").arg(positional.front(), CommandWords()));
    }

    // With no command given this is null and the command check below is skipped, leaving the
    // missing command to be reported later.
    const CommandName* command = CommandNamed(request.command);
    for (const Pending& option : options) {
        const QString& flag = option.flag;
        // When the flag FlagAsGiven names for this setting is already recorded, the same text is a
        // repeat, another flag of the same setting is a repeat by another name, and anything else
        // is a clash.
        if (const QString earlier = FlagAsGiven(request, *option.setting);
            request.given.contains(earlier)) {
            if (earlier == flag)
                fail(QStringLiteral("%1: given twice").arg(flag));
            else if (SettingByFlag(earlier.mid(2)) == option.setting)
                fail(QStringLiteral("%1: given twice, also as %2").arg(flag, earlier));
            else
                fail(QStringLiteral("%1: cannot go with %2").arg(flag, earlier));
            continue;
        }
        // The flag is recorded before the command check, so a repeat of an option the command
        // refuses is still caught.
        request.given << flag;
        if (command && !(option.setting->commands & command->bit)) {
            fail(QStringLiteral("%1: not an option of %2").arg(flag, QLatin1String(command->name)));
            continue;
        }
        // A plain flag is read as the value "true".
        const QString rule = ReadSetting(
            *option.setting, request,
            option.setting->type == ValueType::Flag ? QStringLiteral("true") : option.value,
            Source::CommandLine);
        if (!rule.isEmpty())
            fail(QStringLiteral("%1: %2").arg(flag, rule));
    }

    // --help and --version answer whatever else the line holds.
    if (request.help || request.version)
        return parse;

    // Positional arguments are checked only when the options parsed cleanly, so the first error
    // stays the most direct one.
    if (firstError.isEmpty()) {
        const bool takesServer = request.command == CliCommand::Details ||
                                 request.command == CliCommand::Get ||
                                 request.command == CliCommand::Set;
        const bool watch = request.command == CliCommand::Watch;
        const bool takesDocument = request.command == CliCommand::Apply || watch;
        if (request.command == CliCommand::None)
            fail(QStringLiteral("a command is needed: %1").arg(CommandWords()));
        else if (takesDocument && positional.size() < 2)
            fail(watch
                     ? QStringLiteral("watch: needs a FILE (YAML or JSON)")
                     : QStringLiteral("apply: needs a FILE (YAML or JSON, - for standard input)"));
        else if (watch && positional[1] == QLatin1String("-"))
            fail(QStringLiteral("watch: needs a FILE it can read again; standard input cannot be"));
        else if (takesDocument && positional.size() > 2)
            fail(QStringLiteral("%1: unexpected argument").arg(positional.back()));
        else if (takesDocument)
            request.document = positional[1];
        else if (takesServer && positional.size() < 2)
            fail(QStringLiteral("%1: needs a SERVER (mac, address or name)")
                     .arg(QLatin1String(command->name)));
        else if (positional.size() > (takesServer ? 2 : 1))
            fail(QStringLiteral("%1: unexpected argument").arg(positional.back()));
        else if (takesServer)
            request.server = positional[1];
    }
    // Combinations are checked last, once every option and argument has been read without error.
    if (firstError.isEmpty())
        fail(checkCombinations(request));
    parse.error = firstError;
    return parse;
}

// Returns the first given flag, in the order given, whose setting applies only to gateways, or an
// empty string when none does.
QString FirstGatewayOnlyOption(const CliRequest& request)
{
    for (const QString& flag : request.given) {
        const Setting* setting = SettingByFlag(flag.mid(2));
        if (setting && setting->scope == Scope::Gateway)
            return flag;
    }
    return {};
}

// True as soon as any setting marked as needing a restart is set, whether it came from the command
// line or elsewhere.
bool MayNeedRestart(const CliRequest& request)
{
    for (const Setting& setting : Settings())
        if (setting.restart && IsSet(setting, request))
            return true;
    return false;
}
