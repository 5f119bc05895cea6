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

// `written` went out `sinceWrite` before `found` was read; `before` is what was read first.
// A clock that was written must read back within two minutes of where it would be now; the
// seconds a server's clock ticks on are no change.
WriteCheck CheckWrite(const AnySettings& written, const AnySettings& before,
                      const AnySettings& found, bool withClock, Duration sinceWrite);
