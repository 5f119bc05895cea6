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
    return {0s, 1s, 3s, 4s, 5s, 6s, 7s};
}

// With a 45 s wait, the copies go out at 0, 10, 30, 33, 36, 39 and 42 s. The duration division
// truncates.
DiscoveryRounds::Schedule DiscoveryRounds::WithinWait(Duration wait)
{
    const auto ninths = [wait](int n) { return wait * n / 9; };
    const auto fifteenths = [wait](int n) { return wait * n / 15; };
    return {0ms,           ninths(2),      ninths(6),     fifteenths(11),
            fifteenths(12), fifteenths(13), fifteenths(14)};
}

Outgoing DiscoveryRequest()
{
    RequestBuilder builder;
    builder.Clear();
    PrepareRequestHeader(builder.header, nullptr, MSG_DISCOVER);
    Outgoing outgoing;
    // The request is the header alone, kHeaderSize bytes with no tagged fields.
    outgoing.bytes.assign(kHeaderSize, 0);
    SerialiseRequest(builder, outgoing.bytes.data(), kHeaderSize);
    outgoing.type = MSG_DISCOVER;
    return outgoing;
}

Outgoing DiscoveryRounds::copy() const
{
    Outgoing outgoing = DiscoveryRequest();
    // Copies are numbered from 1, since start counts the first copy before this call.
    outgoing.copy = m_copiesSent;
    outgoing.copies = kMostCopies;
    return outgoing;
}

Outgoing DiscoveryRounds::start(TimePoint now)
{
    m_start = now;
    m_copiesSent = 1;
    m_foundSinceCopy = false;
    m_answeredSinceCopy = false;
    m_anyAnswer = false;
    return copy();
}

void DiscoveryRounds::answered(bool newServer)
{
    m_answeredSinceCopy = true;
    m_anyAnswer = true;
    m_foundSinceCopy = m_foundSinceCopy || newServer;
}

// m_copiesSent indexes the offset of the next copy: after one copy, the second offset applies.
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
    // Past the firm copies, one more only while the last still found someone new, or was
    // itself lost: servers are listed, yet none of them answered it.
    const bool lost = m_anyAnswer && !m_answeredSinceCopy;
    if (m_copiesSent >= kFirmCopies && !m_foundSinceCopy && !lost) {
        // stop() sets the count to the maximum, so nextWake reports nothing after this point.
        stop();
        return std::nullopt;
    }
    ++m_copiesSent;
    m_foundSinceCopy = false;
    m_answeredSinceCopy = false;
    return copy();
}
