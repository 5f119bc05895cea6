// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bash completion of harrier-cli, made from the table of settings.
#pragma once

#include <QString>

QString CompletionScript();
