// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of the details view, built from a details reply without any window.
#pragma once

#include "core/messages.h"

#include <cstdint>
#include <string>
#include <vector>

struct DetailsRow
{
    // Column 0; None for an empty cell.
    CoreMessage label = CoreMessage::None;
    // The value's text in the wire code page, when valueString is None.
    std::string value;
    // A translated value ("Enabled", "Static").
    CoreMessage valueString = CoreMessage::None;
};

// `reply` is the received datagram, header included. Gateways (with TAG_GATEWAY_MODEL) get 17
// rows, storage servers 8. A field the reply lacks, or a connection type outside 1 to 4, shows
// an empty value; texts are cut at 127 bytes on a character boundary of `codePage`.
std::vector<DetailsRow> BuildDetailsRows(const std::uint8_t* reply, int length, int codePage);
