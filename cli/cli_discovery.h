// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A harrier-cli run's discovery: its copies as the rounds schedule them, within the run's wait,
// and a call when the wait is over.
#pragma once

#include "core/discovery_rounds.h"

#include <QObject>
#include <QTimer>

#include <functional>

class DatagramSink;

class CliDiscovery : public QObject
{
public:
    CliDiscovery(DatagramSink& sink, int waitMs, std::function<void()> ended);

    // Sends the first copy; the others follow on their own.
    void start();
    // Replies count while it is open.
    bool open() const { return m_open; }
    // Each discovery reply: whether it brought a server not listed before.
    void answered(bool newServer) { m_rounds.answered(newServer); }
    // Ends it without the call, as the run ends.
    void stop();

private:
    void sendCopy();

    DatagramSink& m_sink;
    int m_waitMs;
    std::function<void()> m_ended;
    DiscoveryRounds m_rounds;
    bool m_open = false;
    QTimer m_end;
    QTimer m_copies; // re-armed from m_rounds.nextWake()
};
