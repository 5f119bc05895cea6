// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules that edited settings must pass before a write, and what counts as a change. The
// settings dialogs apply them field by field as OK reads the controls; harrier-cli applies
// them all at once through JudgeStorageSettings and JudgeGatewaySettings, in the same order
// and with the same messages.
#pragma once

#include "core/messages.h"
#include "core/settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// One clock field's range and message. OK checks them in the order of kClockRules.
struct ClockRule
{
    std::string SystemSettings::*field;
    long long lowest;
    long long highest;
    CoreMessage message;
    // Four digits instead of two.
    bool isYear;
    // A different text raises the write without restart. The seconds go on ticking on the
    // server, so they never count.
    bool countsAsChange;
};
extern const std::array<ClockRule, 6> kClockRules;

// The field's text normalised ("7" -> "07", "3" -> "0003"); nothing when out of range.
std::optional<std::string> NormaliseClockField(const ClockRule& rule, std::string_view text);

// None when the rule holds, else its message.
CoreMessage CheckServerName(std::string_view name, int codePage);
// An address and its mask are required; a gateway may be empty.
CoreMessage CheckNetwork(std::uint32_t address, std::uint32_t mask);
// What the connection type needs: a fixed address's network, PPPoE's user, PPTP's server and user.
CoreMessage CheckWanSide(const GatewaySettings& settings);
// While the gateway's DHCP server is on, both ends of its range.
CoreMessage CheckDhcpRange(const GatewaySettings& settings);

// Date and time changed (year to minute).
bool ClockChanged(const SystemSettings& edited, const SystemSettings& received);
// A gateway's DHCP server switched, or its range moved while it is on: written at once.
bool DhcpServerChanged(const GatewaySettings& edited, const GatewaySettings& received);
// A change that needs the restart question. Credentials count only for the connection type
// that uses them.
bool StorageConfigChanged(const StorageSettings& edited, const StorageSettings& received);
bool GatewayConfigChanged(const GatewaySettings& edited, const GatewaySettings& received);

// Which field a rule refused, for a message that names it.
enum class SettingsField {
    None,
    Name,
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    Address,
    WanUser,
    WanPassword,
    PptpServer,
    LanAddress,
    DhcpRange,
};

struct SettingsVerdict
{
    // None when every rule held, else the first message.
    CoreMessage message = CoreMessage::None;
    SettingsField field = SettingsField::None;
    // FieldTooLong's limit.
    int limit = 0;
    // What OK would decide: the restart question, or a write without it.
    bool configChanged = false;
    bool writeWithoutRestart = false;
};

// Every rule in the dialogs' order: name, text lengths, year to second, then the addresses.
// Normalises the clock texts of `edited` as it goes.
SettingsVerdict JudgeStorageSettings(StorageSettings& edited, const StorageSettings& received,
                                     int codePage);
SettingsVerdict JudgeGatewaySettings(GatewaySettings& edited, const GatewaySettings& received,
                                     int codePage);
