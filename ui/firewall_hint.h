// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells the user once per run that a firewall may be dropping the servers' replies: when a
// discovery has had no reply for a while and ufw or firewalld is active on this computer. The
// replies are broadcasts that answer no connection, so such a firewall drops them silently.
#pragma once

#include "platform/firewall_check.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <utility>

class FirewallHint : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSilenceMs = 10'000;

    // `show` gets the message, with the command for the active firewall.
    explicit FirewallHint(std::function<void(const QString& text)> show, QObject* parent = nullptr);

    // Tests and the lab play a firewall and shorten the wait; the program never does.
    void SetInputs(FirewallInputs inputs) { m_inputs = std::move(inputs); }
    void SetSilenceMs(int milliseconds) { m_timer.setInterval(milliseconds); }

    // Each discovery request starts the wait anew; any reply ends it.
    void discoveryStarted();
    void replyArrived();
    // The window closes or searches no more: nothing is said about this discovery.
    void discoveryEnded();

    bool shown() const { return m_shown; }

private:
    void onSilence();

    std::function<void(const QString&)> m_show;
    FirewallInputs m_inputs;
    QTimer m_timer;
    bool m_shown = false;
};
