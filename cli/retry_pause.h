// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long `harrier-cli watch` leaves a server alone after its attempts failed: never a tight
// loop against a server that refuses or does not answer, and never for ever.
#pragma once

#include "core/exchange_types.h"

#include <algorithm>
#include <chrono>

// After `failures` failed attempts in a row: the interval, doubled with each failure after the
// first, at most 64 intervals and at most an hour unless the interval itself is longer.
inline Duration RetryPause(Duration interval, int failures)
{
    using namespace std::chrono_literals;
    const Duration longest = std::min<Duration>(interval * 64, std::max<Duration>(1h, interval));
    Duration pause = interval;
    for (int i = 1; i < failures && pause < longest; ++i)
        pause *= 2;
    return std::min(pause, longest);
}
