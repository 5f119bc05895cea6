// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-sim's files as the lab tests use them: a device file with a storage server, a gateway
// and a server that never writes, on the addresses a lab host was given; the requests its log
// shows for one server; one device as its state file keeps it.
#pragma once

#include "lab_segment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

inline QString deviceFile(const std::vector<std::string>& addresses)
{
    return QString(R"({"adminPassword":"kestrel","restartSeconds":1,"devices":[
      {"kind":"storage","address":"%1","mac":"02-4B-53-00-00-01","name":"NAS-01",
       "dateTime":"2026-01-15T10:30:00","ipMode":"fixed","ip":"%1","netmask":"255.255.0.0",
       "gateway":"10.70.255.254"},
      {"kind":"gateway","address":"%2","mac":"02-4B-53-00-00-02","name":"GW-02",
       "dateTime":"2026-01-15T10:30:00","ipMode":"static","ip":"%2","netmask":"255.255.0.0",
       "gateway":"10.70.255.254","lanIp":"192.168.3.1","lanNetmask":"255.255.255.0",
       "lanMac":"02-4B-54-00-00-02","dhcpServer":false},
      {"kind":"storage","address":"%3","mac":"02-4B-53-00-00-03","name":"MUTE-03",
       "ipMode":"dhcp","faults":{"ignoreTypes":[4]}}]})")
        .arg(QString::fromStdString(addresses[0]), QString::fromStdString(addresses[1]),
             QString::fromStdString(addresses[2]));
}

// Writes the device file for the three extra addresses of host "dev" on `segment` into `dir`
// and returns its path.
inline QString writeDeviceFile(const QTemporaryDir& dir, const LabSegment& lab, int segment = 0)
{
    const QString path = dir.filePath("devices.json");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(deviceFile(lab.extraAddresses("dev", segment)).toUtf8());
    return path;
}

struct Request
{
    QString type;
    int sequence;
    bool operator==(const Request&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Request& r)
{
    return out << r.type.toStdString() << ' ' << r.sequence;
}

// One device from the simulator's state file, by hardware address; empty when not there.
inline QJsonObject deviceState(const QString& stateFile, const QString& mac)
{
    QFile file(stateFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue& device : QJsonDocument::fromJson(file.readAll())["devices"].toArray())
        if (device["mac"].toString() == mac)
            return device.toObject();
    return {};
}

// The requests the simulator received for one hardware address, in order.
inline std::vector<Request> requestsFor(const QString& log, const QString& mac)
{
    std::vector<Request> requests;
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return requests;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o["event"].toString() == "request" && o["mac"].toString() == mac)
            requests.push_back({o["typeName"].toString(), o["sequence"].toInt()});
    }
    return requests;
}
