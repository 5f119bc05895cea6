// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two halves of the table of settings, which settings_table.cpp puts in order.
#pragma once

#include "cli/settings_table.h"

#include <vector>

// The choices of a run: how long to wait, how to log in, restart, what to print.
std::vector<Setting> RunOptionRows();
// What a server holds and shows, and the keys that name it in a document.
std::vector<Setting> ServerSettingRows();
