// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One discovery, driven the same way for the wizard and harrier-cli: its copies as the rounds
// schedule them, the window in which replies list servers, and a signal when it closes.
#pragma once

#include "core/discovery_rounds.h"

#include <QObject>
#include <QTimer>

#include <chrono>

class DatagramSink;

class DiscoveryRun : public QObject
{
    Q_OBJECT

public:
    // `sink` outlives the run; `schedule` says when the copies go out.
    DiscoveryRun(DatagramSink& sink, DiscoveryRounds::Schedule schedule, QObject* parent = nullptr);

    // Sends the first copy and opens the window for `window`; the other copies follow on their
    // own. Started again, it starts over.
    void start(std::chrono::milliseconds window);
    // Replies list servers while it is open.
    bool open() const { return m_open; }
    // Each discovery reply while open: whether it brought a server not listed before.
    void answered(bool newServer) { m_rounds.answered(newServer); }
    // Closes the window and ends the copies, without ended().
    void stop();

Q_SIGNALS:
    // The window closed by itself.
    void ended();

private:
    void sendCopy();

    DatagramSink& m_sink;
    DiscoveryRounds m_rounds;
    bool m_open = false;
    QTimer m_window;
    QTimer m_copies; // re-armed from m_rounds.nextWake()
};
