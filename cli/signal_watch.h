// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGHUP, SIGTERM and SIGINT for a long-running command: the handler only writes the signal's
// number to a pipe, and the event loop calls back from there.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

class SignalWatch
{
public:
    // One at a time; the signals' previous handlers come back when it goes.
    SignalWatch(std::function<void()> reload, std::function<void()> terminate);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

private:
    void readSignals();

    std::function<void()> m_reload;
    std::function<void()> m_terminate;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
