// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Clock field reading and normalisation.
#include "core/clock_fields.h"

#include <cstdio>
#include <limits>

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
    std::snprintf(text, sizeof text, "%.4lld", year);
    return text;
}

std::string FormatTwoDigits(long long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2lld", value);
    return text;
}
