// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Matching locale names against the sixteen languages.
#include "platform/language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Entries follow the order of the Language enum, because InfoOf indexes this table by the enum's
// value. Reordering either one breaks that look-up.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages = {{
    {Language::ChineseTraditional, "zh_TW", 1028, 950, Script::ChineseTraditional,
     "Chinese (Traditional)"},
    {Language::Danish, "da", 1030, 1252, Script::Latin, "Danish"},
    {Language::German, "de", 1031, 1252, Script::Latin, "German"},
    {Language::English, "en", 1033, 1252, Script::Latin, "English"},
    {Language::Finnish, "fi", 1035, 1252, Script::Latin, "Finnish"},
    {Language::French, "fr", 1036, 1252, Script::Latin, "French"},
    {Language::Italian, "it", 1040, 1252, Script::Latin, "Italian"},
    {Language::Japanese, "ja", 1041, 932, Script::Japanese, "Japanese"},
    {Language::Korean, "ko", 1042, 949, Script::Korean, "Korean"},
    {Language::Dutch, "nl", 1043, 1252, Script::Latin, "Dutch"},
    {Language::Norwegian, "nb", 1044, 1252, Script::Latin, "Norwegian"},
    {Language::Russian, "ru", 1049, 1251, Script::Cyrillic, "Russian"},
    {Language::Swedish, "sv", 1053, 1252, Script::Latin, "Swedish"},
    {Language::ChineseSimplified, "zh_CN", 2052, 936, Script::ChineseSimplified,
     "Chinese (Simplified)"},
    {Language::Spanish, "es", 2058, 1252, Script::Latin, "Spanish"},
    {Language::Portuguese, "pt", 2070, 1252, Script::Latin, "Portuguese"},
}};

// Each byte is passed to tolower as an unsigned char, since a negative char value there is
// undefined.
std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isAlpha(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

// "ll[_-]Ssss[_-]TT.codeset@modifier" split into its lower-case parts.
struct LocaleParts
{
    std::string language;
    std::string script;
    std::string territory;
    std::string modifier;
};

// The codeset is dropped and the modifier is split off first. Example: "pt_BR@euro" gives modifier
// "euro", language "pt" and territory "br"; "zh-Hant" gives language "zh" and script "hant".
LocaleParts split(std::string_view name)
{
    LocaleParts parts;
    if (const auto at = name.find('@'); at != std::string_view::npos) {
        parts.modifier = lower(name.substr(at + 1));
        name = name.substr(0, at);
    }
    if (const auto dot = name.find('.'); dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    bool first = true;
    while (!name.empty()) {
        const auto end = name.find_first_of("_-");
        const std::string_view piece = name.substr(0, end);
        if (first) {
            parts.language = lower(piece);
            first = false;
        } else if (piece.size() == 4 && isAlpha(piece)) {
            parts.script = lower(piece);
        } else if (parts.territory.empty()) {
            parts.territory = lower(piece);
        }
        if (end == std::string_view::npos) {
            break;
        }
        name = name.substr(end + 1);
    }
    return parts;
}

// An explicit script or modifier decides before the territory does. So "zh_TW" is traditional,
// "zh_Hans_HK" is simplified, and a bare "zh" is simplified.
bool isTraditionalChinese(const LocaleParts& parts)
{
    if (parts.script == "hant" || parts.modifier == "hant") {
        return true;
    }
    if (parts.script == "hans" || parts.modifier == "hans") {
        return false;
    }
    return parts.territory == "tw" || parts.territory == "hk" || parts.territory == "mo";
}

} // namespace

const std::array<LanguageInfo, kLanguageCount>& AllLanguages()
{
    return kLanguages;
}

const LanguageInfo& InfoOf(Language language)
{
    return kLanguages[static_cast<std::size_t>(language)];
}

LocaleSettings LocaleSettingsFromEnvironment()
{
    // Unset variables read as empty strings, which ChooseLanguage treats the same as unset.
    const auto read = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::string(value != nullptr ? value : "");
    };
    return {read("LANGUAGE"), read("LC_ALL"), read("LC_MESSAGES"), read("LANG")};
}

bool MatchLocaleName(std::string_view name, Language& match)
{
    const LocaleParts parts = split(name);
    const std::string& code = parts.language;
    // Chinese is decided by script or territory. The table codes "zh_TW" and "zh_CN" could never
    // equal a bare language code.
    if (code == "zh") {
        match = isTraditionalChinese(parts) ? Language::ChineseTraditional
                                            : Language::ChineseSimplified;
        return true;
    }
    // All three Norwegian codes map to the one language whose table code is "nb".
    if (code == "nb" || code == "no" || code == "nn") {
        match = Language::Norwegian;
        return true;
    }
    for (const LanguageInfo& info : kLanguages) {
        // The Chinese entries were handled above. Only the language part is compared here, so
        // "de_AT" matches German and "pt_BR" matches Portuguese.
        if (info.script != Script::ChineseSimplified && info.script != Script::ChineseTraditional &&
            code == info.code) {
            match = info.language;
            return true;
        }
    }
    return false;
}

Language ChooseLanguage(const LocaleSettings& settings)
{
    // The messages locale is the first non-empty of LC_ALL, LC_MESSAGES and LANG.
    std::string_view messages = settings.lcAll;
    if (messages.empty()) {
        messages = settings.lcMessages;
    }
    if (messages.empty()) {
        messages = settings.lang;
    }
    Language match = Language::English;
    // The C locale means "no translation", and then LANGUAGE is not consulted either.
    const bool plainC =
        messages.empty() || messages == "C" || messages == "POSIX" || messages.substr(0, 2) == "C.";
    if (!plainC) {
        std::string_view list = settings.language;
        // Entries are tried in order, and an empty entry from "::" matches nothing. Example:
        // LANGUAGE "xx:fr:de" with LANG "de_DE" gives French.
        while (!list.empty()) {
            const auto colon = list.find(':');
            if (MatchLocaleName(list.substr(0, colon), match)) {
                return match;
            }
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    // With no match from LANGUAGE, the messages locale itself is tried. "C" splits to language
    // "c", which matches nothing, so it falls to English.
    if (MatchLocaleName(messages, match)) {
        return match;
    }
    return Language::English;
}
