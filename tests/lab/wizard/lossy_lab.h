// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lossy segment as the lab tests of both front ends build and read it: nftables on the
// client's host drops a share of the datagrams on port 8097 each way, at random and counted,
// and the simulator's log is read as it is or not at all, then counted.
#pragma once

#include "lab_segment.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace lossy {

inline constexpr char kNftMissing[] =
    "nft is not installed (scripts/install-deps.sh test installs nftables)";

// nftables on one host of a lab segment: drops `percent` of the UDP datagrams to or from port
// 8097, each way drawn on its own and counted. The host hears its own broadcast requests too;
// those copies are neither dropped nor counted.
class LossyHost
{
public:
    struct Counters
    {
        qint64 inSeen = -1;
        qint64 inDropped = -1;
        qint64 outSeen = -1;
        qint64 outDropped = -1;
        bool read() const
        {
            return inSeen >= 0 && inDropped >= 0 && outSeen >= 0 && outDropped >= 0;
        }
    };

    LossyHost(const LabSegment& lab, std::string host) : m_lab(lab), m_host(std::move(host)) {}

    bool available() { return nft({"--version"}, {}); }

    // Once per host. `spareDiscovery`: discovery datagrams are counted but never dropped, for
    // cases about what follows it.
    bool drop(int percent, bool spareDiscovery, QString* error)
    {
        return nft({"-f", "-"}, ruleset(percent, spareDiscovery), nullptr, error);
    }

    Counters counters()
    {
        QByteArray json;
        Counters c;
        if (!nft({"-j", "list", "counters", "table", "inet", kTable}, {}, &json))
            return c;
        const std::pair<const char*, qint64 Counters::*> fields[] = {
            {"inSeen", &Counters::inSeen},
            {"inDropped", &Counters::inDropped},
            {"outSeen", &Counters::outSeen},
            {"outDropped", &Counters::outDropped}};
        for (const QJsonValue& item : QJsonDocument::fromJson(json)["nftables"].toArray()) {
            const QJsonObject counter = item["counter"].toObject();
            for (const auto& [name, field] : fields)
                if (counter["name"] == name)
                    c.*field = qint64(counter["packets"].toDouble(-1));
        }
        return c;
    }

private:
    static constexpr const char* kTable = "kestrel_lossy";

    static QByteArray ruleset(int percent, bool spareDiscovery)
    {
        // The message type is the little-endian word at bytes 10 and 11 of the payload, which
        // starts 64 bits into the UDP header.
        const QString spare = spareDiscovery ? "@th,144,16 0x0100 accept" : "";
        return QString(R"(table inet %1 {
    counter inSeen {}
    counter inDropped {}
    counter outSeen {}
    counter outDropped {}
    chain lossyIn {
        counter name "inSeen"
        %3
        numgen random mod 100 < %2 counter name "inDropped" drop
        accept
    }
    chain lossyOut {
        counter name "outSeen"
        %3
        numgen random mod 100 < %2 counter name "outDropped" drop
        accept
    }
    chain input {
        type filter hook input priority 0; policy accept;
        fib saddr type local accept
        udp dport 8097 jump lossyIn
        udp sport 8097 jump lossyIn
    }
    chain output {
        type filter hook output priority 0; policy accept;
        udp dport 8097 jump lossyOut
        udp sport 8097 jump lossyOut
    }
}
)")
            .arg(QLatin1String(kTable))
            .arg(percent)
            .arg(spare)
            .toUtf8();
    }

    // Runs nft on the host; false when it could not run or refused.
    bool nft(const QStringList& args, const QByteArray& input, QByteArray* output = nullptr,
             QString* error = nullptr)
    {
        constexpr int kNftMs = 10000;
        QProcess process;
        const QStringList argv = m_lab.wrap(m_host, QStringList{"nft"} + args);
        process.start(argv.first(), argv.mid(1));
        if (!process.waitForStarted(kNftMs))
            return false;
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(kNftMs)) {
            process.kill();
            process.waitForFinished(kNftMs);
            return false;
        }
        if (output)
            *output = process.readAllStandardOutput();
        if (error)
            *error = QString::fromLocal8Bit(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    const LabSegment& m_lab;
    std::string m_host;
};

// The simulator's log, one JSON object a line. A log that cannot be read, or that is not the
// simulator's (no "ready" line), fails the read: a quiet segment and a lost log must not look
// alike.
inline ::testing::AssertionResult readSimLog(const QString& path, std::vector<QJsonObject>* lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure()
               << "cannot read the simulator's log " << path.toStdString() << ": "
               << file.errorString().toStdString();
    lines->clear();
    bool ready = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(line, &error).object();
        if (error.error != QJsonParseError::NoError)
            return ::testing::AssertionFailure()
                   << "the simulator's log holds a line that is no JSON: " << line.toStdString();
        ready |= o["event"] == "ready";
        lines->push_back(o);
    }
    if (!ready)
        return ::testing::AssertionFailure()
               << path.toStdString() << " is not the simulator's log: it has no ready line";
    return ::testing::AssertionSuccess();
}

// The value of the entry named `tag` ("TAG_NAME") of a logged datagram; undefined when absent.
inline QJsonValue loggedEntry(const QJsonObject& line, const char* tag)
{
    for (const QJsonValue& entry : line["entries"].toArray())
        if (entry["name"] == tag)
            return entry["value"];
    return QJsonValue(QJsonValue::Undefined);
}

inline bool isRequestFrom(const QJsonObject& line, const std::string& address)
{
    return line["event"] == "request" &&
           line["from"].toString().startsWith(QString::fromStdString(address) + ':');
}

// What the simulator did with the replies it worked out: sent, lost on purpose, sent twice.
struct SimFigures
{
    int replies = 0;
    int lost = 0;
    int doubled = 0;
};

inline SimFigures simFigures(const std::vector<QJsonObject>& log)
{
    SimFigures f;
    for (const QJsonObject& o : log) {
        const bool lost = o["event"] == "lost";
        const bool reply = o["event"] == "reply";
        f.replies += lost || (reply && o["copy"].toInt() != 2);
        f.lost += lost;
        f.doubled += reply && o["copy"].toInt() == 2;
    }
    return f;
}

// The requests one client sent, by server, type name and number, and how often the simulator
// heard each.
using RequestKey = std::tuple<QString, QString, int>; // mac, type name, number
inline std::map<RequestKey, int> requestCopies(const std::vector<QJsonObject>& log,
                                               const std::string& client)
{
    std::map<RequestKey, int> copies;
    for (const QJsonObject& o : log)
        if (isRequestFrom(o, client) && o.contains("typeName"))
            ++copies[{o["mac"].toString(), o["typeName"].toString(), o["sequence"].toInt()}];
    return copies;
}

// When the simulator heard each request of one type from one client (for one server, unless
// `mac` is empty), in milliseconds since the epoch.
inline std::vector<qint64> requestTimes(const std::vector<QJsonObject>& log,
                                        const std::string& client, const QString& typeName,
                                        const QString& mac = {})
{
    std::vector<qint64> times;
    for (const QJsonObject& o : log)
        if (isRequestFrom(o, client) && o["typeName"] == typeName &&
            (mac.isEmpty() || o["mac"] == mac))
            times.push_back(
                QDateTime::fromString(o["time"].toString(), Qt::ISODateWithMs).toMSecsSinceEpoch());
    return times;
}

// Times from the first of them.
inline std::vector<qint64> fromFirst(std::vector<qint64> times)
{
    const qint64 first = times.empty() ? 0 : times.front();
    for (qint64& t : times)
        t -= first;
    return times;
}

// What the simulator heard for one server from line `from` of its log on, and what it did, in
// order, for a report: "login 2, >3, >3 lost, set-config 6 NAME restart, >7".
inline QString exchangeOf(const std::vector<QJsonObject>& log, std::size_t from, const QString& mac)
{
    QStringList steps;
    for (std::size_t i = from; i < log.size(); ++i) {
        const QJsonObject& o = log[i];
        if (o["mac"] != mac)
            continue;
        const QString number = QString::number(o["sequence"].toInt());
        if (o["event"] == "request") {
            QString step = o["typeName"].toString() + ' ' + number;
            if (o["typeName"] == "set-config")
                step += ' ' + loggedEntry(o, "TAG_NAME").toString() +
                        (loggedEntry(o, "TAG_RESTART") == 1 ? " restart" : "");
            steps << step;
        } else if (o["event"] == "reply" || o["event"] == "lost") {
            steps << '>' + number + (o["event"] == "lost" ? " lost" : "");
        }
    }
    return steps.join(", ");
}

// The writes asking for a restart that the simulator heard carrying the name `written`.
inline int restartWrites(const std::vector<QJsonObject>& log, const QString& written)
{
    int count = 0;
    for (const QJsonObject& o : log)
        count += o["event"] == "request" && o["typeName"] == "set-config" &&
                 loggedEntry(o, "TAG_RESTART") == 1 && loggedEntry(o, "TAG_NAME") == written;
    return count;
}

// A device file for a clean segment: a storage server on each address but the first, which
// holds one that never answers a login, so the program's own waits show. It answers discovery
// first, so it is the first row.
inline const QString kLoginIgnoredMac = "02-4B-53-00-00-00";

inline QString writeCleanDeviceFile(const QString& path, const std::vector<std::string>& addresses)
{
    QStringList devices;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        const QString mac = QString("02-4B-53-00-%1-%2")
                                .arg(int(i / 256), 2, 16, QChar('0'))
                                .arg(int(i % 256), 2, 16, QChar('0'))
                                .toUpper();
        devices << QString(R"({"kind":"storage","address":"%1","mac":"%2","name":"%3"%4})")
                       .arg(QString::fromStdString(addresses[i]), mac,
                            i == 0 ? QString("NO-LOGIN") : QString("NAS-%1").arg(i),
                            i == 0 ? R"(,"faults":{"ignoreTypes":[3]})" : "");
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QString(R"({"adminPassword":"kestrel","devices":[%1]})")
                       .arg(devices.join(",\n"))
                       .toUtf8());
    return path;
}

// Lets `ms` pass with the event loop running, so that programs' output keeps being read.
inline void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until `sent` has stayed the same for `quietMs`, for at most `boundMs`; false when it
// never did.
inline bool waitQuiet(const std::function<qint64()>& sent, int quietMs, int boundMs)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer still;
    still.start();
    qint64 last = sent();
    while (!total.hasExpired(boundMs)) {
        pause(250);
        const qint64 now = sent();
        if (now != last) {
            last = now;
            still.restart();
        } else if (still.hasExpired(quietMs)) {
            return true;
        }
    }
    return false;
}

} // namespace lossy
