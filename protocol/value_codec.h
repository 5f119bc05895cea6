// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Encoders and decoders of TLV values: addresses, texts, version and hardware address.
// Texts are byte strings in the wire code page; nothing here converts them.
#pragma once

#include "protocol/mac_address.h"

#include "message.h"
#include "request_builder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// IPv4 in host order (first dotted number in the most significant byte) <-> wire bytes.
std::uint32_t ReadIPv4(const std::uint8_t* bytes);
void WriteIPv4(std::uint32_t address, std::uint8_t* bytes);
std::string FormatIPv4(std::uint32_t address); // "%d.%d.%d.%d"

// A text up to its first zero byte or the value's end.
std::string ReadText(const std::uint8_t* value, int length);

// The 16-byte fixed text of tags 1, 10 and 11: the first 16 bytes; a shorter text is
// followed by zero fill, one of 16 or more has no terminator.
std::array<std::uint8_t, kFixedTextWidth> EncodeFixedText(std::string_view text);
bool PushFixedText(RequestBuilder& builder, std::uint8_t tag, std::string_view text);

// The text-plus-zero field of tags 18, 19, 21 and 22: the text (cut at 127 bytes) and one zero
// byte; length = text bytes + 1.
bool PushZeroTerminatedText(RequestBuilder& builder, std::uint8_t tag, std::string_view text);

bool PushIPv4(RequestBuilder& builder, std::uint8_t tag, std::uint32_t address);
bool PushByte(RequestBuilder& builder, std::uint8_t tag, std::uint8_t value);

std::string FormatVersion(std::uint8_t first, std::uint8_t second); // "%d.%d%d"

// Typed lookups in a received datagram. A value shorter than its catalogue width reads as not
// present; only the first `width` bytes of a longer one are used.
std::optional<std::uint32_t> FindIPv4(const std::uint8_t* datagram, int length, std::uint8_t tag);
std::optional<std::uint8_t> FindByte(const std::uint8_t* datagram, int length, std::uint8_t tag);
std::optional<std::string> FindVersion(const std::uint8_t* datagram, int length);
std::optional<std::array<std::uint8_t, kMacWidth>> FindMac(const std::uint8_t* datagram, int length,
                                                           std::uint8_t tag);
std::optional<std::string> FindText(const std::uint8_t* datagram, int length, std::uint8_t tag);
// A fixed-width value of exactly `width` bytes (date, time), as raw bytes.
std::optional<std::string> FindFixed(const std::uint8_t* datagram, int length, std::uint8_t tag,
                                     int width);
bool HasTag(const std::uint8_t* datagram, int length, std::uint8_t tag);
