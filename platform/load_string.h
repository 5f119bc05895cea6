// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts of the string table by number, in the interface language.
#pragma once

#include <QString>

// What a 260-character buffer holds: at most 259 characters. Empty for an unknown number.
constexpr int kStringBufferSize = 260;
QString LoadString(int number);
