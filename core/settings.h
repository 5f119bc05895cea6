// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A server's settings as values: what a configuration reply carries and a write sends.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

// The System group every server has. Texts are bytes of the wire code page: the name as the
// server reported it, the clock texts as the reply cut them (two, two and four digits; two,
// two and two digits) or as the rules normalised them.
struct SystemSettings
{
    std::string name;
    std::string month;
    std::string day;
    std::string year;
    std::string hour;
    std::string minute;
    std::string second;

    bool operator==(const SystemSettings&) const = default;
};

struct StorageSettings
{
    SystemSettings system;
    // MODE_DHCP or MODE_FIXED. Addresses in host order.
    std::uint8_t ipMode = 0;
    std::uint32_t ipAddress = 0;
    std::uint32_t subnetMask = 0;
    std::uint32_t gateway = 0;

    bool operator==(const StorageSettings&) const = default;
};

struct GatewaySettings
{
    SystemSettings system;
    // MODE_DHCP, MODE_FIXED, MODE_PPPOE or MODE_PPTP as received; another value stays as it is.
    std::uint8_t wanMode = 0;
    // DHCPD_ON or DHCPD_OFF as received.
    std::uint8_t dhcpServerEnabled = 0;
    // Host order.
    std::uint32_t wanAddress = 0;
    std::uint32_t wanNetmask = 0;
    std::uint32_t wanGateway = 0;
    std::uint32_t pptpServer = 0;
    std::uint32_t lanAddress = 0;
    std::uint32_t lanNetmask = 0;
    std::uint32_t lanGateway = 0;
    std::uint32_t dhcpStart = 0;
    std::uint32_t dhcpEnd = 0;
    // Wire bytes: user names at most 127, passwords at most 32.
    std::string pppoeUser;
    std::string pppoePassword;
    std::string pptpUser;
    std::string pptpPassword;

    bool operator==(const GatewaySettings&) const = default;
};

// Either model, as a configuration reply carries it.
using AnySettings = std::variant<StorageSettings, GatewaySettings>;

// Byte limits of the texts a user types, as the dialogs' fields enforce them.
constexpr int kServerNameBytes = 14;
constexpr int kUserNameBytes = 127;
constexpr int kPasswordBytes = 32;
