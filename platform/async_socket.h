// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A UDP socket whose arrivals are delivered on the UI thread: OnReceive is called once per
// waiting datagram, until the queue is empty or a notification's share is read, then
// OnReceiveDone once.
#pragma once

#include <cstdint>
#include <memory>

class QSocketNotifier;

class CAsyncSocket
{
public:
    // A burst larger than this is finished on the next notification, so input stays responsive.
    static constexpr int kMaxReadsPerNotification = 256;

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

    // Reads one datagram. Returns its length, or -1 on failure, which includes a datagram longer
    // than `capacity` (consumed, not cut). `sender` is the IPv4 source in network byte order;
    // `interfaceIndex`, when given, the interface it arrived on (0 when the kernel did not say).
    int ReceiveFrom(void* buffer, int capacity, std::uint32_t& sender,
                    unsigned* interfaceIndex = nullptr);
    // Sends one datagram to `address`:`port` (network byte order address). A non-zero
    // `interfaceIndex` chooses the outgoing interface, which a limited broadcast needs.
    int SendTo(const void* buffer, int length, std::uint32_t address, std::uint16_t port,
               unsigned interfaceIndex = 0);

    // errno of the last failed operation.
    int LastError() const { return m_lastError; }

protected:
    virtual void OnReceive(int errorCode);
    // After the reads of one notification: what they gathered can be handed on in one piece.
    virtual void OnReceiveDone() {}

private:
    void drain();

    int m_fd = -1;
    int m_lastError = 0;
    bool m_queueEmpty = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
