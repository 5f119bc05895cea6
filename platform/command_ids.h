// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Command identifiers that dialogs and message boxes end with. IDOK and IDCANCEL are also the
// identifiers of the OK and Cancel buttons, named with the other controls.
#pragma once

#include "res/resource_ids.h"

constexpr int IDYES = 6;
constexpr int IDNO = 7;
