// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One exchange with one server, driven the same way for every front end: the engine, its
// wake-up timer, the datagrams meant for that server, and one outcome at the end. The job
// belongs to its server, not to whatever the front end shows or highlights meanwhile.
#pragma once

#include "core/exchange.h"

#include <QObject>
#include <QTimer>

#include <string>

struct ReceivedDatagram;

class ExchangeJob : public QObject
{
    Q_OBJECT

public:
    // `server` and `sink` outlive the job.
    ExchangeJob(ServerEntry& server, DatagramSink& sink, const ExchangeTimes& times,
                QObject* parent = nullptr);
    ~ExchangeJob() override;

    ServerEntry& server() const { return m_exchange.server(); }
    // What was read and the details reply, once progressed() told of them.
    const Exchange& exchange() const { return m_exchange; }

    // Each starts a new request and ends whatever this job awaited before.
    void details();
    // Texts are wire bytes, already cut to what the login takes.
    void login(const std::string& user, const std::string& password);
    void write(const AnySettings& edited, bool withClock, std::uint8_t restart);
    // Ends the administrator's session; servers do not answer it, so nothing is reported.
    void logout();
    // Every wait and every repeat ends; nothing more is reported.
    void stop();

    // Any datagram heard: the engine keeps what answers this job's server and drops the rest.
    void deliver(const ReceivedDatagram& datagram);
    // Whether a reply or a wait is still to come.
    bool running() const { return m_exchange.nextWake().has_value(); }

Q_SIGNALS:
    // A datagram the engine took as this job's, before what it means is reported.
    void heard(const ReceivedDatagram& datagram);
    // SettingsRead or Details: the exchange waits for what the front end does next.
    void progressed(ExchangeEvent event);
    // Once per request that ends: how, and the event that says why.
    void finished(ExchangeOutcome outcome, ExchangeEvent event);

private:
    void handle(ExchangeEvent event);
    void onWake();

    Exchange m_exchange;
    QTimer m_wake;
};
