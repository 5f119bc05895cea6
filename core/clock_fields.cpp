// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Clock field reading and normalisation.
#include "core/clock_fields.h"

#include "core/settings.h"

#include <charconv>

#include <cstdio>
#include <limits>

// The characters skipped here are space and tab through carriage return. Once the value passes
// INT_MAX it is held at INT_MAX + 1, so more digits cannot overflow. "  -12ab" reads -12, and
// "99999999999" reads 2147483648.
long long ReadClockNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr long long kLimit = std::numeric_limits<int>::max();
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kLimit)
            value = kLimit + 1;
    }
    return negative ? -value : value;
}

std::string FormatYear(long long year)
{
    char text[32];
    // The precision pads the digits, not the sign: -3 becomes "-0003".
    std::snprintf(text, sizeof text, "%.4lld", year);
    return text;
}

std::string FormatTwoDigits(long long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2lld", value);
    return text;
}

namespace {

constexpr long long kSecondsPerDay = 86400;

// The whole text must be the number. from_chars takes a leading '-' but no '+' or blanks, so "07"
// gives 7, while " 7" and "" give nothing.
std::optional<long long> wholeNumber(const std::string& text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long long daysFromCivil(long long year, long long month, long long day)
{
    // The year is made to start in March, so a leap day falls at its end. An era is 400 years, or
    // 146097 days. For 1970-01-01, era 4 and dayOfEra 135080 give 584388 + 135080 - 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate
{
    long long year, month, day;
};

CivilDate civilFromDays(long long days)
{
    days += 719468;
    // This is the reverse of daysFromCivil. Eras are floored for negative day counts, and the
    // March-based month is mapped back to 1 to 12, with January and February moving into the next
    // year.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const long long month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

} // namespace

std::optional<long long> ClockSeconds(const SystemSettings& system)
{
    const auto year = wholeNumber(system.year), month = wholeNumber(system.month),
               day = wholeNumber(system.day), hour = wholeNumber(system.hour),
               minute = wholeNumber(system.minute), second = wholeNumber(system.second);
    // Only the upper year bound is checked here. Hour, minute and second are added without a range
    // check, so "1970-01-01 25:00:00" gives 90000.
    if (!year || !month || !day || !hour || !minute || !second || *year > kMaxYear)
        return std::nullopt;
    return daysFromCivil(*year, *month, *day) * kSecondsPerDay + *hour * 3600 + *minute * 60 +
           *second;
}

bool SetClockSeconds(SystemSettings& system, long long seconds)
{
    // This is floor division: -1 s gives days -1 and inDay 86399, which is 1969-12-31 23:59:59.
    const long long days = (seconds >= 0 ? seconds : seconds - kSecondsPerDay + 1) / kSecondsPerDay;
    const long long inDay = seconds - days * kSecondsPerDay;
    const CivilDate date = civilFromDays(days);
    // The range is checked before any field is written, which is how a false return leaves the
    // settings untouched.
    if (date.year < 0 || date.year > kMaxYear)
        return false;
    system.year = FormatYear(date.year);
    system.month = FormatTwoDigits(date.month);
    system.day = FormatTwoDigits(date.day);
    system.hour = FormatTwoDigits(inDay / 3600);
    system.minute = FormatTwoDigits(inDay / 60 % 60);
    system.second = FormatTwoDigits(inDay % 60);
    return true;
}
