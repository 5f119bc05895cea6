// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A listener on port 8097 of a lab host, and what it heard: where the wizard's and harrier-cli's
// datagrams go.
#pragma once

#include "lab_segment.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Hears port 8097 on `host` and reports every datagram. It binds without sharing the port, as
// a program that keeps it would.
inline std::unique_ptr<LabProcess> StartListener(const LabSegment& lab, const std::string& host,
                                                 int readyWithinMs = 10000)
{
    auto listener = std::make_unique<LabProcess>(
        lab, host, LAB_PEER_PATH,
        QStringList{"listen", "--count", "100000", "--timeout-ms", "120000"});
    EXPECT_TRUE(listener->waitForLine(LabProcess::Is("ready"), readyWithinMs))
        << listener->errorOutput().toStdString();
    return listener;
}

// A datagram the listener reported, as "sender type"; type -1 when shorter than a header.
inline std::string HeardAs(const QString& line)
{
    const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
    const QString hex = o["hex"].toString();
    const int type = hex.size() < 32 ? -1
                                     : hex.mid(20, 2).toInt(nullptr, 16) |
                                           hex.mid(22, 2).toInt(nullptr, 16) << 8;
    return o["from"].toString().toStdString() + ' ' + std::to_string(type);
}

// Every datagram the listener heard, in order.
inline std::vector<std::string> Heard(LabProcess& listener)
{
    std::vector<std::string> datagrams;
    for (const QString& line : listener.lines())
        if (line != "ready")
            datagrams.push_back(HeardAs(line));
    return datagrams;
}

// Matches the line of a datagram of `type` from `address`.
inline LabProcess::Match HeardFrom(const std::string& address, int type)
{
    return [expected = address + ' ' + std::to_string(type)](const QString& line) {
        return line != "ready" && HeardAs(line) == expected;
    };
}
