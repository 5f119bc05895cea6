// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desired-state document of `harrier-cli apply`: a list of servers, each named by its mac,
// with the settings it should have under the keys `get --json` prints. Read and checked whole
// before anything is sent.
#pragma once

#include "cli/cli_request.h"
#include "protocol/mac_address.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class WireCodePage;

enum class ServerKind { Storage, Gateway };

struct ApplyEntry
{
    int line = 0; // where the entry starts in the document, from 1
    MacAddress mac = {};
    std::optional<ServerKind> kind;
    // The settings as the set command's options; also `syncClock`, the restart choice when
    // the entry gives one, and password files resolved against the document's folder.
    CliRequest settings;
    bool restartGiven = false;
    // Every settings key the entry gives, as written, in document order (mac and kind aside).
    QStringList keys;
};

struct ApplyDocument
{
    std::vector<ApplyEntry> entries;
    // Empty when the document is usable; else one line naming the line, entry and key.
    QString error;
};

// `text` is YAML or JSON: a list of entries, or one JSON object per line as `get --json`
// prints them. Relative password files are taken from `folder`. Names are judged in the wire
// code page, whose limit is in bytes.
ApplyDocument ReadApplyDocument(const std::string& text, const QString& folder,
                                const WireCodePage& codePage);

// "02-4B-53-00-00-01".
