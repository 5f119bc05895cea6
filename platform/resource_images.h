// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's pictures by number: icon 128 and banner 131 (its Japanese copy for Japanese).
#pragma once

#include <QIcon>
#include <QPixmap>

QPixmap LoadBitmap(int number);
QIcon LoadIcon(int number);
