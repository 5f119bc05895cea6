// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Received datagrams on their way to the window.
#include "transport/post_datagram.h"

#include "platform/posted_record.h"
#include "protocol/received_datagram.h"

// Otherwise ownership of the batch moves into PostRecord. When nothing is posted, the batch is
// destroyed on return.
void PostReceivedBatch(QObject* receiver, std::unique_ptr<ReceivedBatch> batch)
{
    if (receiver == nullptr || batch == nullptr || batch->empty())
        return;
    PostRecord(receiver, WM_DEVICE_REPLY, std::move(batch));
}

void PostReceivedDatagram(QObject* receiver, const std::uint8_t* data, int length,
                          std::uint32_t source, std::uint32_t interfaceIndex)
{
    auto batch = std::make_unique<ReceivedBatch>();
    // When append refuses the datagram, nothing is posted and the new batch is discarded.
    if (batch->append(data, length, source, interfaceIndex))
        PostReceivedBatch(receiver, std::move(batch));
}
