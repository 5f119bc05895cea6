// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulator's log: one JSON line per datagram heard or sent, with the header fields and the
// entries decoded by tag; passwords show as "***".
#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonObject>
#include <QString>

#include <cstdint>

struct LogAddress
{
    std::uint32_t address = 0; // host order
    std::uint16_t port = 0;
};

// The header and entries of one datagram as a JSON object; cut or malformed entries are shown
// as they are, never read past the datagram's end.
QJsonObject DescribeDatagram(const std::uint8_t* datagram, int length);

class DatagramLog
{
public:
    // "-" is standard output. False when the file cannot be opened for appending.
    bool open(const QString& path);

    // event "request", "reply" or "lost" (a reply not sent); `extra` keys are added to the line.
    void datagram(const char* event, const LogAddress& from, const LogAddress& to,
                  const std::uint8_t* bytes, int length, const QJsonObject& extra = {});
    // Any other event, such as "ready".
    void event(const char* event, const QJsonObject& fields);
    bool toStandardOutput() const { return m_toStandardOutput; }

private:
    void write(QJsonObject line);

    QFile m_file;
    bool m_toStandardOutput = false;
};
