// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of --help, made from the table of settings and the exit statuses.
#pragma once

#include <QString>

QString CliUsage();
