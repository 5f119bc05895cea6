// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Received datagrams on their way to the window.
#include "transport/post_datagram.h"

#include "platform/posted_record.h"
#include "protocol/received_datagram.h"

#include <cstring>

bool AppendReceivedDatagram(ReceivedBatch& batch, const std::uint8_t* data, int length,
                            std::uint32_t source, std::uint32_t interfaceIndex)
{
    if (length < 0 || length > kMaxDatagram)
        return false;
    ReceivedDatagram& record = batch.datagrams.emplace_back();
    record.source = source;
    record.length = length;
    record.interfaceIndex = interfaceIndex;
    if (length > 0)
        std::memcpy(record.data, data, static_cast<std::size_t>(length));
    return true;
}

void PostReceivedBatch(QObject* receiver, std::unique_ptr<ReceivedBatch> batch)
{
    if (receiver == nullptr || batch == nullptr || batch->datagrams.empty())
        return;
    PostRecord(receiver, WM_DEVICE_REPLY, std::move(batch));
}

void PostReceivedDatagram(QObject* receiver, const std::uint8_t* data, int length,
                          std::uint32_t source, std::uint32_t interfaceIndex)
{
    auto batch = std::make_unique<ReceivedBatch>();
    if (AppendReceivedDatagram(*batch, data, length, source, interfaceIndex))
        PostReceivedBatch(receiver, std::move(batch));
}
