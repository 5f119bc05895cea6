// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether settings read back after an unanswered write show that write.
#pragma once

#include "core/exchange_types.h"
#include "core/settings.h"

enum class WriteCheck {
    InPlace,   // every field written reads back as written
    Untouched, // the server shows what it showed before the write
    Other,     // neither: someone else's change, or part of ours
};

// A clock further off than this is worth writing; one closer is left as it is.
constexpr Duration kClockWriteThreshold = std::chrono::seconds(60);

// How far either end of a clock's expected window widens: the texts are whole seconds (the
// written clock was cut when it was stamped, the clock read is cut when the server reads it),
// and the write took its own trip to the server.
constexpr Duration kClockResolution = std::chrono::seconds(2);

// When the server read its clock, counted from the write that set it: no earlier than the
// read request's first copy went out, no later than its reply came in.
struct ClockReading
{
    Duration earliest{};
    Duration latest{};
};

// `written` is what the last write carried and `before` what was read before it; `found` is
// what the server reports now. A clock that was written must read where it would stand after
// `reading`, give or take the resolution: a window that is always narrower than the threshold
// that decides to write a clock, so a lost write to a clock just past it is never taken for a
// clock in place. Fields the server assigns itself (the addresses of a side that takes them
// from a DHCP server or a provider) are not compared.
WriteCheck CheckWrite(const AnySettings& written, const AnySettings& before,
                      const AnySettings& found, bool withClock, ClockReading reading);

// Whether a reading this uncertain can still tell a clock in place from one the threshold
// would have written.
bool ClockReadingConclusive(ClockReading reading);
