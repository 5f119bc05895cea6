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

CAsyncSocket::CAsyncSocket() = default;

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
    const int on = 1;
    ::setsockopt(m_fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
    const bool bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    if (!bound)
        m_lastError = errno;
    // Notifications run even when the bind failed, matching a socket that simply hears nothing.
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { drain(); });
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

int CAsyncSocket::ReceiveFrom(void* buffer, int capacity, std::uint32_t& sender,
                              unsigned* interfaceIndex)
{
    sockaddr_in from{};
    iovec data{buffer, static_cast<std::size_t>(capacity)};
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr message{};
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    // MSG_TRUNC makes the kernel report a datagram's real length, so an oversized one is
    // recognised instead of being passed on cut.
    const ssize_t n = ::recvmsg(m_fd, &message, MSG_TRUNC);
    sender = from.sin_addr.s_addr;
    if (interfaceIndex) {
        *interfaceIndex = 0;
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); n >= 0 && header;
             header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_PKTINFO) {
                in_pktinfo info{};
                std::memcpy(&info, CMSG_DATA(header), sizeof info);
                *interfaceIndex = static_cast<unsigned>(info.ipi_ifindex);
            }
        }
    }
    if (n < 0) {
        m_lastError = errno;
        if (m_lastError == EAGAIN || m_lastError == EWOULDBLOCK)
            m_queueEmpty = true;
        return -1;
    }
    if (n > capacity) {
        m_lastError = EMSGSIZE;
        return -1;
    }
    return static_cast<int>(n);
}

int CAsyncSocket::SendTo(const void* buffer, int length, std::uint32_t address, std::uint16_t port,
                         unsigned interfaceIndex)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = address;

    iovec data{const_cast<void*>(buffer), static_cast<std::size_t>(length)};
    msghdr message{};
    message.msg_name = &to;
    message.msg_namelen = sizeof to;
    message.msg_iov = &data;
    message.msg_iovlen = 1;

    alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    if (interfaceIndex != 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = IPPROTO_IP;
        header->cmsg_type = IP_PKTINFO;
        header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo info{};
        info.ipi_ifindex = static_cast<int>(interfaceIndex);
        std::memcpy(CMSG_DATA(header), &info, sizeof info);
    }
    const ssize_t sent = ::sendmsg(m_fd, &message, 0);
    if (sent < 0) {
        m_lastError = errno;
        return -1;
    }
    return static_cast<int>(sent);
}

void CAsyncSocket::OnReceive(int) {}

void CAsyncSocket::drain()
{
    m_queueEmpty = false;
    for (int i = 0; i < kMaxReadsPerNotification && !m_queueEmpty && m_fd >= 0; ++i)
        OnReceive(0);
    OnReceiveDone();
}
