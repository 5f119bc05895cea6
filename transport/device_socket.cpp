// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// UDP transport of the device protocol.
#include "transport/device_socket.h"

#include "platform/network_interfaces.h"
#include "protocol/message.h"
#include "protocol/received_datagram.h"

#include <QLoggingCategory>

#include <algorithm>
#include <arpa/inet.h>
#include <bit>
#include <cstring>

Q_LOGGING_CATEGORY(lcTransport, "harrier.transport")

static_assert(CAsyncSocket::kCapacity == kMaxDatagram, "a datagram that fits is never marked cut");

namespace {
// A discovery on a segment with many servers brings a burst of replies at once.
constexpr int kReceiveBufferRequest = 1 << 20;
} // namespace

void GetLocalAddresses(std::vector<std::uint32_t>& addresses)
{
    addresses.clear();
    for (const LocalInterface& interface : ListIPv4Interfaces()) {
        if (IsOwnAddressInterface(interface))
            addresses.push_back(interface.address);
    }
}

CDeviceSocket::CDeviceSocket() = default;

CDeviceSocket::~CDeviceSocket() = default;

bool CDeviceSocket::Open()
{
    GetLocalAddresses(m_localAddresses);
    const bool bound = Create(m_port);
    const bool broadcast = IsOpen() && SetBroadcast(true);
    m_usable = bound && broadcast;
    if (IsOpen()) {
        m_receiveBuffer = SetReceiveBuffer(kReceiveBufferRequest);
        qCDebug(lcTransport) << "receive buffer granted:" << m_receiveBuffer << "bytes";
    }
    if (!m_usable) {
        qCWarning(lcTransport) << "port" << m_port << "unusable:" << std::strerror(LastError());
        // An unbound socket would bind itself to a random port on its first send; replies to
        // that port must not reach the window either.
        Close();
    }
    return m_usable;
}

int CDeviceSocket::SendBroadcast(const std::uint8_t* buffer, int length)
{
    if (!m_usable)
        return -1;
    const std::uint32_t limitedBroadcast = htonl(INADDR_BROADCAST);
    // Taken anew on every send, so an address that arrived later (DHCP) is filtered too.
    GetLocalAddresses(m_localAddresses);

    // The kernel sends a limited broadcast by the default route only, or not at all without
    // one; name each interface so a cabled-through server on any segment hears us. A port
    // without an IPv4 address (a laptop cabled straight to a new server, no DHCP) is named
    // too: the copy leaves it from 0.0.0.0, and the servers answer by broadcast.
    int result = -1;
    std::vector<unsigned> sentOn;
    for (const LocalInterface& interface : ListLinkInterfaces()) {
        if (!IsBroadcastInterface(interface))
            continue;
        sentOn.push_back(interface.index);
        const int sent = SendTo(buffer, length, limitedBroadcast, m_port, interface.index);
        if (sent >= 0)
            result = sent;
        else
            qCDebug(lcTransport) << "send on" << interface.name.c_str()
                                 << "failed:" << std::strerror(LastError());
    }
    if (sentOn.empty())
        result = SendTo(buffer, length, limitedBroadcast, m_port);
    return result;
}

bool CDeviceSocket::SendToServer(unsigned interfaceIndex, const std::uint8_t* buffer, int length)
{
    GetLocalAddresses(m_localAddresses);
    const std::vector<LocalInterface> interfaces = ListLinkInterfaces();
    const bool present =
        interfaceIndex != 0 &&
        std::any_of(interfaces.begin(), interfaces.end(), [interfaceIndex](const auto& interface) {
            return interface.index == interfaceIndex && IsBroadcastInterface(interface);
        });
    if (!present)
        return false;
    // The port's owner is told by the window; a request still never leaves without it.
    if (!m_usable)
        return true;
    if (SendTo(buffer, length, htonl(INADDR_BROADCAST), m_port, interfaceIndex) < 0)
        qCDebug(lcTransport) << "send on interface" << interfaceIndex
                             << "failed:" << std::strerror(LastError());
    return true;
}

std::vector<InterfaceAddress> CDeviceSocket::AddressesOf(unsigned interfaceIndex) const
{
    std::vector<InterfaceAddress> addresses;
    for (const LocalInterface& interface : ListIPv4Interfaces()) {
        if (interface.index != interfaceIndex || interfaceIndex == 0)
            continue;
        addresses.push_back(
            {interface.name, ntohl(interface.address), std::popcount(ntohl(interface.netmask))});
    }
    return addresses;
}

std::string CDeviceSocket::InterfaceName(unsigned interfaceIndex) const
{
    for (const LocalInterface& interface : ListLinkInterfaces()) {
        if (interface.index == interfaceIndex && interfaceIndex != 0)
            return interface.name;
    }
    return {};
}

bool CDeviceSocket::isOwnAddress(std::uint32_t networkOrderAddress) const
{
    return std::find(m_localAddresses.begin(), m_localAddresses.end(), networkOrderAddress) !=
           m_localAddresses.end();
}

void CDeviceSocket::OnReceive(int)
{
    m_batch.clear();
    for (int read = 0; read < kMaxReadsPerNotification;) {
        const int count = ReceiveBatch();
        if (count == 0)
            break;
        read += count;
        for (int i = 0; i < count; ++i) {
            const Arrival& arrival = Received(i);
            // Replies are broadcast too, so our own requests come back; drop them by sender first.
            if (isOwnAddress(arrival.sender) || arrival.truncated(kMaxDatagram) ||
                arrival.length < std::size_t{kHeaderSize})
                continue;
            const int length = static_cast<int>(arrival.length);
            // Another computer's wizard or harrier-cli looking for servers on the same segment.
            if (IsDiscoveryRequest(arrival.data, length))
                continue;
            m_batch.append(arrival.data, length, ntohl(arrival.sender), arrival.interfaceIndex);
        }
    }
    // Handed on from a local: should a receiver ever run a loop of its own, a nested read
    // fills the member, not the batch being handled.
    ReceivedBatch batch = std::move(m_batch);
    handOn(batch);
    batch.clear();
    m_batch = std::move(batch);
}
