// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every harrier-cli run shares: its exit codes, its clock, how it prints, and its timers
// that follow the exchange engine's wake-ups.
#pragma once

#include "cli/exit_status.h"
#include "core/exchange_types.h"

#include <QString>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace cli {

// The login dialog reads its texts into buffers of 128 bytes.
constexpr int kLoginTextBytes = 127;

inline TimePoint now()
{
    return std::chrono::steady_clock::now();
}

// Written at once: a script reading the lines sees each as it happens.
inline void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

// A timer that calls back at `wake`, or stopped when nothing is due.
inline void arm(QTimer& timer, std::optional<TimePoint> wake)
{
    if (!wake) {
        timer.stop();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*wake - now());
    timer.start(std::max(wait, std::chrono::milliseconds(0)));
}

} // namespace cli
