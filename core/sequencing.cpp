// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Request numbering and reply acceptance.
#include "core/sequencing.h"

#include <cstring>

void PrepareRequestHeader(MessageHeader& header, ServerEntry* selected, std::uint16_t type)
{
    int wire = 0;
    if (selected) {
        // Stored unreduced; only the wire number wraps.
        ++selected->sequence;
        std::memcpy(header.mac, selected->mac, sizeof header.mac);
        header.marker[0] = kMarker0;
        header.marker[1] = kMarker1;
        // The stored number keeps growing between replies; only the header gets it reduced.
        wire = selected->sequence % kSequenceModulus;
    }
    header.sequence = static_cast<std::uint16_t>(wire);
    header.type = type;
}

bool AcceptReply(const MessageHeader& header, ServerEntry* selected)
{
    if (header.type == MSG_DISCOVER)
        return true;
    // With no server selected, every reply is accepted and nothing is stored.
    if (!selected)
        return true;
    if (std::memcmp(header.mac, selected->mac, sizeof header.mac) != 0)
        return false;
    const int sequence = header.sequence;
    // A reply carries the request's number plus one. If the request went out as 6, the reply must
    // carry 7 (for a modulus above 7), and 7 is stored, so the next request is 8.
    if (sequence != (selected->sequence + 1) % kSequenceModulus)
        return false;
    selected->sequence = sequence;
    return true;
}

ReplyVerdict JudgeReply(const MessageHeader& header, ServerEntry* selected,
                        std::optional<AwaitedReply>& awaited)
{
    if (header.type == MSG_DISCOVER)
        return ReplyVerdict::Discovery;
    // A reply that fails these checks is dropped before AcceptReply, so the server's number never
    // moves.
    if (!selected || !awaited || awaited->server != selected || awaited->type != header.type ||
        header.sequence != (awaited->sequence + 1) % kSequenceModulus)
        return ReplyVerdict::Drop;
    if (!AcceptReply(header, selected))
        return ReplyVerdict::Drop;
    // Clearing the wait drops a second reply to the same request.
    awaited.reset();
    return ReplyVerdict::Act;
}
