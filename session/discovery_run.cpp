// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/discovery_run.h"

#include "core/exchange_types.h"
#include "session/wake_timer.h"

// The window's timeout calls stop() before emitting ended(). By then open() is already false and
// no copy is pending for whoever handles the signal.
DiscoveryRun::DiscoveryRun(DatagramSink& sink, DiscoveryRounds::Schedule schedule, QObject* parent)
    : QObject(parent), m_sink(sink), m_rounds(schedule)
{
    for (QTimer* timer : {&m_window, &m_copies}) {
        timer->setSingleShot(true);
        // The copies of a short wait are tens of milliseconds apart.
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_window, &QTimer::timeout, this, [this] {
        stop();
        Q_EMIT ended();
    });
    connect(&m_copies, &QTimer::timeout, this, &DiscoveryRun::sendCopy);
}

void DiscoveryRun::start(std::chrono::milliseconds window)
{
    m_open = true;
    // The first copy leaves at once, as m_rounds.start returns it. The copies timer is then armed
    // for the next one, or stopped when the rounds want none. Restarting m_window replaces any
    // window still running.
    m_sink.send(m_rounds.start(SteadyNow()));
    ArmAt(m_copies, m_rounds.nextWake());
    m_window.start(window);
}

void DiscoveryRun::stop()
{
    m_open = false;
    m_rounds.stop();
    m_copies.stop();
    m_window.stop();
}

void DiscoveryRun::sendCopy()
{
    // The timer can fire when no copy is due, and then nothing is sent. Re-arming after every wake
    // keeps the copies going until nextWake() is empty, which stops the timer.
    if (const std::optional<Outgoing> copy = m_rounds.onTime(SteadyNow()))
        m_sink.send(*copy);
    ArmAt(m_copies, m_rounds.nextWake());
}
