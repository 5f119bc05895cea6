// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// UDP socket on POSIX with a Qt notifier for the UI thread.
#include "async_socket.h"

#include <QSocketNotifier>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

CAsyncSocket::CAsyncSocket() : m_reader(kBatch, kCapacity) {}

CAsyncSocket::~CAsyncSocket()
{
    Close();
}

bool CAsyncSocket::Create(std::uint16_t port)
{
    Close();
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_UDP);
    if (m_fd < 0) {
        m_lastError = errno;
        return false;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // The arrival interface of every datagram tells which network a server is on.
    EnableArrivalInfo(m_fd);
    const bool bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    if (!bound)
        m_lastError = errno;
    // Notifications run even when the bind failed, matching a socket that simply hears nothing.
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { OnReceive(0); });
    return bound;
}

bool CAsyncSocket::SetBroadcast(bool enabled)
{
    const int value = enabled ? 1 : 0;
    if (::setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &value, sizeof value) != 0) {
        m_lastError = errno;
        return false;
    }
    return true;
}

int CAsyncSocket::SetReceiveBuffer(int bytes)
{
    // The kernel doubles the request and caps it at rmem_max; a privileged process may go past
    // the cap with the forcing option.
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    int granted = 0;
    socklen_t size = sizeof granted;
    ::getsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &granted, &size);
    if (granted < bytes) {
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes);
        ::getsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &granted, &size);
    }
    return granted;
}

void CAsyncSocket::Close()
{
    m_notifier.reset();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

int CAsyncSocket::ReceiveBatch()
{
    const int count = m_fd >= 0 ? m_reader.read(m_fd) : 0;
    if (count < 0)
        m_lastError = errno;
    return count < 0 ? 0 : count;
}

int CAsyncSocket::SendTo(const void* buffer, int length, std::uint32_t address, std::uint16_t port,
                         unsigned interfaceIndex)
{
    const int sent =
        SendDatagram(m_fd, buffer, static_cast<std::size_t>(length), address, port, interfaceIndex);
    if (sent < 0)
        m_lastError = errno;
    return sent;
}

void CAsyncSocket::OnReceive(int) {}
