// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The receiving end of posted batches: their datagrams, handled one at a time in arrival order.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

class ReceivedBatch;
struct ReceivedDatagram;

class QEvent;
class QObject;

// A datagram may open a modal window, whose loop goes on delivering events: the datagrams behind
// it, of its own batch and of batches that arrive meanwhile, are handled from inside that loop,
// in order and once each, as if each had come in an event of its own. The datagram that opened
// the window stays valid until the window has closed.
class ReplyQueue
{
public:
    using Handler = std::function<void(const ReceivedDatagram&)>;

    // `owner` is the object the transport posts to; it is reminded of datagrams still waiting
    // through its own event queue.
    ReplyQueue(QObject& owner, Handler handler);
    ReplyQueue(const ReplyQueue&) = delete;
    ReplyQueue& operator=(const ReplyQueue&) = delete;

    // For the owner's event(): takes the batch of a WM_DEVICE_REPLY event and handles every
    // datagram waiting. False, touching nothing, for any other event.
    bool receive(QEvent* event);

    // Datagrams delivered but not handled yet.
    std::size_t waiting() const;

private:
    void handleWaiting();

    QObject& m_owner;
    Handler m_handler;
    std::deque<std::unique_ptr<ReceivedBatch>> m_batches;
    std::size_t m_next = 0; // in m_batches.front()
    bool m_reminderPosted = false;
};
