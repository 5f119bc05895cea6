// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/exchange_job.h"

#include "protocol/message.h"
#include "protocol/received_datagram.h"

#include "session/wake_timer.h"

#include <cstring>

namespace {

TimePoint now()
{
    return SteadyNow();
}

} // namespace

ExchangeJob::ExchangeJob(ServerEntry& server, DatagramSink& sink, const ExchangeTimes& times,
                         QObject* parent)
    : QObject(parent), m_exchange(server, sink, times)
{
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &ExchangeJob::onWake);
}

ExchangeJob::~ExchangeJob() = default;

void ExchangeJob::details()
{
    handle(m_exchange.details(now()));
}

void ExchangeJob::login(const std::string& user, const std::string& password)
{
    handle(m_exchange.login(user, password, now()));
}

void ExchangeJob::write(const AnySettings& edited, bool withClock, std::uint8_t restart)
{
    handle(m_exchange.write(edited, withClock, restart, now()));
}

void ExchangeJob::logout()
{
    handle(m_exchange.logout(now()));
}

void ExchangeJob::stop()
{
    m_exchange.stop();
    m_wake.stop();
}

void ExchangeJob::deliver(const ReceivedDatagram& datagram)
{
    // Discovery replies matter only while a restarting server is looked for; the rest of a
    // burst need not pass the engine.
    if (datagram.length >= kHeaderSize) {
        MessageHeader header;
        std::memcpy(&header, datagram.data, sizeof header);
        if (header.type == MSG_DISCOVER && !m_exchange.busy())
            return;
    }
    const ExchangeEvent event = m_exchange.onDatagram(datagram, now());
    if (event == ExchangeEvent::Dropped)
        return;
    Q_EMIT heard(datagram);
    handle(event);
}

void ExchangeJob::onWake()
{
    handle(m_exchange.onTime(now()));
}

void ExchangeJob::handle(ExchangeEvent event)
{
    // Armed before anyone hears of the event: what they do may start the next request.
    ArmAt(m_wake, m_exchange.nextWake());
    if (event == ExchangeEvent::SettingsRead || event == ExchangeEvent::Details) {
        Q_EMIT progressed(event);
        return;
    }
    if (const auto outcome = OutcomeOf(event))
        Q_EMIT finished(*outcome, event);
}
