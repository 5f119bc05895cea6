// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and normalising the date and time fields of the settings dialogs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SystemSettings;

// Leading blanks, an optional sign, digits up to the first non-digit; no digits reads as 0.
// Values beyond the int range are clamped.
long long ReadClockNumber(std::string_view text);

std::string FormatYear(long long year);       // "%.4d": 3 -> "0003"
std::string FormatTwoDigits(long long value); // "%.2d": 7 -> "07"

// The date field on the wire has room for four year digits.
constexpr long long kMaxYear = 9999;

// A server's clock texts as seconds since 1970-01-01 00:00:00 of its own time, or nothing when
// a text is not a number. Days past a month's end count on into the next month.
std::optional<long long> ClockSeconds(const SystemSettings& system);
// Sets the clock texts to `seconds`; false, and nothing changes, for a time outside the years
// the date field can carry.
bool SetClockSeconds(SystemSettings& system, long long seconds);
