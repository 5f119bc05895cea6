// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli-pages: writes what the build makes from harrier-cli's table of settings.
//   harrier-cli-pages man TEMPLATE OUT | completion OUT | table OUT
#include "cli/completion_script.h"
#include "cli/exit_status.h"
#include "cli/manual_page.h"
#include "cli/option_groups.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// Indexes kNames by the enum's underlying value, so the names must stay in the order ValueType
// declares its twelve values. A type added to the enum needs its name added here at the same
// position.
const char* typeName(ValueType type)
{
    static const char* const kNames[] = {"flag",          "text",    "codepage", "address",
                                         "date",          "time",    "choice",   "boolean",
                                         "password_file", "seconds", "count",    "mac"};
    return kNames[int(type)];
}

// Uses the same indexing as typeName, so the four names must follow Scope's order: Program, Both,
// Storage, Gateway.
const char* scopeName(Scope scope)
{
    static const char* const kNames[] = {"program", "both", "storage", "gateway"};
    return kNames[int(scope)];
}

// Every row and exit status, for the checks of the Ansible collection.
QJsonObject tableJson()
{
    // Builds one JSON object per row of Settings(), in table order.
    QJsonArray rows;
    for (const Setting& setting : Settings()) {
        // Lists every command whose bit is set in the row's mask. A row with a mask of 0, such as
        // mac or kind, gets an empty list here and a null flag below.
        QJsonArray commands;
        for (const CommandName& command : CommandNames())
            if (setting.commands & command.bit)
                commands.append(QLatin1String(command.name));
        // Gives each older spelling the flag prefix, so "ip" becomes "--ip".
        QJsonArray older;
        for (const char* name : setting.olderFlags)
            older.append(QStringLiteral("--") + QLatin1String(name));
        // Each choice's "also" is null when it has no other spelling. For example, restart's ask
        // gives {"name":"ask","also":null,"document":false}.
        QJsonArray choices;
        for (const Choice& choice : setting.choices)
            choices.append(
                QJsonObject{{QStringLiteral("name"), QLatin1String(choice.name)},
                            {QStringLiteral("also"),
                             choice.also ? QJsonValue(QLatin1String(choice.also)) : QJsonValue()},
                            {QStringLiteral("document"), choice.inDocument}});
        // Names the get --json models that show the row: a model is listed when the row has its
        // reader. printedBeside puts both models on the list even without readers, as for mac.
        QJsonArray json;
        if (setting.storage || setting.printedBeside)
            json.append(QStringLiteral("storage"));
        if (setting.gateway || setting.printedBeside)
            json.append(QStringLiteral("gateway"));
        // Indexed by InDocument, so the order must be No, Yes, Ignored.
        static const char* const kDocument[] = {"no", "yes", "ignored"};
        rows.append(QJsonObject{
            {QStringLiteral("key"), QLatin1String(setting.key)},
            {QStringLiteral("flag"), setting.commands ? QJsonValue(FlagOf(setting)) : QJsonValue()},
            {QStringLiteral("older_flags"), older},
            {QStringLiteral("type"), QLatin1String(typeName(setting.type))},
            {QStringLiteral("scope"), QLatin1String(scopeName(setting.scope))},
            {QStringLiteral("commands"), commands},
            {QStringLiteral("document"), QLatin1String(kDocument[int(setting.document)])},
            {QStringLiteral("json"), json},
            {QStringLiteral("restart"), setting.restart},
            {QStringLiteral("choices"), choices},
            {QStringLiteral("help"), QLatin1String(setting.help)}});
    }
    // Exit statuses follow the rows as a second array, each as its number and meaning.
    QJsonArray statuses;
    for (const cli::ExitStatusText& status : cli::ExitStatuses())
        statuses.append(QJsonObject{{QStringLiteral("status"), int(status.status)},
                                    {QStringLiteral("meaning"), QLatin1String(status.meaning)}});
    return {{QStringLiteral("settings"), rows}, {QStringLiteral("exit_statuses"), statuses}};
}

// Truncates any existing file. A failed open or a short write both count as failure and report the
// file's error on standard error. main turns a false result into exit status 1.
bool write(const char* path, const QByteArray& bytes)
{
    QFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "harrier-cli-pages: %s: %s\n", path, qPrintable(file.errorString()));
    return false;
}

} // namespace

// Exit status 0 means written, 1 means a file could not be read or written, and 2 means the
// arguments fit no form. For example, "man TEMPLATE" without OUT has argc 3 and falls through to
// usage.
int main(int argc, char* argv[])
{
    // With no argument, `what` is empty, matches none of the forms, and ends in the usage message.
    const QByteArray what = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (what == "man" && argc == 4) {
        QFile source(QString::fromLocal8Bit(argv[2]));
        if (!source.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "harrier-cli-pages: %s: %s\n", argv[2],
                         qPrintable(source.errorString()));
            return 1;
        }
        // The template is read as UTF-8, and the finished page is written as UTF-8.
        return write(argv[3], ManualPage(QString::fromUtf8(source.readAll())).toUtf8()) ? 0 : 1;
    }
    if (what == "completion" && argc == 3)
        return write(argv[2], CompletionScript().toUtf8()) ? 0 : 1;
    if (what == "table" && argc == 3)
        return write(argv[2], QJsonDocument(tableJson()).toJson()) ? 0 : 1;
    std::fputs("usage: harrier-cli-pages man TEMPLATE OUT | completion OUT | table OUT\n", stderr);
    return 2;
}
