// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one table of harrier-cli's names: every option, apply document key and get --json key,
// with its value, the servers that have it, its restart rule, its help and where it lives in the
// request and in the settings. The parser, --help, the restart rule, the document, the JSON, the
// manual page and the completion are made from it; the Ansible collection is checked against it.
#pragma once

#include "cli/cli_request.h"
#include "core/settings.h"

#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

class WireCodePage;

// In table order, which is the order --help, the manual page and the completion list them in.
enum class SettingId {
    Wait,
    Json,
    User,
    PasswordFile,
    Mac,
    Kind,
    Name,
    Date,
    Time,
    SyncClock,
    Dhcp,
    Address,
    Netmask,
    Gateway,
    Wan,
    WanAddress,
    WanNetmask,
    WanGateway,
    PppoeUser,
    PppoePasswordFile,
    PptpServer,
    PptpUser,
    PptpPasswordFile,
    LanAddress,
    LanNetmask,
    LanGateway,
    DhcpServer,
    DhcpStart,
    DhcpEnd,
    Restart,
    Check,
    Diff,
    Parallel,
    Interval,
    MetricsFile,
    Verbose,
    CodePage,
    Help,
    Version,
};

enum class ValueType {
    Flag, // no value on the command line; true or false in a document
    Text,
    CodePage, // a name iconv knows or a Windows code page number
    Address,  // dotted, such as 192.168.1.10
    Date,
    Time,
    Choice,       // one of the row's choices
    Boolean,      // true or false
    PasswordFile, // a file that holds a password; - for standard input on the command line
    Seconds,
    Count,
    Mac,
};

// Which servers have a setting. Program: a choice of the run that no server holds.
enum class Scope { Program, Both, Storage, Gateway };

// The commands that take a row as an option.
enum CommandBits : unsigned {
    kDiscover = 1u << 0,
    kDetails = 1u << 1,
    kGet = 1u << 2,
    kSet = 1u << 3,
    kApply = 1u << 4,
    kWatch = 1u << 5,
    kAnyCommand = kDiscover | kDetails | kGet | kSet | kApply | kWatch,
};

struct CommandName
{
    const char* name;
    CliCommand command;
    unsigned bit;
};
std::span<const CommandName> CommandNames();
const CommandName* CommandNamed(CliCommand command);
const CommandName* CommandNamed(const QString& word);
// "discover, details, get, set or apply".
QString CommandWords();

// Ignored: an apply document may hold it (a saved get --json does), and it is never written.
enum class InDocument { No, Yes, Ignored };

struct Choice
{
    const char* name = "";
    int code = 0;
    const char* also = nullptr; // another spelling taken for it, such as an older one
    bool inDocument = true;
};

// Where a row's value goes in the request.
using RequestField =
    std::variant<std::monostate, bool CliRequest::*, int CliRequest::*, QString CliRequest::*,
                 std::optional<QString> CliRequest::*, std::optional<std::uint32_t> CliRequest::*,
                 std::optional<ClockTexts> CliRequest::*, std::optional<std::uint8_t> CliRequest::*,
                 RestartChoice CliRequest::*>;

// A setting as get --json prints it.
using StorageValue = QJsonValue (*)(const StorageSettings&, const WireCodePage&);
using GatewayValue = QJsonValue (*)(const GatewaySettings&, const WireCodePage&);

struct Setting
{
    SettingId id = SettingId::Wait;
    const char* key = "";                     // document and JSON key; the option is it with dashes
    std::vector<const char*> olderFlags = {}; // older spellings of the option, still taken
    ValueType type = ValueType::Flag;
    Scope scope = Scope::Program;
    unsigned commands = 0; // CommandBits; 0: no option
    InDocument document = InDocument::No;
    bool restart = false; // a change of it asks the restart question
    RequestField field = {};
    std::vector<Choice> choices = {};
    double least = 0; // Seconds and Count
    double most = 0;
    std::vector<SettingId> conflicts = {}; // options it cannot go with
    std::optional<SettingId> needs = {};   // an option it cannot go without
    const char* value = "";                // the value's name in --help, such as A or FILE
    const char* help = "";                 // one line of --help
    // The manual page's paragraph where it says more than the help line: options such as --name
    // and *words* come out bold, {words} italic.
    const char* manual = nullptr;
    StorageValue storage = nullptr; // get --json of each model; null where it does not print it
    GatewayValue gateway = nullptr;
    bool printedBeside = false; // get --json prints it beside the settings (the mac)
};

std::span<const Setting> Settings();
const Setting& SettingOf(SettingId id);

// By the option's name without its dashes, an older spelling too; null when there is none.
const Setting* SettingByFlag(const QString& name);
// By apply document key; null when the document takes no such key.
const Setting* SettingByKey(const QString& key);

// "--lan-address".
QString FlagOf(const Setting& setting);
QString FlagOf(SettingId id);
QString KeyOf(SettingId id);

// The option as the command line gave it, also when another option sets the same value (--ip for
// --wan-address); its own name when none was given.
QString FlagAsGiven(const CliRequest& request, const Setting& setting);

// Whether two rows set the same value of the request (--address and --wan-address).
bool SameField(const Setting& a, const Setting& b);
// Whether the request sets the row's value.
bool IsSet(const Setting& setting, const CliRequest& request);

// A choice as JSON prints it: its name, or the number a server sent when no choice has it.
QJsonValue ChoiceJson(SettingId id, int code);
