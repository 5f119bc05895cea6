// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Outgoing request serialisation.
#include "request_builder.h"

#include <cassert>
#include <cstring>

void RequestBuilder::Clear()
{
    // Zeroes the entries, the count and the header in one step, so after this call count is 0 and
    // every header field reads 0.
    std::memset(this, 0, sizeof(*this));
}

bool RequestBuilder::Push(std::uint8_t tag, const void* value, int length)
{
    // The assert stops debug builds. Other builds fall through to the same test and return false,
    // leaving count and the entries unchanged.
    assert(count >= 0 && count < kMaxEntries && length >= 0 && length <= kMaxValue);
    if (count < 0 || count >= kMaxEntries || length < 0 || length > kMaxValue)
        return false;
    TlvEntry& entry = entries[count];
    entry.tag = tag;
    entry.length = static_cast<std::uint8_t>(length);
    // A zero-length entry still stores its tag and its zero length byte; `value` is not read then.
    if (length > 0)
        std::memcpy(entry.value, value, static_cast<std::size_t>(length));
    ++count;
    return true;
}

// Each entry takes 2 + length bytes on the wire. For example, tag 5 with a 4-byte address writes
// 05 04 followed by the four bytes, 6 bytes in all.
int RequestBuilder::WritePayload(std::uint8_t* buffer) const
{
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const TlvEntry& entry = entries[i];
        buffer[written++] = entry.tag;
        buffer[written++] = entry.length;
        // Only the used bytes of the 128-byte slot are copied, so the next entry starts right
        // behind this one's value.
        std::memcpy(buffer + written, entry.value, entry.length);
        written += entry.length;
    }
    return written;
}

int BuildDatagram(const MessageHeader& header, const std::uint8_t* payload, int payloadLength,
                  std::uint8_t* buffer, int capacity)
{
    assert(capacity >= kHeaderSize && payloadLength >= 0 &&
           payloadLength <= capacity - kHeaderSize);
    // Zero-fills the whole capacity first, so every byte past the returned length is zero.
    std::memset(buffer, 0, static_cast<std::size_t>(capacity));
    // Copied raw: the header's Le16 fields already hold little-endian bytes and the static_asserts
    // rule out padding, so these 16 bytes are the wire form.
    std::memcpy(buffer, &header, kHeaderSize);
    if (payloadLength > 0)
        std::memcpy(buffer + kHeaderSize, payload, static_cast<std::size_t>(payloadLength));
    return kHeaderSize + payloadLength;
}

// The payload is built in a local buffer and then copied behind the header. A header plus one IPv4
// entry returns 16 + 6 = 22.
int SerialiseRequest(const RequestBuilder& request, std::uint8_t* datagram, int capacity)
{
    std::uint8_t payload[kMaxDatagram];
    const int payloadLength = request.WritePayload(payload);
    return BuildDatagram(request.header, payload, payloadLength, datagram, capacity);
}
