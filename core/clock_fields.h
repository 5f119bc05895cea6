// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and normalising the date and time fields of the settings dialogs.
#pragma once

#include <string>
#include <string_view>

// Leading blanks, an optional sign, digits up to the first non-digit; no digits reads as 0.
// Values beyond the int range are clamped.
long long ReadClockNumber(std::string_view text);

std::string FormatYear(long long year);       // "%.4d": 3 -> "0003"
std::string FormatTwoDigits(long long value); // "%.2d": 7 -> "07"

// The date field on the wire has room for four year digits.
constexpr long long kMaxYear = 9999;
