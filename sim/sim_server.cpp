// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulated segment on a UDP socket.
#include "sim_server.h"

#include "platform/network_interfaces.h"
#include "protocol/value_codec.h"

#include <QJsonObject>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <unordered_map>

namespace {

// A discovery on a large segment sends a burst of replies at once.
constexpr int kSendBuffer = 1 << 20;
constexpr int kMissingShown = 5;

QString dotted(std::uint32_t address)
{
    return QString::fromStdString(FormatIPv4(address));
}

} // namespace

SimServer::SimServer(SimSegment& segment, const SimClock& clock, DatagramLog& log, ReplyTo replyTo)
    : m_segment(segment), m_clock(clock), m_log(log), m_replyTo(replyTo)
{
}

SimServer::~SimServer()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SimServer::findInterfaces(QString& error)
{
    // A segment of thousands of devices sits on a host with as many addresses.
    std::unordered_map<std::uint32_t, unsigned> hostAddresses;
    for (const LocalInterface& interface : ListIPv4Interfaces())
        hostAddresses[ntohl(interface.address)] = interface.index;
    QStringList missing;
    for (const auto& device : m_segment.devices()) {
        const std::uint32_t address = device->state().address;
        const auto found = hostAddresses.find(address);
        if (found != hostAddresses.end())
            m_interfaceOf[address] = found->second;
        else
            missing << dotted(address);
    }
    if (missing.isEmpty())
        return true;
    const qsizetype count = missing.size();
    if (count > kMissingShown)
        missing = missing.mid(0, kMissingShown) << QStringLiteral("...");
    error = QStringLiteral("%1 device address(es) not on this host: %2. Add them to the segment's "
                           "interface first, e.g. `ip address add %3/16 dev eth0`.")
                .arg(count)
                .arg(missing.join(QStringLiteral(", ")), missing.first());
    return false;
}

bool SimServer::open(std::uint16_t port, QString& error)
{
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (m_fd < 0 || ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0 ||
        !EnableArrivalInfo(m_fd) ||
        ::bind(m_fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        error = QStringLiteral("UDP port %1: %2")
                    .arg(port)
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
    m_port = port;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { onReadable(); });
    return true;
}

bool SimServer::setStateFile(const QString& path, QString& error)
{
    m_stateFile = path;
    m_revision = totalRevision();
    if (writeState())
        return true;
    error = QStringLiteral("cannot write the state file %1").arg(path);
    return false;
}

void SimServer::onReadable()
{
    // A read error ends this round as an empty queue does.
    const int count = m_reader.read(m_fd);
    for (int i = 0; i < count; ++i) {
        const Arrival& arrival = m_reader[std::size_t(i)];
        const LogAddress to{ntohl(arrival.destination), m_port};
        const LogAddress sender{ntohl(arrival.sender), arrival.senderPort};
        // A datagram over 1024 bytes is no request; it is logged and left unanswered.
        if (arrival.truncated(kMaxDatagram)) {
            m_log.datagram("request", sender, to, arrival.data, kMaxDatagram,
                           {{QStringLiteral("oversized"), true}, {QStringLiteral("replies"), 0}});
            continue;
        }
        handle(arrival.data, static_cast<int>(arrival.length), sender, to);
    }
    saveStateIfChanged();
}

// Once per round of reads rather than per request: a burst of writes to a thousand devices
// would otherwise rewrite the whole file a thousand times.
void SimServer::saveStateIfChanged()
{
    if (!m_stateFile.isEmpty() && totalRevision() != m_revision) {
        m_revision = totalRevision();
        writeState();
    }
}

void SimServer::handle(const std::uint8_t* datagram, int length, const LogAddress& from,
                       const LogAddress& to)
{
    // Our own broadcast replies come back; they are neither requests nor worth a line.
    if (m_segment.findByAddress(from.address))
        return;
    const std::vector<SimReply> replies = m_segment.handle(datagram, length, from.address);
    const auto lost = std::count_if(replies.begin(), replies.end(),
                                    [](const SimReply& reply) { return reply.lost(); });
    QJsonObject extra{{QStringLiteral("replies"), int(replies.size() - std::size_t(lost))}};
    if (lost > 0)
        extra[QStringLiteral("lost")] = int(lost);
    m_log.datagram("request", from, to, datagram, length, extra);
    const LogAddress destination =
        m_replyTo == ReplyTo::Broadcast ? LogAddress{INADDR_BROADCAST, from.port} : from;
    for (const SimReply& reply : replies) {
        if (reply.lost())
            logLost(reply, destination);
        else if (reply.delayMilliseconds <= 0)
            send(reply, destination);
        else
            QTimer::singleShot(reply.delayMilliseconds, this,
                               [this, reply, destination] { send(reply, destination); });
    }
}

void SimServer::send(const SimReply& reply, const LogAddress& to)
{
    // The source address is chosen per reply: each device has its own on the segment. A limited
    // broadcast leaves only by a named interface: the one the device's address is on.
    const auto interface = m_interfaceOf.find(reply.source);
    const unsigned interfaceIndex =
        to.address == INADDR_BROADCAST && interface != m_interfaceOf.end() ? interface->second : 0;
    const LogAddress from{reply.source, m_port};
    for (int copy = 1; copy <= reply.copies; ++copy) {
        const int sent =
            SendDatagram(m_fd, reply.bytes.data(), reply.bytes.size(), htonl(to.address), to.port,
                         interfaceIndex, htonl(reply.source));
        QJsonObject extra{{QStringLiteral("device"), deviceName(reply)}};
        if (reply.copies > 1)
            extra[QStringLiteral("copy")] = copy;
        if (sent < 0)
            extra[QStringLiteral("error")] = QString::fromLocal8Bit(std::strerror(errno));
        m_log.datagram("reply", from, to, reply.bytes.data(), static_cast<int>(reply.bytes.size()),
                       extra);
    }
}

// A lost reply gets its own line, so a test can count the losses and tell which replies they were.
void SimServer::logLost(const SimReply& reply, const LogAddress& to)
{
    m_log.datagram("lost", {reply.source, m_port}, to, reply.bytes.data(),
                   static_cast<int>(reply.bytes.size()),
                   {{QStringLiteral("device"), deviceName(reply)}});
}

QString SimServer::deviceName(const SimReply& reply) const
{
    const SimDevice* device = m_segment.findByAddress(reply.source);
    return device ? QString::fromStdString(device->state().name) : QString();
}

int SimServer::totalRevision() const
{
    int total = 0;
    for (const auto& device : m_segment.devices())
        total += device->revision();
    return total;
}

bool SimServer::writeState()
{
    QSaveFile file(m_stateFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(WriteDeviceFile(m_segment, m_clock));
    return file.commit();
}
