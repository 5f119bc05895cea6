// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What an edit field lets the user type: digits only, and a limit counted in bytes of the wire
// code page. Kept apart from the widget so the rules can be tried without a window.
#pragma once

#include "platform/wire_code_page.h"

#include <QString>

// A typed text (a key's characters or an input method's result) that a digits-only field
// refuses: it holds a printable character other than 0-9.
bool RefusedByDigitsOnly(const QString& typed);

// The characters of `typed` that a digits-only field takes.
QString DigitsOf(const QString& typed);

// The part of `inserted` (typed, pasted or from an input method) that fits beside `kept`, the
// text outside the selection it replaces: whole characters from its start. A limit of 0 means
// none. A text that the program put in beyond the limit takes nothing more.
QString ClipInsertion(const WireCodePage& codePage, const QString& kept, const QString& inserted,
                      int limitBytes);
