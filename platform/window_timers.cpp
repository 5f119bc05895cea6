// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Timers by identifier on the toolkit's timers. A timer is stopped, never deleted, when
// killed, since it is often killed from its own handler.
#include "platform/window_timers.h"

#include <QTimer>

WindowTimers::WindowTimers(std::function<void(int id)> onTimer, QObject* parent)
    : QObject(parent), m_onTimer(std::move(onTimer))
{
}

WindowTimers::~WindowTimers() = default;

void WindowTimers::Set(int id, int milliseconds)
{
    std::unique_ptr<QTimer>& timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        connect(timer.get(), &QTimer::timeout, this, [this, id] { m_onTimer(id); });
    }
    timer->start(milliseconds);
}

void WindowTimers::Kill(int id)
{
    const auto found = m_timers.find(id);
    if (found != m_timers.end()) {
        found->second->stop();
    }
}

bool WindowTimers::IsRunning(int id) const
{
    const auto found = m_timers.find(id);
    return found != m_timers.end() && found->second->isActive();
}
