// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Command identifiers that dialogs and message boxes end with. IDOK and IDCANCEL are also the
// identifiers of the OK and Cancel buttons in every template.
#pragma once

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
