// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rules of digits-only and byte-limited edit fields.
#include "platform/edit_rules.h"

namespace {

// Only 0 to 9 pass; digits of other scripts count as refused.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool RefusedByDigitsOnly(const QString& typed)
{
    for (const QChar c : typed) {
        // Non-printable characters, such as control characters, never cause a refusal.
        if (c.isPrint() && !isAsciiDigit(c)) {
            return true;
        }
    }
    return false;
}

QString DigitsOf(const QString& typed)
{
    QString digits;
    for (const QChar c : typed) {
        if (isAsciiDigit(c)) {
            digits += c;
        }
    }
    return digits;
}

QString ClipInsertion(const WireCodePage& codePage, const QString& kept, const QString& inserted,
                      int limitBytes)
{
    if (limitBytes <= 0) {
        return inserted;
    }
    // With limit 8 and 6 bytes kept, room is 2, and Clip keeps whole characters within those
    // bytes.
    const int room = limitBytes - codePage.ByteLength(kept);
    return room > 0 ? codePage.Clip(inserted, room) : QString();
}
