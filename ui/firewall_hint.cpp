// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint about a firewall after a silent discovery.
#include "firewall_hint.h"

#include "platform/load_string.h"
#include "res/resource_ids.h"

FirewallHint::FirewallHint(std::function<void(const QString& text)> show, QObject* parent)
    : QObject(parent), m_show(std::move(show))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kSilenceMs);
    connect(&m_timer, &QTimer::timeout, this, &FirewallHint::onSilence);
}

void FirewallHint::discoveryStarted()
{
    if (!m_shown)
        m_timer.start();
}

void FirewallHint::replyArrived()
{
    m_timer.stop();
}

void FirewallHint::discoveryEnded()
{
    m_timer.stop();
}

void FirewallHint::onSilence()
{
    // The firewall is looked at only now: it may have been switched on since the start, and a
    // search that is answered never asks.
    if (m_shown)
        return;
    const ActiveFirewalls active = FindActiveFirewalls(m_inputs);
    if (!active.any())
        return;
    m_shown = true;
    m_show(LoadString(IDS_FIREWALL_HINT).arg(active.openCommand()));
}
