// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The set command's options laid over the settings a server reported, and its refusals
// worded for the command line.
#pragma once

#include "cli/cli_request.h"
#include "core/settings.h"
#include "core/settings_rules.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>

class WireCodePage;
enum class SettingId;

// Passwords read from files, as UTF-8 bytes; nothing where no option named a file.
struct CliSecrets
{
    std::string adminPassword;
    std::optional<std::string> pppoePassword;
    std::optional<std::string> pptpPassword;
};

// Texts go to the wire code page. `now` stands for the computer's clock with --sync-clock.
void ApplyOptions(StorageSettings& settings, const CliRequest& request,
                  const WireCodePage& codePage, const QDateTime& now);
void ApplyOptions(GatewaySettings& settings, const CliRequest& request, const CliSecrets& secrets,
                  const WireCodePage& codePage, const QDateTime& now);

// The computer's date and time as the clock texts, for --sync-clock.
void StampClock(SystemSettings& system, const QDateTime& now);
void StampClock(AnySettings& settings, const QDateTime& now);

// The options laid over the settings a server reported, judged as the dialogs judge them.
struct SettingsEdit
{
    AnySettings settings; // as edited
    SettingsVerdict verdict;
    // Why the edit must not be written, worded for the command line with the option as it was
    // given; empty when it may be.
    QString refusal;
    // The same without the option, and the setting it names where it names one.
    QString reason;
    std::optional<SettingId> refused;
};
SettingsEdit EditSettings(const AnySettings& read, const CliRequest& request,
                          const CliSecrets& secrets, const WireCodePage& codePage,
                          const QDateTime& now);
