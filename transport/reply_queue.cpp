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
    else if (!batch->empty())
        m_batches.push_back(std::move(batch));
    handleWaiting();
    return true;
}

std::size_t ReplyQueue::waiting() const
{
    std::size_t count = 0;
    for (const auto& batch : m_batches)
        count += batch->size();
    return count - (m_batches.empty() ? 0 : m_next);
}

void ReplyQueue::handleWaiting()
{
    while (!m_batches.empty()) {
        // A copy of its own in this call: a modal window the datagram opens may see the rest of
        // its batch handled and the batch gone, while the datagram must outlive the window.
        ReceivedDatagram datagram;
        const ReceivedBatch& batch = *m_batches.front();
        batch.copyTo(m_next, datagram);
        if (++m_next == batch.size()) {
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
