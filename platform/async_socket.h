// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A UDP socket whose arrivals are announced on the UI thread: OnReceive is called when
// datagrams are waiting, and reads them in batches.
#pragma once

#include "platform/datagram_io.h"

#include <cstdint>
#include <memory>

class QSocketNotifier;

class CAsyncSocket
{
public:
    // A burst larger than this is finished on the next notification, so input stays responsive.
    static constexpr int kMaxReadsPerNotification = 256;

    // Datagrams read by one system call, and the size of each one's buffer.
    static constexpr int kBatch = 64;
    static constexpr int kCapacity = 1024;

    CAsyncSocket();
    virtual ~CAsyncSocket();
    CAsyncSocket(const CAsyncSocket&) = delete;
    CAsyncSocket& operator=(const CAsyncSocket&) = delete;

    // A non-blocking datagram socket bound to `port` on all IPv4 addresses.
    bool Create(std::uint16_t port);
    bool SetBroadcast(bool enabled);
    // Asks for at least `bytes` of receive buffer; returns what the kernel granted.
    int SetReceiveBuffer(int bytes);
    bool IsOpen() const { return m_fd >= 0; }
    void Close();

    // Reads what is waiting, up to a batch, in one system call; returns how many datagrams, 0
    // when none was waiting. Datagram `index` of the last read is Received(index); one longer
    // than `capacity` was consumed and is marked cut.
    int ReceiveBatch();
    const Arrival& Received(int index) const { return m_reader[std::size_t(index)]; }
    // Sends one datagram to `address`:`port` (network byte order address). A non-zero
    // `interfaceIndex` chooses the outgoing interface, which a limited broadcast needs.
    int SendTo(const void* buffer, int length, std::uint32_t address, std::uint16_t port,
               unsigned interfaceIndex = 0);

    // errno of the last failed operation.
    int LastError() const { return m_lastError; }

protected:
    // Datagrams are waiting; read at most kMaxReadsPerNotification of them.
    virtual void OnReceive(int errorCode);

private:
    int m_fd = -1;
    int m_lastError = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    DatagramReader m_reader;
};
