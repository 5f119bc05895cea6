// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulated segment the harrier-cli lab tests share, the English texts the program prints,
// and small readers of its output.
#pragma once

#include "cli_lab.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

inline const QString kNasMac = "02-4B-53-00-00-01";
inline const QString kGatewayMac = "02-4B-53-00-00-02";
inline const QString kMuteMac = "02-4B-53-00-00-03";
inline const QString kDenyMac = "02-4B-53-00-00-04";
inline const QString kDeafMac = "02-4B-53-00-00-05";
inline const QString kBusyMac = "02-4B-53-00-00-06";
inline const QString kFailMac = "02-4B-53-00-00-07";
inline const QString kOddMac = "02-4B-53-00-00-0A";

// The segment most cases use; each device shows one way a server behaves.
inline const std::vector<DeviceTemplate> kDevices = {
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-01","name":"NAS-01",
        "workgroup":"LAB","firmware":"200A","dateTime":"2026-01-15T10:30:00","ipMode":"fixed",
        "ip":"@","netmask":"255.255.0.0","gateway":"10.70.255.254"})",
    R"({"kind":"gateway","address":"@","mac":"02-4B-53-00-00-02","name":"GW-02",
        "dateTime":"2026-01-15T10:30:00","ipMode":"static","ip":"@","netmask":"255.255.0.0",
        "gateway":"10.70.255.254","pppoePassword":"gw-pppoe-secret","pptpServer":"10.9.9.9",
        "pptpUser":"gw-user","pptpPassword":"gw-pptp-secret","lanIp":"192.168.3.1",
        "lanNetmask":"255.255.255.0","lanMac":"02-4B-54-00-00-02","dhcpServer":true,
        "dhcpStart":"192.168.3.100","dhcpEnd":"192.168.3.199"})",
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-03","name":"MUTE-03",
        "ipMode":"dhcp","faults":{"ignoreTypes":[4]}})",
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-04","name":"DENY-04",
        "faults":{"refuseLogin":true}})",
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-05","name":"DEAF-05",
        "faults":{"ignoreTypes":[3]}})",
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-06","name":"BUSY-06",
        "faults":{"setStatus":1}})",
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-07","name":"FAIL-07",
        "faults":{"setStatus":2}})",
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-08","name":"TWIN"})",
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-09","name":"Twin"})",
    R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-0A","name":"ODD-10",
        "faults":{"setStatus":3}})",
};

// The English texts the program must print.
inline const QString kLoginRefused = "Incorrect name or password, please check and enter again.";
inline const QString kDisconnected = "Server disconnected, please try again.";
inline const QString kSetupInUse =
    "Setup is used by another administrator now, please try again later.";
inline const QString kWriteFailed =
    "Writing configuration file error, please contact the technical support.";
inline const QString kInvalidName =
    "You have specify an invalid server name, please refer to your user's manual and try again.";
inline const QString kPortUnusable =
    "Port 8097 is in use by another program or the network cannot be "
    "used, so no servers can be found.";

inline const QStringList kWait = {"--wait", "0.5"};
// A discovery asks this often on a segment where every server answers the first copy.
constexpr std::size_t kDiscoveryCopies = 3;
// A request that changes nothing goes this often to a server that never answers it.
constexpr int kRequestCopies = 7;
inline const QMap<QString, QString> kAdmin = {{"HARRIER_PASSWORD", kAdminPassword}};
// Login, settings and details awaited 1.5 s instead of 10.
inline const QMap<QString, QString> kShortRequest = {{"HARRIER_PASSWORD", kAdminPassword},
                                                     {"HARRIER_CLI_TEST_REQUEST_WAIT_MS", "1500"}};

inline const std::vector<Request> kReadSession = {{"login", 2}, {"get-config", 4}, {"logout", 6}};
inline const std::vector<Request> kWriteSession = {
    {"login", 2}, {"get-config", 4}, {"set-config", 6}};

inline QStringList outputLines(const QString& text)
{
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The mac of the `index`-th device of a device list, as the program prints it.
inline QString printedMac(int index)
{
    return QString("02:4B:53:00:00:%1").arg(index + 1, 2, 16, QChar('0')).toUpper();
}

// The one JSON object a command printed; empty when it printed anything else.
inline QJsonObject printedObject(const CliResult& r)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}
