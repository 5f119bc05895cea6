// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The host's clock for the simulated devices.
#include "sim_clock.h"

#include <ctime>

std::int64_t SystemClock::nowMilliseconds() const
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A device shows wall-clock time, so the zone's offset is folded into its count.
    return duration_cast<milliseconds>(now.time_since_epoch()).count() +
           std::int64_t{local.tm_gmtoff} * 1000;
}
