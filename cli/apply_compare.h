// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What `harrier-cli apply` would write to one server: the document's entry laid over the
// settings the server reported, judged by the set command's rules, and the fields that differ.
#pragma once

#include "cli/apply_document.h"
#include "cli/settings_edit.h"
#include "core/settings.h"
#include "core/settings_check.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <vector>

struct FieldChange
{
    QString field; // the document's key
    QString before;
    QString after; // passwords show as ***
};

struct ServerPlan
{
    // Empty when the entry may be written; else why not, worded for the command line.
    QString refusal;
    AnySettings edited;
    std::vector<FieldChange> changes; // none: the server is as the document says
    bool withClock = false;           // the date and time go out with the write
    bool needsRestartAnswer = false;  // a change the restart question is asked for
};

// A clock more than this far off is set with sync_clock; a closer one leaves the server as it is.
constexpr int kClockToleranceSeconds =
    std::chrono::duration_cast<std::chrono::seconds>(kClockWriteThreshold).count();

ServerPlan PlanServer(const AnySettings& read, const ApplyEntry& entry, const CliSecrets& secrets,
                      const WireCodePage& codePage, const QDateTime& now);

// The server's clock as read; invalid when its texts are no date and time.
QDateTime ServerClock(const SystemSettings& system);

// One change as `field: before -> after`.
QString ChangeText(const FieldChange& change);
QJsonObject ChangeJson(const FieldChange& change);
