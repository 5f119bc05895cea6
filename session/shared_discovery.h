// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Discovery for every exchange that waits for a restarting server, shared: each asks for its
// server as the engine says, but a copy leaves a network at most once an interval. Every server
// answers every copy, so one copy serves all the exchanges that wait there; sixty-four sessions
// each asking on a segment of a thousand servers would flood it with the answers.
#pragma once

#include "core/exchange_types.h"

#include <functional>
#include <map>

struct ExchangeTimes;

class SharedDiscovery : public DatagramSink
{
public:
    using Clock = std::function<TimePoint()>;

    // Requests other than discovery pass on to `next` untouched.
    SharedDiscovery(DatagramSink& next, Duration interval, Clock clock = SteadyNow);

    bool send(const Outgoing& outgoing) override;
    void setInterval(Duration interval) { m_interval = interval; }
    // A little under the engine's own interval between its requests for a server: an exchange
    // whose turn comes finds the last copy old enough, unless one went out just now.
    static Duration IntervalFor(const ExchangeTimes& times);

    // Discovery copies that left, and those another copy already served.
    int sent() const { return m_sent; }
    int shared() const { return m_shared; }

    static TimePoint SteadyNow() { return std::chrono::steady_clock::now(); }

private:
    DatagramSink& m_next;
    Duration m_interval;
    Clock m_clock;
    std::map<unsigned, TimePoint> m_lastCopy; // by interface
    int m_sent = 0;
    int m_shared = 0;
};
