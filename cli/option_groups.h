// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's rows as --help, the manual page and the completion group them.
#pragma once

#include "cli/settings_table.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

using RowFilter = std::function<bool(const Setting&)>;

// The rows that are options, in table order.
std::vector<const Setting*> OptionRows(const RowFilter& filter);
// "--help | --version", joined by `separator`.
QString JoinedFlags(const RowFilter& filter, const QString& separator);

// --help and --version answer alone.
bool AnswersAlone(const Setting& s);
// Every command takes it; the usage lists it once.
bool EveryCommand(const Setting& s);
bool ApplyOnly(const Setting& s);
// Held by a server, not a choice of the run.
bool IsServerSetting(const Setting& s);
bool HasChoices(const Setting& s);

// The choices' names, or with `also` the other spellings taken.
QStringList ChoiceNames(const Setting& setting, bool also);
// "--restart yes|no|ask", "--address A", "--json".
QString WithValue(const QString& flag, const Setting& setting);
