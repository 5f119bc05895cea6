// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Field lookup in a received datagram.
#pragma once

#include "message.h"

#include <cstdint>

// Finds the first entry with `tag` behind the header. On success copies its value to `value`,
// sets `length` and returns true; otherwise leaves both untouched. Never reads past
// `datagramLength`; a zero tag byte ends the walk.
bool FindTag(const std::uint8_t* datagram, int datagramLength, std::uint8_t tag,
             std::uint8_t (&value)[kTagValueCapacity], int& length);
