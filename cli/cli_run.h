// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every harrier-cli run shares: its exit codes and how it prints.
#pragma once

#include "cli/exit_status.h"

#include <QString>

#include <cstdio>

namespace cli {

// The login dialog reads its texts into buffers of 128 bytes.
constexpr int kLoginTextBytes = 127;

// Written at once: a script reading the lines sees each as it happens.
inline void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

} // namespace cli
