// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An outgoing request under construction, and its serialisation into one datagram.
#pragma once

#include "message.h"

#include <cstdint>

struct RequestBuilder
{
    TlvEntry entries[kMaxEntries];
    std::int32_t count;
    MessageHeader header;

    // Every byte, header included, becomes zero.
    void Clear();
    // Appends an entry. Refuses (and writes nothing) past 30 entries or 128 value bytes,
    // which the callers never reach.
    bool Push(std::uint8_t tag, const void* value, int length);
    // Writes the filled slots back to back; returns the bytes written.
    int WritePayload(std::uint8_t* buffer) const;
};

// Zero-fills `capacity` bytes, then writes header and payload; returns 16 + payloadLength.
int BuildDatagram(const MessageHeader& header, const std::uint8_t* payload, int payloadLength,
                  std::uint8_t* buffer, int capacity);
// The whole request as it goes on the wire: header and entries into `datagram`, zero-filled to
// `capacity`. Returns the datagram's length.
int SerialiseRequest(const RequestBuilder& request, std::uint8_t* datagram, int capacity);
