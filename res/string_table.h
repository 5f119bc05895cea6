// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The string table in English: every text the code shows by number. The other languages come
// from the translation catalogues, where the number is the message's comment.
#pragma once

#include <vector>

struct StringEntry
{
    int number;
    struct
    {
        const char* english;
        const char* comment; // the number again, as the catalogues key it
    } text;
};

const std::vector<StringEntry>& EnglishStringTable();

// Nothing when the table has no such number.
const char* EnglishString(int number);

// Translation context of the string table.
constexpr const char* kStringTableContext = "StringTable";
