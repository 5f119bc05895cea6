// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts a simulated segment on a real UDP port: hears every request, logs it, and sends each
// device's reply from that device's own address. It only ever answers: to the requester, or as a
// limited broadcast when told so.
#pragma once

#include "datagram_log.h"
#include "device_file.h"
#include "platform/datagram_io.h"
#include "sim_segment.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

class QSocketNotifier;

class SimServer : public QObject
{
public:
    enum class ReplyTo { Requester, Broadcast };

    SimServer(SimSegment& segment, const SimClock& clock, DatagramLog& log, ReplyTo replyTo);
    ~SimServer() override;

    // Finds the interface of every device's address; false, naming the missing ones, when an
    // address is not on this host (a reply cannot leave from an address the host lacks).
    bool findInterfaces(QString& error);
    // Binds `port` on every address of the host. False with the reason.
    bool open(std::uint16_t port, QString& error);
    // After every write a device accepts, the segment is written to `path` in the device file's
    // form (and once now).
    bool setStateFile(const QString& path, QString& error);

private:
    void onReadable();
    void saveStateIfChanged();
    void handle(const std::uint8_t* datagram, int length, const LogAddress& from,
                const LogAddress& to);
    void send(const SimReply& reply, const LogAddress& to);
    void logLost(const SimReply& reply, const LogAddress& to);
    QString deviceName(const SimReply& reply) const;
    int totalRevision() const;
    bool writeState();

    SimSegment& m_segment;
    const SimClock& m_clock;
    DatagramLog& m_log;
    ReplyTo m_replyTo;
    int m_fd = -1;
    std::uint16_t m_port = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    // A wake-up reads one batch; the rest wait for the next.
    DatagramReader m_reader{64, kMaxDatagram};
    std::map<std::uint32_t, unsigned> m_interfaceOf; // device address -> interface index
    QString m_stateFile;
    int m_revision = 0;
};
