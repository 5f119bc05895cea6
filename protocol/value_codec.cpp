// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Encoders and decoders of TLV values.
#include "value_codec.h"

#include "find_tag.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

std::uint32_t ReadIPv4(const std::uint8_t* bytes)
{
    // Wire bytes are most significant first: 192, 168, 1, 10 read as 0xC0A8010A.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

void WriteIPv4(std::uint32_t address, std::uint8_t* bytes)
{
    bytes[0] = static_cast<std::uint8_t>(address >> 24);
    bytes[1] = static_cast<std::uint8_t>(address >> 16);
    bytes[2] = static_cast<std::uint8_t>(address >> 8);
    bytes[3] = static_cast<std::uint8_t>(address);
}

// Written out by hand: a discovery formats the address of every one of thousands of servers.
std::string FormatIPv4(std::uint32_t address)
{
    char text[16];
    char* end = text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned part = (address >> shift) & 0xFF;
        // Leading zeros are dropped by testing the size of the part. 7 gives "7", and 205 gives
        // '2', then 205 / 10 % 10 = '0', then '5'.
        if (part >= 100)
            *end++ = static_cast<char>('0' + part / 100);
        if (part >= 10)
            *end++ = static_cast<char>('0' + part / 10 % 10);
        *end++ = static_cast<char>('0' + part % 10);
        // A dot follows each of the first three parts only.
        if (shift > 0)
            *end++ = '.';
    }
    return std::string(text, end);
}

std::string ReadText(const std::uint8_t* value, int length)
{
    const auto* begin = reinterpret_cast<const char*>(value);
    // Stops at the first zero byte; without one, all `length` bytes are kept.
    const void* zero = std::memchr(begin, 0, static_cast<std::size_t>(length));
    const auto end = zero ? static_cast<const char*>(zero) : begin + length;
    return std::string(begin, end);
}

std::array<std::uint8_t, kFixedTextWidth> EncodeFixedText(std::string_view text)
{
    std::array<std::uint8_t, kFixedTextWidth> field{};
    // Copies at most 16 bytes; the rest stays zero from the value initialisation.
    std::memcpy(field.data(), text.data(), std::min<std::size_t>(text.size(), field.size()));
    return field;
}

bool PushFixedText(RequestBuilder& builder, std::uint8_t tag, std::string_view text)
{
    const auto field = EncodeFixedText(text);
    // Always pushes all 16 bytes, however short the text is.
    return builder.Push(tag, field.data(), kFixedTextWidth);
}

bool PushZeroTerminatedText(RequestBuilder& builder, std::uint8_t tag, std::string_view text)
{
    // Zero-initialised so the byte after the text is the terminator. The 127-byte cut keeps text
    // plus zero within 128, so "abc" is pushed with length 4.
    std::uint8_t value[kMaxValue] = {};
    const std::size_t bytes = std::min<std::size_t>(text.size(), kMaxZeroTerminatedText);
    std::memcpy(value, text.data(), bytes);
    return builder.Push(tag, value, static_cast<int>(bytes) + 1);
}

bool PushIPv4(RequestBuilder& builder, std::uint8_t tag, std::uint32_t address)
{
    std::uint8_t value[kIPv4Width];
    WriteIPv4(address, value);
    return builder.Push(tag, value, kIPv4Width);
}

bool PushByte(RequestBuilder& builder, std::uint8_t tag, std::uint8_t value)
{
    return builder.Push(tag, &value, 1);
}

std::string FormatVersion(std::uint8_t first, std::uint8_t second)
{
    char text[16];
    // The high and low nibbles of the first byte, then the second byte in decimal: 0x12 and 5 give
    // "1.25".
    std::snprintf(text, sizeof text, "%d.%d%d", first >> 4, first & 0x0F, int(second));
    return text;
}

namespace {

// Finds `tag` and returns its value when it holds at least `width` bytes.
const std::uint8_t* findAtLeast(const std::uint8_t* datagram, int length, std::uint8_t tag,
                                int width, std::uint8_t (&value)[kTagValueCapacity],
                                int& valueLength)
{
    // Set before the lookup because FindTag leaves it untouched on failure.
    valueLength = 0;
    // A width of 0, as FindText passes, accepts any length, including an empty value.
    if (!FindTag(datagram, length, tag, value, valueLength) || valueLength < width)
        return nullptr;
    return value;
}

} // namespace

std::optional<std::uint32_t> FindIPv4(const std::uint8_t* datagram, int length, std::uint8_t tag)
{
    std::uint8_t value[kTagValueCapacity];
    int n;
    if (!findAtLeast(datagram, length, tag, kIPv4Width, value, n))
        return std::nullopt;
    return ReadIPv4(value);
}

std::optional<std::uint8_t> FindByte(const std::uint8_t* datagram, int length, std::uint8_t tag)
{
    std::uint8_t value[kTagValueCapacity];
    int n;
    if (!findAtLeast(datagram, length, tag, 1, value, n))
        return std::nullopt;
    return value[0];
}

std::optional<std::string> FindVersion(const std::uint8_t* datagram, int length)
{
    std::uint8_t value[kTagValueCapacity];
    int n;
    if (!findAtLeast(datagram, length, TAG_VERSION, kVersionWidth, value, n))
        return std::nullopt;
    return FormatVersion(value[0], value[1]);
}

std::optional<std::array<std::uint8_t, kMacWidth>> FindMac(const std::uint8_t* datagram, int length,
                                                           std::uint8_t tag)
{
    std::uint8_t value[kTagValueCapacity];
    int n;
    if (!findAtLeast(datagram, length, tag, kMacWidth, value, n))
        return std::nullopt;
    std::array<std::uint8_t, kMacWidth> mac;
    std::memcpy(mac.data(), value, kMacWidth);
    return mac;
}

std::optional<std::string> FindText(const std::uint8_t* datagram, int length, std::uint8_t tag)
{
    std::uint8_t value[kTagValueCapacity];
    int n;
    if (!findAtLeast(datagram, length, tag, 0, value, n))
        return std::nullopt;
    // Reads at most `n` bytes, so a value without a zero byte ends at its length.
    return ReadText(value, n);
}

std::optional<std::string> FindFixed(const std::uint8_t* datagram, int length, std::uint8_t tag,
                                     int width)
{
    std::uint8_t value[kTagValueCapacity];
    int n;
    if (!findAtLeast(datagram, length, tag, width, value, n))
        return std::nullopt;
    // Returns exactly the first `width` bytes, zero bytes included, even when the value is longer.
    return std::string(reinterpret_cast<const char*>(value), static_cast<std::size_t>(width));
}

bool HasTag(const std::uint8_t* datagram, int length, std::uint8_t tag)
{
    std::uint8_t value[kTagValueCapacity];
    int n;
    // Only the presence of the tag counts; an entry with an empty value is still found.
    return FindTag(datagram, length, tag, value, n);
}
