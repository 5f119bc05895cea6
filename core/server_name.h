// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The server-name rule: no forbidden character and at least one ASCII letter.
#pragma once

#include <cstdint>
#include <string_view>

// True when `byte` starts a double-byte character in the Windows code page `codePage`
// (932, 936, 949, 950); single-byte code pages have none.
bool IsLeadByte(int codePage, std::uint8_t byte);

// `name` holds bytes of the wire code page `codePage`. The second byte of a double-byte
// character is never taken for a forbidden character or a letter.
bool IsValidServerName(std::string_view name, int codePage);
