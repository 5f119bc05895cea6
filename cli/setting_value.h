// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading one value of the table's types into the request, as the command line or an apply
// document writes it; each type has one rule and one message wherever it is written.
#pragma once

#include "cli/settings_table.h"

#include <QString>

#include <optional>

enum class Source { CommandLine, Document };

// Returns the rule `text` breaks, or empty. Only the command line reads standard input (-).
QString ReadSetting(const Setting& setting, CliRequest& request, const QString& text,
                    Source source);

// The code of the choice `text` names, or nothing when `source` takes no such choice.
std::optional<int> ChoiceCode(const Setting& setting, const QString& text, Source source);

// The choices `source` takes, as "yes, no or ask".
QString ChoiceWords(const Setting& setting, Source source);
