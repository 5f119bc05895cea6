// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The copies of a discovery request.
#include "core/discovery_rounds.h"

#include "core/sequencing.h"
#include "protocol/request_builder.h"

using namespace std::chrono_literals;

DiscoveryRounds::Schedule DiscoveryRounds::WizardSchedule()
{
    return {0s, 1s, 3s, 5s, 7s};
}

DiscoveryRounds::Schedule DiscoveryRounds::WithinWait(Duration wait)
{
    const auto part = [wait](int ninths) { return wait * ninths / 9; };
    return {0ms, part(2), part(6), part(7), part(8)};
}

Outgoing DiscoveryRequest()
{
    RequestBuilder builder;
    builder.Clear();
    PrepareRequestHeader(builder.header, nullptr, MSG_DISCOVER);
    Outgoing outgoing;
    outgoing.bytes.assign(kHeaderSize, 0);
    SerialiseRequest(builder, outgoing.bytes.data(), kHeaderSize);
    outgoing.type = MSG_DISCOVER;
    return outgoing;
}

Outgoing DiscoveryRounds::copy() const
{
    Outgoing outgoing = DiscoveryRequest();
    outgoing.copy = m_copiesSent;
    outgoing.copies = kMostCopies;
    return outgoing;
}

Outgoing DiscoveryRounds::start(TimePoint now)
{
    m_start = now;
    m_copiesSent = 1;
    m_foundSinceCopy = false;
    return copy();
}

std::optional<TimePoint> DiscoveryRounds::nextWake() const
{
    if (m_copiesSent >= kMostCopies)
        return std::nullopt;
    return m_start + m_schedule[static_cast<std::size_t>(m_copiesSent)];
}

std::optional<Outgoing> DiscoveryRounds::onTime(TimePoint now)
{
    const auto due = nextWake();
    if (!due || now < *due)
        return std::nullopt;
    // Past the firm copies, one more only while the last still found someone new.
    if (m_copiesSent >= kFirmCopies && !m_foundSinceCopy) {
        stop();
        return std::nullopt;
    }
    ++m_copiesSent;
    m_foundSinceCopy = false;
    return copy();
}
