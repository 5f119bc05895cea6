// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What harrier-cli prints: the discovery table, details and settings, as text or JSON.
#pragma once

#include "cli/server_match.h"
#include "core/settings.h"
#include "protocol/mac_address.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <vector>

class WireCodePage;

// A string table entry in English; empty for a number the table lacks.
QString EnglishText(int number);

// "10.70.1.10".
QString DottedText(std::uint32_t address);
// The server's clock as it shows it: MM/DD/YYYY and HH:MM:SS.
QString DateText(const SystemSettings& system);
QString TimeText(const SystemSettings& system);

// "00:11:22:33:44:55", upper case.
// A mac's texts in harrier-cli's output: dashes as documents name a server; colons in the
// discovery table and the details' rows.
inline QString MacText(const MacAddress& mac)
{
    return QString::fromStdString(FormatMac(mac));
}
inline QString MacColonsText(const std::uint8_t* mac)
{
    return QString::fromStdString(FormatMacColons(mac));
}

// A header line and one line per server, columns padded with spaces.
QString DiscoverTable(const std::vector<FoundServer>& servers);
QJsonObject DiscoverJson(const FoundServer& server);

// A details reply (header included) as "Label: value" lines, or as one object.
QString DetailsText(const std::uint8_t* reply, int length, const WireCodePage& codePage);
QJsonObject DetailsJson(const std::uint8_t* reply, int length, const WireCodePage& codePage);

// Settings as read; passwords never appear. JSON has the keys of the table of settings.
QString SettingsText(const StorageSettings& settings, const WireCodePage& codePage);
QString SettingsText(const GatewaySettings& settings, const WireCodePage& codePage);
QJsonObject SettingsJson(const StorageSettings& settings, const WireCodePage& codePage);
QJsonObject SettingsJson(const GatewaySettings& settings, const WireCodePage& codePage);

// One compact line, keys sorted, with its line end.
QString JsonLine(const QJsonObject& object);
