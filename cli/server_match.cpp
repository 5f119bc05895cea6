// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Naming a server on the command line.
#include "cli/server_match.h"

#include "cli/cli_request.h"

#include <QRegularExpression>

namespace {

// Lowers only A to Z, so "KESTREL" and "kestrel" compare equal, while a non-ASCII letter such as
// "É" must match exactly.
QChar asciiLower(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + ('a' - 'A')) : c;
}

// Unequal lengths differ at once; otherwise the strings are compared character by character after
// ASCII lowering.
bool sameNameIgnoringAsciiCase(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

} // namespace

std::vector<int> MatchServers(const std::vector<FoundServer>& servers, const QString& text)
{
    const auto mac = ParseMac(text.toStdString());
    const auto address = mac ? std::nullopt : ParseDottedAddress(text);
    std::vector<int> rows;
    for (std::size_t i = 0; i < servers.size(); ++i) {
        const FoundServer& server = servers[i];
        const bool match = mac       ? server.mac == *mac
                           : address ? server.address == *address
                                     : sameNameIgnoringAsciiCase(server.name, text);
        if (match)
            rows.push_back(static_cast<int>(i));
    }
    return rows;
}
