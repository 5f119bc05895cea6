// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of the details view, built from a details reply without any window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DetailsRow
{
    int label = 0;       // string number of column 0; 0 for an empty cell
    std::string value;   // value text in the wire code page, when valueString is 0
    int valueString = 0; // string number of a translated value ("Enabled", "Static")
};

// `reply` is the received datagram, header included. Gateways (with TAG_GATEWAY_MODEL) get 17
// rows, storage servers 8. A field the reply lacks, or a connection type outside 1 to 4, shows
// an empty value; texts are cut at 127 bytes on a character boundary of `codePage`.
std::vector<DetailsRow> BuildDetailsRows(const std::uint8_t* reply, int length, int codePage);
