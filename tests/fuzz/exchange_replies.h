// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The far side of the exchange fuzzer: settings a server may hold, the edits a user makes, the
// configuration replies that carry them, and what a read-back must show of a write.
#pragma once

#include "core/exchange_types.h"
#include "core/settings.h"
#include "fuzz_input.h"
#include "protocol/request_builder.h"

#include <cstdint>

// One server of each kind as a first read shows it.
AnySettings BaseSettings(bool gateway);

// One field set to a value the input picks: names, modes, addresses, texts and the clock.
void EditField(AnySettings& settings, FuzzInput& input);

// As a server keeps a write: only the modes it knows.
AnySettings AsStored(AnySettings written);
// The addresses a server may find for itself (a side on DHCP, a WAN it dials) moved elsewhere,
// whatever the mode: in those modes a write still shows, in the others it does not.
AnySettings WithAddressesMoved(AnySettings settings, FuzzInput& input);

// The clock texts `elapsed` later, as a server's clock runs on; texts that are no moment stay.
SystemSettings RunClock(SystemSettings system, Duration elapsed);
// The System group of either model.
SystemSettings& SystemOf(AnySettings& settings);

// The entries of a configuration reply carrying `settings`. A storage server says DHCP with
// any byte but 0; `dhcpByte` is the one it uses.
void PushConfiguration(RequestBuilder& reply, const AnySettings& settings, std::uint8_t dhcpByte);
// What a reader takes from that reply.
AnySettings AsReported(AnySettings settings);
// Takes out one entry every reader needs; the gateway's model entry stays, so the reply keeps
// its kind.
void DropEntry(RequestBuilder& reply, FuzzInput& input);

// Whether `found` shows `written`: the name, the modes and every address the user chose. The
// addresses a server finds for itself cannot be known, so they are not compared.
bool ShowsWrite(const AnySettings& written, const AnySettings& found);
