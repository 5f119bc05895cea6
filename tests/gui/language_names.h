// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test names by language, for parameterized tests over the sixteen languages.
#pragma once

#include "platform/language.h"

#include <ostream>
#include <string>
#include <vector>

inline std::vector<Language> EveryLanguage()
{
    std::vector<Language> languages;
    for (const LanguageInfo& info : AllLanguages()) {
        languages.push_back(info.language);
    }
    return languages;
}

// "zh_TW" -> "zh_TW"; test names take letters, digits and underscores.
inline std::string TestNameOf(Language language)
{
    return InfoOf(language).code;
}

// Failure messages name the language, not its bytes.
inline void PrintTo(Language language, std::ostream* out)
{
    *out << InfoOf(language).code;
}
