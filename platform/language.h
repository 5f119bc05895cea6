// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sixteen interface languages and the choice among them from the user's locale settings.
#pragma once

#include <array>
#include <string>
#include <string_view>

enum class Language {
    ChineseTraditional,
    Danish,
    German,
    English,
    Finnish,
    French,
    Italian,
    Japanese,
    Korean,
    Dutch,
    Norwegian,
    Russian,
    Swedish,
    ChineseSimplified,
    Spanish,
    Portuguese,
};

// Which glyphs a language needs, and so which platform fonts serve it.
enum class Script { Latin, Cyrillic, Japanese, Korean, ChineseSimplified, ChineseTraditional };

struct LanguageInfo
{
    Language language;
    const char* code; // suffix of the translation file: "de", "zh_TW"
    int languageId;   // Windows language identifier, as the resources number it
    int codePage;     // the Windows code page of texts on the wire
    Script script;
    const char* name; // English name, for reports and file names
};

constexpr int kLanguageCount = 16;
const std::array<LanguageInfo, kLanguageCount>& AllLanguages();
const LanguageInfo& InfoOf(Language language);

// The locale variables as the environment holds them; empty when unset.
struct LocaleSettings
{
    std::string language;   // LANGUAGE: a colon-separated list of preferences
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG
};

LocaleSettings LocaleSettingsFromEnvironment();

// One locale name ("de_AT.UTF-8", "zh-Hant", "pt_BR@euro") to one of the sixteen, if any.
bool MatchLocaleName(std::string_view name, Language& match);

// LC_ALL, then LC_MESSAGES, then LANG name the messages locale; LANGUAGE, when that locale is
// not the plain C locale, lists preferences in front of it. The first that matches wins;
// English when none does.
Language ChooseLanguage(const LocaleSettings& settings);
