// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// recvmmsg and sendmsg with IP_PKTINFO records.
#include "platform/datagram_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Room for one IP_PKTINFO record.
struct alignas(cmsghdr) SendControl
{
    // CMSG_SPACE counts the record header and its padding. The cmsghdr alignment lets
    // CMSG_FIRSTHDR place the header at the very start of the array.
    unsigned char bytes[CMSG_SPACE(sizeof(in_pktinfo))];
};

} // namespace

bool EnableArrivalInfo(int fd)
{
    const int on = 1;
    return ::setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) == 0;
}

// One contiguous buffer of batch * capacity bytes is split into equal slices. Each header points
// for good at its slice, peer address and control area, so read() only has to reset lengths. None
// of the vectors is resized after this, so those pointers stay valid.
DatagramReader::DatagramReader(std::size_t batch, std::size_t capacity)
    : m_capacity(capacity), m_buffers(batch * capacity), m_arrivals(batch), m_messages(batch),
      m_data(batch), m_peers(batch), m_controls(batch)
{
    for (std::size_t i = 0; i < batch; ++i) {
        m_data[i] = {m_buffers.data() + i * m_capacity, m_capacity};
        msghdr& header = m_messages[i].msg_hdr;
        header.msg_name = &m_peers[i];
        header.msg_iov = &m_data[i];
        header.msg_iovlen = 1;
        header.msg_control = m_controls[i].bytes;
    }
}

int DatagramReader::read(int fd)
{
    for (mmsghdr& message : m_messages) {
        // The kernel overwrites these three fields with what it filled in. Without restoring the
        // room offered, a short answer in one read would shrink the space for the next.
        message.msg_hdr.msg_namelen = sizeof(sockaddr_in);
        message.msg_hdr.msg_controllen = sizeof(Control);
        message.msg_hdr.msg_flags = 0;
    }
    // MSG_TRUNC: a cut datagram reports its real length, so it is recognised, not passed on cut.
    const int count = ::recvmmsg(fd, m_messages.data(), static_cast<unsigned>(m_messages.size()),
                                 MSG_DONTWAIT | MSG_TRUNC, nullptr);
    if (count < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    for (int i = 0; i < count; ++i) {
        msghdr& header = m_messages[i].msg_hdr;
        Arrival& arrival = m_arrivals[i];
        arrival = {};
        arrival.sender = m_peers[i].sin_addr.s_addr;
        arrival.senderPort = ntohs(m_peers[i].sin_port);
        // Because MSG_TRUNC is passed, msg_len holds the real length. Raising it to at least
        // capacity + 1 keeps truncated() true whatever the kernel reports: with capacity 1024, a
        // cut datagram reported as 1024 becomes 1025.
        arrival.length = (header.msg_flags & MSG_TRUNC) != 0
                             ? std::max<std::size_t>(m_messages[i].msg_len, m_capacity + 1)
                             : m_messages[i].msg_len;
        // Points into the reader's own buffer, so the next read overwrites what it shows.
        arrival.data = m_buffers.data() + std::size_t(i) * m_capacity;
        for (cmsghdr* record = CMSG_FIRSTHDR(&header); record;
             record = CMSG_NXTHDR(&header, record)) {
            // Other records are skipped. Without an IP_PKTINFO record, interfaceIndex and
            // destination keep the zeros from the reset above.
            if (record->cmsg_level == IPPROTO_IP && record->cmsg_type == IP_PKTINFO) {
                in_pktinfo info{};
                // Copied out rather than cast, because the record data need not be aligned for
                // in_pktinfo.
                std::memcpy(&info, CMSG_DATA(record), sizeof info);
                arrival.interfaceIndex = static_cast<unsigned>(info.ipi_ifindex);
                arrival.destination = info.ipi_addr.s_addr;
            }
        }
    }
    return count;
}

int SendDatagram(int fd, const void* bytes, std::size_t length, std::uint32_t address,
                 std::uint16_t port, unsigned interfaceIndex, std::uint32_t source)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = address;
    iovec data{const_cast<void*>(bytes), length};
    msghdr message{};
    message.msg_name = &to;
    message.msg_namelen = sizeof to;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    SendControl control{};
    // With neither an interface nor a source, no control data is attached, and the routing table
    // picks both.
    if (interfaceIndex != 0 || source != 0) {
        message.msg_control = control.bytes;
        message.msg_controllen = sizeof control.bytes;
        cmsghdr* record = CMSG_FIRSTHDR(&message);
        record->cmsg_level = IPPROTO_IP;
        record->cmsg_type = IP_PKTINFO;
        // cmsg_len uses CMSG_LEN, which has no trailing padding, while msg_controllen above uses
        // the padded size of the whole area.
        record->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo info{};
        info.ipi_ifindex = static_cast<int>(interfaceIndex);
        // ipi_spec_dst sets the source address. An ipi_ifindex of 0 leaves the interface to the
        // route.
        info.ipi_spec_dst.s_addr = source;
        std::memcpy(CMSG_DATA(record), &info, sizeof info);
    }
    const ssize_t sent = ::sendmsg(fd, &message, 0);
    return sent < 0 ? -1 : static_cast<int>(sent);
}
