// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog units to pixels: a horizontal unit is a quarter of the dialog font's average character
// width, a vertical unit an eighth of its height.
#pragma once

#include "platform/dialog_template.h"

#include <QFont>
#include <QRect>
#include <QSize>

struct DialogBaseUnits
{
    int x = 0; // average character width in pixels
    int y = 0; // character height in pixels
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// Left and right edges are mapped each, so neighbouring controls stay neighbours.
QRect MapDialogRect(const DialogRect& rect, DialogBaseUnits units);
QSize MapDialogSize(int cx, int cy, DialogBaseUnits units);
