// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When a discovery asks again. A lost broadcast must not hide a server until the next Refresh,
// so three copies go out at growing intervals, and up to five while the latest copy still
// brought a server that had not answered before.
#pragma once

#include "core/exchange_types.h"

#include <array>
#include <optional>

// One discovery request: the same 16 bytes every time, numbered 0 and naming no server.
Outgoing DiscoveryRequest();

class DiscoveryRounds
{
public:
    static constexpr int kFirmCopies = 3;
    static constexpr int kMostCopies = 5;
    // When each copy goes out, counted from the first.
    using Schedule = std::array<Duration, kMostCopies>;

    // The wizard's: at 0, 1 and 3 s, then 5 and 7 s, all well inside its window.
    static Schedule WizardSchedule();
    // Spread over the first two thirds of a wait of `wait`, the rest within the third after.
    static Schedule WithinWait(Duration wait);

    explicit DiscoveryRounds(Schedule schedule) : m_schedule(schedule) {}

    // The first copy; every copy is the same 16 bytes, sent on every qualifying network.
    Outgoing start(TimePoint now);
    // A server that had not answered before was listed.
    void serverFound() { m_foundSinceCopy = true; }
    // The next copy when one is due, else nothing.
    std::optional<Outgoing> onTime(TimePoint now);
    std::optional<TimePoint> nextWake() const;
    void stop() { m_copiesSent = kMostCopies; }

    int copiesSent() const { return m_copiesSent; }

private:
    Outgoing copy() const;

    Schedule m_schedule;
    TimePoint m_start{};
    int m_copiesSent = kMostCopies;
    bool m_foundSinceCopy = false;
};
