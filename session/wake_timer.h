// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine says when it next wants the time; a single-shot timer calls back then.
#pragma once

#include "core/exchange_types.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

inline TimePoint SteadyNow()
{
    return std::chrono::steady_clock::now();
}

// Starts `timer` to fire at `wake` (at once when that has passed), or stops it when nothing is
// due. Rounded up: a timer that fires early would find nothing due yet.
inline void ArmAt(QTimer& timer, std::optional<TimePoint> wake)
{
    if (!wake) {
        timer.stop();
        return;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wake - SteadyNow()).count();
    timer.start(static_cast<int>(std::clamp<std::int64_t>(left, 0, INT32_MAX)));
}
