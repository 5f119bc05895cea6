// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of harrier-cli as plain values, checked before anything is sent.
#pragma once

#include "core/write_decision.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

enum class CliCommand { None, Discover, Details, Get, Set, Apply, Watch };

// A clock value as typed: the texts go to the rules, which normalise and judge them.
struct ClockTexts
{
    QString first;  // month or hour
    QString second; // day or minute
    QString third;  // year or second
};

struct CliRequest
{
    CliCommand command = CliCommand::None;
    bool help = false;
    bool version = false;
    QString server;
    QString document;        // apply, watch: the desired-state file, "-" for standard input
    bool check = false;      // apply, watch: compare only, write nothing
    bool diff = false;       // apply: old and new values of each field
    int parallel = 64;       // apply, watch: sessions at once
    int intervalMs = 60'000; // watch: from one round to the next
    QString metricsFile;     // watch: the node exporter's textfile, written after each round
    int waitMs = 3000;
    bool json = false;
    bool verbose = false;
    QString codePage;
    QString user = QStringLiteral("Administrator");
    QString passwordFile; // empty: none; "-": standard input

    std::optional<QString> name;
    std::optional<ClockTexts> date; // month, day, year
    std::optional<ClockTexts> time; // hour, minute, second
    bool syncClock = false;
    bool dhcp = false;
    std::optional<std::uint32_t> ip; // addresses in host order
    std::optional<std::uint32_t> netmask;
    std::optional<std::uint32_t> gateway;

    std::optional<std::uint8_t> wan; // MODE_*
    std::optional<QString> pppoeUser;
    QString pppoePasswordFile;
    std::optional<std::uint32_t> pptpServer;
    std::optional<QString> pptpUser;
    QString pptpPasswordFile;
    std::optional<std::uint32_t> lanIp;
    std::optional<std::uint32_t> lanNetmask;
    std::optional<std::uint32_t> lanGateway;
    std::optional<std::uint8_t> dhcpServer; // DHCPD_ON or DHCPD_OFF
    std::optional<std::uint32_t> dhcpStart;
    std::optional<std::uint32_t> dhcpEnd;

    RestartChoice restart = RestartChoice::Ask;

    // Every option given, as "--name" and in the spelling given, in command-line order.
    QStringList given;
};

// Whether the options touch a setting whose change needs the restart question, as the table of
// settings marks them.
bool MayNeedRestart(const CliRequest& request);

struct CliParse
{
    CliRequest request;
    // Empty when the command line is usable; else one line that names the option.
    QString error;
};

// `arguments` without the program's name.
CliParse ParseCliArguments(const QStringList& arguments);

// "10.70.1.10" -> host order; four decimal numbers 0 to 255 and nothing else.
std::optional<std::uint32_t> ParseDottedAddress(const QString& text);

// The first option given that only gateways have, or empty.
QString FirstGatewayOnlyOption(const CliRequest& request);
