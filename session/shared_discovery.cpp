// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/shared_discovery.h"

#include "core/exchange.h"
#include "protocol/message.h"

SharedDiscovery::SharedDiscovery(DatagramSink& next, Duration interval, Clock clock)
    : m_next(next), m_interval(interval), m_clock(std::move(clock))
{
}

bool SharedDiscovery::send(const Outgoing& outgoing)
{
    if (outgoing.type != MSG_DISCOVER)
        return m_next.send(outgoing);
    const TimePoint now = m_clock();
    const auto last = m_lastCopy.find(outgoing.interfaceIndex);
    // The answers to the recent copy are still coming in, to every exchange that listens.
    if (last != m_lastCopy.end() && now - last->second < m_interval) {
        ++m_shared;
        return true;
    }
    if (!m_next.send(outgoing))
        return false;
    m_lastCopy[outgoing.interfaceIndex] = now;
    ++m_sent;
    return true;
}

Duration SharedDiscovery::IntervalFor(const ExchangeTimes& times)
{
    return times.rediscovery * 9 / 10;
}
