// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Delivered batches, handled datagram by datagram.
#include "transport/reply_queue.h"

#include "platform/posted_record.h"
#include "protocol/received_datagram.h"

ReplyQueue::ReplyQueue(QObject& owner, Handler handler)
    : m_owner(owner), m_handler(std::move(handler))
{
}

bool ReplyQueue::receive(QEvent* event)
{
    if (event->type() != static_cast<QEvent::Type>(WM_DEVICE_REPLY))
        return false;
    // An event without a batch is our own reminder.
    std::unique_ptr<ReceivedBatch> batch = static_cast<PostedRecord<ReceivedBatch>*>(event)->take();
    if (batch == nullptr)
        m_reminderPosted = false;
    else if (!batch->datagrams.empty())
        m_batches.push_back(std::move(batch));
    handleWaiting();
    return true;
}

std::size_t ReplyQueue::waiting() const
{
    std::size_t count = 0;
    for (const auto& batch : m_batches)
        count += batch->datagrams.size();
    return count - (m_batches.empty() ? 0 : m_next);
}

void ReplyQueue::handleWaiting()
{
    while (!m_batches.empty()) {
        // Held here too: a modal window opened by one of its datagrams may see the rest of the
        // batch handled and the queue let go of it, while that datagram must outlive the window.
        const std::shared_ptr<const ReceivedBatch> batch = m_batches.front();
        const std::size_t size = batch->datagrams.size();
        while (!m_batches.empty() && m_batches.front() == batch) {
            const ReceivedDatagram& datagram = batch->datagrams[m_next];
            if (++m_next == size) {
                m_batches.pop_front();
                m_next = 0;
            }
            // Should this datagram open a modal window, its loop hears that more are waiting.
            if (!m_batches.empty() && !m_reminderPosted) {
                m_reminderPosted = true;
                PostRecord(&m_owner, WM_DEVICE_REPLY, std::unique_ptr<ReceivedBatch>());
            }
            m_handler(datagram);
        }
    }
}
