// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversion of template measures to pixels.
#include "platform/dialog_units.h"

#include <QFontMetrics>

namespace {

// Rounds half away from zero on a 64-bit product: mulDiv(7, 6, 4) = (42 + 2) / 4 = 11, and
// mulDiv(-7, 6, 4) = -11.
int mulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

} // namespace

// The advance of 52 letters divided by 26 is twice the average width; adding 1 and halving rounds
// it, so 338 pixels gives 13, then 7.
DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average over 52 letters, rounded to the nearest pixel.
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const DialogRect& rect, DialogBaseUnits units)
{
    const int left = mulDiv(rect.x, units.x, 4);
    const int top = mulDiv(rect.y, units.y, 8);
    // Mapping the right edge rather than the width: x 1, cx 1 at 6 pixels gives left 2, right 3,
    // width 1, where mapping cx alone would give 2.
    const int right = mulDiv(rect.x + rect.cx, units.x, 4);
    const int bottom = mulDiv(rect.y + rect.cy, units.y, 8);
    return QRect(left, top, right - left, bottom - top);
}

QSize MapDialogSize(int cx, int cy, DialogBaseUnits units)
{
    return QSize(mulDiv(cx, units.x, 4), mulDiv(cy, units.y, 8));
}
