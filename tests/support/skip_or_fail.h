// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A test that cannot run here: skipped when run by hand, failed in CI, where the test command
// has installed every tool it needs and a missing one must not pass unseen. The same rule as
// tests/support/skip_or_fail.sh.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// CI set to anything but nothing, "0", "false" or "no".
inline bool SkipCountsAsFailure()
{
    const char* ci = std::getenv("CI");
    if (ci == nullptr)
        return false;
    const std::string value(ci);
    return !value.empty() && value != "0" && value != "false" && value != "no";
}

// Ends the test: `why` names what is missing.
#define SKIP_OR_FAIL(why)                                                                          \
    do {                                                                                           \
        const std::string skipWhy = (why);                                                         \
        if (SkipCountsAsFailure())                                                                 \
            GTEST_FAIL() << "cannot run in CI (CI is set): " << skipWhy;                           \
        else                                                                                       \
            GTEST_SKIP() << skipWhy;                                                               \
    } while (false)
