// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings to and from the wire: a configuration reply into a value, a value into the entries
// of a set-configuration request.
#pragma once

#include "core/settings.h"
#include "protocol/request_builder.h"

#include <cstdint>
#include <optional>

// A gateway's reply carries TAG_GATEWAY_MODEL; anything else is a storage server's.
bool IsGatewayReply(const std::uint8_t* reply, int length);

// Nothing when the reply lacks a field or holds one shorter than its width: such a reply must
// not be edited, since every write sends every field and would blank what was not read.
std::optional<StorageSettings> ReadStorageSettings(const std::uint8_t* reply, int length);
std::optional<GatewaySettings> ReadGatewaySettings(const std::uint8_t* reply, int length);

// The entries of a write, in the order the servers expect; the date and time only with
// `withClock`. `restart` is RESTART_YES or RESTART_NO.
void PushStorageSettings(RequestBuilder& request, const StorageSettings& settings, bool withClock,
                         std::uint8_t restart);
void PushGatewaySettings(RequestBuilder& request, const GatewaySettings& settings, bool withClock,
                         std::uint8_t restart);
