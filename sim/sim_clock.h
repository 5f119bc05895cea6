// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The time source of the simulated devices: their running clocks, restarts and silences all read
// it, so tests hand in a clock they move by hand.
#pragma once

#include <chrono>
#include <cstdint>

class SimClock
{
public:
    virtual ~SimClock() = default;
    // Milliseconds since 1970-01-01 00:00:00; the devices read it as their local time.
    virtual std::int64_t nowMilliseconds() const = 0;
};

// The host's clock, in the host's local time zone, as a device set to it would show.
class SystemClock : public SimClock
{
public:
    std::int64_t nowMilliseconds() const override;
};

// A clock that moves only when told.
class ManualClock : public SimClock
{
public:
    explicit ManualClock(std::int64_t start = 0) : m_now(start) {}
    std::int64_t nowMilliseconds() const override { return m_now; }
    void advance(std::int64_t milliseconds) { m_now += milliseconds; }
    void set(std::int64_t milliseconds) { m_now = milliseconds; }

private:
    std::int64_t m_now;
};
