// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the rules and the details rows have to say, as codes of the core's own; each front end
// shows them in its words (res/core_strings.h maps them to the string table).
#pragma once

enum class CoreMessage {
    None, // a rule held; an empty cell
    // The rules' refusals.
    InvalidServerName,
    AddressRequired,
    InvalidYear,
    InvalidMonth,
    InvalidDay,
    InvalidHour,
    InvalidMinute,
    InvalidSecond,
    NullUserName,
    FieldTooLong, // takes the field's limit
    // The details rows' labels and headings.
    ServerName,
    WorkgroupName,
    Version,
    MacAddress,
    Dhcp,
    ConnectionType,
    IpAddress,
    SubnetMask,
    Gateway,
    WanSettings,
    LanSettings,
    // The details rows' translated values.
    Enabled,
    Disabled,
    Static,
};
