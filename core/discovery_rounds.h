// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When a discovery asks again. A lost broadcast must not hide a server until the next Refresh,
// so three copies go out at growing intervals, and up to seven while the latest copy still
// brought a server that had not answered before, or drew no answer at all from the servers
// already listed (then the copy itself was lost, and it tells nothing about who is missing).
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
    static constexpr int kMostCopies = 7;
    // When each copy goes out, counted from the first.
    using Schedule = std::array<Duration, kMostCopies>;

    // The wizard's: at 0, 1 and 3 s, then every second up to 7 s, well inside its window.
    static Schedule WizardSchedule();
    // The firm copies over the first two thirds of a wait of `wait`, the rest within the
    // third after, the last a fifteenth before its end.
    static Schedule WithinWait(Duration wait);

    explicit DiscoveryRounds(Schedule schedule) : m_schedule(schedule) {}

    // The first copy; every copy is the same 16 bytes, sent on every qualifying network.
    Outgoing start(TimePoint now);
    // A discovery reply came; `newServer` when it listed a server that had not answered
    // before.
    void answered(bool newServer);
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
    bool m_answeredSinceCopy = false;
    bool m_anyAnswer = false;
};
