// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one network endpoint of the wizard and harrier-cli: UDP port 8097 on every address. Sends
// each request as a limited broadcast and hands on every datagram that is not our own echo, all
// that one notification read in one batch.
#pragma once

#include "platform/async_socket.h"
#include "protocol/message.h"
#include "transport/device_transport.h"

#include <cstdint>
#include <vector>

// The IPv4 addresses (network byte order) of the interfaces that are neither loopback nor
// point-to-point; none when the system could not be asked.
void GetLocalAddresses(std::vector<std::uint32_t>& addresses);

class CDeviceSocket : public CAsyncSocket, public DeviceTransport
{
public:
    CDeviceSocket();
    ~CDeviceSocket() override;

    // Binds port 8097 with broadcast permission and starts notifications. False when the port
    // cannot be bound or broadcasting is refused; the socket then hears and sends nothing, and
    // the owner can tell the user.
    bool Open() override;
    bool IsUsable() const override { return m_usable; }

    // One copy to 255.255.255.255:8097 on every interface that is up, has carrier and can
    // broadcast, with an IPv4 address or without. Returns the bytes
    // of one copy when at least one copy left, else -1. Nothing leaves while the port is not
    // ours: it would leave from a random port, which no server answers to.
    int SendBroadcast(const std::uint8_t* buffer, int length) override;
    // One copy to 255.255.255.255:8097 on interface `interfaceIndex` only; false when that
    // interface is gone, down or without carrier.
    bool SendToServer(unsigned interfaceIndex, const std::uint8_t* buffer, int length) override;
    std::vector<InterfaceAddress> AddressesOf(unsigned interfaceIndex) const override;
    std::string InterfaceName(unsigned interfaceIndex) const override;

    const std::vector<std::uint32_t>& localAddresses() const { return m_localAddresses; }
    int receiveBufferSize() const { return m_receiveBuffer; }

protected:
    void OnReceive(int errorCode) override;

private:
    bool isOwnAddress(std::uint32_t networkOrderAddress) const;

    ReceivedBatch m_batch; // what this notification has read; kept for its capacity
    std::uint16_t m_port = DEVICE_PORT;
    std::vector<std::uint32_t> m_localAddresses;
    int m_receiveBuffer = 0;
    bool m_usable = false;
};
