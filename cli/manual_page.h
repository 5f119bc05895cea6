// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual page of harrier-cli with its lists made from the table of settings.
#pragma once

#include <QString>

// `source` with each line `.\" table: WHAT [PUNCTUATION]` replaced by WHAT made from the table
// (synopsis, options, settings, gateway-settings, apply-options, exit-status, get-keys storage,
// get-keys gateway, document-keys). An unknown WHAT is left as it is, for the test that finds it.
QString ManualPage(const QString& source);
