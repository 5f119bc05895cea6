// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// UDP datagrams with the facts a broadcast protocol needs: which interface one arrived on and
// which address it was sent to, and leaving by a named interface from a chosen address. Read
// many at a time, so a burst of thousands of replies costs few system calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <netinet/in.h>
#include <sys/socket.h>
#include <vector>

// Asks the kernel to report each datagram's arrival interface and destination (IP_PKTINFO).
bool EnableArrivalInfo(int fd);

// One datagram as read: the sender and the local end it was addressed to (network byte order),
// the interface it came in on (0 when the kernel did not say), and its whole length, which is
// larger than the buffer when it was cut.
struct Arrival
{
    std::uint32_t sender = 0;
    std::uint16_t senderPort = 0;
    std::uint32_t destination = 0;
    unsigned interfaceIndex = 0;
    std::size_t length = 0;
    const std::uint8_t* data = nullptr;

    bool truncated(std::size_t capacity) const { return length > capacity; }
};

class DatagramReader
{
public:
    // Reads up to `batch` datagrams per call into buffers of `capacity` bytes each.
    DatagramReader(std::size_t batch, std::size_t capacity);
    DatagramReader(const DatagramReader&) = delete;
    DatagramReader& operator=(const DatagramReader&) = delete;

    // Takes what is waiting on the non-blocking `fd`, in one system call. Returns how many
    // datagrams were read; 0 when none was waiting, -1 on another failure (errno says which).
    int read(int fd);
    // Datagram `index` of the last read; valid until the next.
    const Arrival& operator[](std::size_t index) const { return m_arrivals[index]; }
    std::size_t capacity() const { return m_capacity; }

private:
    // Room for one IP_PKTINFO record per message.
    struct alignas(cmsghdr) Control
    {
        unsigned char bytes[CMSG_SPACE(sizeof(in_pktinfo))];
    };

    std::size_t m_capacity;
    std::vector<std::uint8_t> m_buffers;
    std::vector<Arrival> m_arrivals;
    // Set up once; the kernel's answers in them are reset before each read.
    std::vector<mmsghdr> m_messages;
    std::vector<iovec> m_data;
    std::vector<sockaddr_in> m_peers;
    std::vector<Control> m_controls;
};

// Sends `length` bytes to `address`:`port` (network byte order address, host order port). A
// non-zero `interfaceIndex` chooses the interface it leaves by, which a limited broadcast needs;
// a non-zero `source` the address it leaves from. Returns the bytes sent, or -1 (errno set).
int SendDatagram(int fd, const void* bytes, std::size_t length, std::uint32_t address,
                 std::uint16_t port, unsigned interfaceIndex = 0, std::uint32_t source = 0);
