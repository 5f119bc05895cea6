// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's messages in the string table's words, on the English strings alone.
#include "res/core_strings.h"
#include "res/string_table.h"

#include <gtest/gtest.h>

#include <map>

// Every message the core can report has a text of its own: a message mapped to a missing
// number would show an empty box, one mapped to another's number the wrong words.
TEST(CoreStrings, EveryMessageHasATextOfItsOwn)
{
    EXPECT_EQ(StringNumberOf(CoreMessage::None), 0);
    std::map<int, int> messageOfNumber;
    // Static is the last code.
    for (int code = 1; code <= static_cast<int>(CoreMessage::Static); ++code) {
        const int number = StringNumberOf(static_cast<CoreMessage>(code));
        EXPECT_NE(EnglishString(number), nullptr) << "code " << code << ", number " << number;
        const auto [known, added] = messageOfNumber.emplace(number, code);
        EXPECT_TRUE(added) << "codes " << known->second << " and " << code << " share " << number;
    }
}
