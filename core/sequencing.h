// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Addressing a request to the selected server and pairing its replies with it.
#pragma once

#include "core/server_entry.h"
#include "protocol/message.h"

#include <cstdint>
#include <optional>

// Completes a request header: with a selected entry, its next number, mac and marker; without,
// sequence 0 and mac and marker left as the builder holds them.
void PrepareRequestHeader(MessageHeader& header, ServerEntry* selected, std::uint16_t type);

// The acceptance rule; on acceptance of a reply from the selected server its number is stored.
bool AcceptReply(const MessageHeader& header, ServerEntry* selected);

// The one request the wizard waits for: sent to `server` as `type`, numbered `sequence` on the
// wire.
struct AwaitedReply
{
    const ServerEntry* server = nullptr;
    std::uint16_t type = 0;
    int sequence = 0;
};

enum class ReplyVerdict {
    Discovery, // a discovery reply: the discovery window decides
    Act,       // answers the awaited request: act on it by its type
    Drop,      // anything else: nothing changes
};

// Any other host on the segment can send replies that look right, so a reply is acted on only
// when it answers the request we wait for: from the selected server, of the awaited type, with
// the acceptance rule's number. Then its number is stored and the wait is over; a dropped reply
// changes nothing, not even the numbering.
ReplyVerdict JudgeReply(const MessageHeader& header, ServerEntry* selected,
                        std::optional<AwaitedReply>& awaited);
