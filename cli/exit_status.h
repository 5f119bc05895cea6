// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli's exit statuses and what each means: the code ends with them, --help, the manual
// page and the Ansible collection say them in these words.
#pragma once

#include <span>

namespace cli {

enum ExitStatus : int {
    kDone = 0,
    kRefused = 1,
    kUsage = 2,
    kNotFound = 3,
    kNoReply = 4,
    kPortUnusable = 5,
};

struct ExitStatusText
{
    ExitStatus status;
    const char* meaning; // a few words, for --help and scripts
    const char* manual;  // the manual page's sentences
};

// Every status, from 0 up.
std::span<const ExitStatusText> ExitStatuses();

} // namespace cli
