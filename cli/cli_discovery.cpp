// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_discovery.h"

#include "cli/cli_run.h"
#include "core/exchange_types.h"

// The rounds are sized from the same wait that m_end runs for, so every scheduled copy falls
// inside the window that ends the discovery.
CliDiscovery::CliDiscovery(DatagramSink& sink, int waitMs, std::function<void()> ended)
    : m_sink(sink), m_waitMs(waitMs), m_ended(std::move(ended)),
      m_rounds(DiscoveryRounds::WithinWait(std::chrono::milliseconds(waitMs)))
{
    // Both timers fire once; m_copies is re-armed by hand after each copy, from the rounds' next
    // wake.
    for (QTimer* timer : {&m_end, &m_copies}) {
        timer->setSingleShot(true);
        // The copies of a short --wait are tens of milliseconds apart.
        timer->setTimerType(Qt::PreciseTimer);
    }
    // Stopping before calling m_ended leaves the discovery closed and its timers quiet by the time
    // the caller learns the wait is over.
    connect(&m_end, &QTimer::timeout, this, [this] {
        stop();
        m_ended();
    });
    connect(&m_copies, &QTimer::timeout, this, [this] { sendCopy(); });
}

void CliDiscovery::start()
{
    m_open = true;
    m_sink.send(m_rounds.start(cli::now()));
    cli::arm(m_copies, m_rounds.nextWake());
    m_end.start(m_waitMs);
}

void CliDiscovery::stop()
{
    m_open = false;
    m_rounds.stop();
    m_copies.stop();
    m_end.stop();
}

// The rounds may have no copy due at this moment; the timer is re-armed either way.
void CliDiscovery::sendCopy()
{
    if (const std::optional<Outgoing> copy = m_rounds.onTime(cli::now()))
        m_sink.send(*copy);
    cli::arm(m_copies, m_rounds.nextWake());
}
