// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing the interface language from the locale variables.
#include "platform/language.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One row of the parameterized table: the name that becomes the test's name, the four locale
// variables in the order the field comment gives, and the language ChooseLanguage must return for
// them.
struct Case
{
    const char* name;
    LocaleSettings settings; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    Language expected;
};

// Test names say which case, not its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// The rows set the rules. LC_ALL beats LC_MESSAGES, which beats LANG. A codeset or @modifier is
// ignored. Chinese is traditional for TW, HK, MO and the Hant script, and simplified otherwise. A
// LANGUAGE list is tried entry by entry, e.g. "tr:fi:de" yields Finnish because Turkish has no
// entry. That list counts only when a locale is set and it is not C or POSIX. Anything unmatched
// ends in English.
const Case kCases[] = {
    {"germanFromLang", {"", "", "", "de_DE.UTF-8"}, Language::German},
    {"austrianGermanIsGerman", {"", "", "", "de_AT"}, Language::German},
    {"dashAndCodesetAreRead", {"", "", "", "sv-SE.ISO-8859-1"}, Language::Swedish},
    {"modifierIsIgnored", {"", "", "", "nl_BE@euro"}, Language::Dutch},
    {"taiwanIsTraditional", {"", "", "", "zh_TW.UTF-8"}, Language::ChineseTraditional},
    {"hongKongIsTraditional", {"", "", "", "zh_HK.Big5-HKSCS"}, Language::ChineseTraditional},
    {"macauIsTraditional", {"", "", "", "zh_MO"}, Language::ChineseTraditional},
    {"hantScriptIsTraditional", {"zh-Hant", "", "", "en_US.UTF-8"}, Language::ChineseTraditional},
    {"hansScriptInTaiwanIsSimplified",
     {"zh_Hans_TW", "", "", "en_US"},
     Language::ChineseSimplified},
    {"mainlandIsSimplified", {"", "", "", "zh_CN.GB18030"}, Language::ChineseSimplified},
    {"singaporeIsSimplified", {"", "", "", "zh_SG"}, Language::ChineseSimplified},
    {"bareChineseIsSimplified", {"", "", "", "zh"}, Language::ChineseSimplified},
    {"bokmal", {"", "", "", "nb_NO.UTF-8"}, Language::Norwegian},
    {"norwegian", {"", "", "", "no_NO"}, Language::Norwegian},
    {"nynorsk", {"", "", "", "nn_NO"}, Language::Norwegian},
    {"brazilianIsPortuguese", {"", "", "", "pt_BR.UTF-8"}, Language::Portuguese},
    {"portugal", {"", "", "", "pt_PT"}, Language::Portuguese},
    {"argentinaIsSpanish", {"", "", "", "es_AR.UTF-8"}, Language::Spanish},
    {"spainIsSpanish", {"", "", "", "es_ES@euro"}, Language::Spanish},
    {"japaneseEuc", {"", "", "", "ja_JP.eucJP"}, Language::Japanese},
    {"korean", {"", "", "", "ko_KR.UTF-8"}, Language::Korean},
    {"russianKoi8", {"", "", "", "ru_RU.KOI8-R"}, Language::Russian},
    {"finnish", {"", "", "", "fi_FI"}, Language::Finnish},
    {"italian", {"", "", "", "it_CH"}, Language::Italian},
    {"danish", {"", "", "", "da_DK"}, Language::Danish},
    {"french", {"", "", "", "fr_CA"}, Language::French},
    {"britishIsEnglish", {"", "", "", "en_GB.UTF-8"}, Language::English},
    {"otherLanguageIsEnglish", {"", "", "", "tr_TR.UTF-8"}, Language::English},
    {"nothingSetIsEnglish", {"", "", "", ""}, Language::English},
    {"plainCIsEnglish", {"", "", "", "C.UTF-8"}, Language::English},
    {"posixIsEnglish", {"", "POSIX", "", "de_DE"}, Language::English},
    {"lcAllWinsOverTheOthers", {"", "fr_FR", "de_DE", "it_IT"}, Language::French},
    {"lcMessagesWinsOverLang", {"", "", "sv_SE", "fi_FI"}, Language::Swedish},
    {"languageListComesFirst", {"tr:fi:de", "", "", "en_US.UTF-8"}, Language::Finnish},
    {"languageListFallsBackToLocale", {"tr:eo", "", "", "da_DK"}, Language::Danish},
    {"languageListIgnoredInCLocale", {"de", "C", "", ""}, Language::English},
    {"languageListIgnoredWithoutLocale", {"de", "", "", ""}, Language::English},
};

// An empty fixture; it exists only so TEST_P can reach each Case through GetParam.
class ChooseLanguageTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(ChooseLanguageTest, PicksTheMatchingLanguage)
{
    const Case& c = GetParam();
    // Both sides go through InfoOf, so the check compares the table codes of the chosen and the
    // expected language.
    EXPECT_EQ(InfoOf(ChooseLanguage(c.settings)).code, InfoOf(c.expected).code);
}

// The empty prefix and the name generator give each instance the row's name, so every name in
// kCases must be unique and a valid test identifier.
INSTANTIATE_TEST_SUITE_P(, ChooseLanguageTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks that the language table is consistent with itself. Each entry must be the one InfoOf
// returns for its language, and its own code must parse back to that language. After that, a few
// fixed code pages are pinned.
TEST(LanguageTable, CodePagesOfTheLanguages)
{
    for (const LanguageInfo& info : AllLanguages()) {
        // Comparing addresses requires InfoOf to return a reference into the same table
        // AllLanguages walks. It also means a language listed twice would fail, because InfoOf can
        // return only one of the two entries.
        EXPECT_EQ(&InfoOf(info.language), &info);
        // Starting from English means a MatchLocaleName that returns true without writing still
        // fails for every non-English entry.
        Language matched = Language::English;
        EXPECT_TRUE(MatchLocaleName(info.code, matched)) << info.code;
        EXPECT_EQ(matched, info.language) << info.code;
    }
    EXPECT_EQ(InfoOf(Language::Russian).codePage, 1251);
    EXPECT_EQ(InfoOf(Language::Japanese).codePage, 932);
    EXPECT_EQ(InfoOf(Language::ChineseSimplified).codePage, 936);
    EXPECT_EQ(InfoOf(Language::Korean).codePage, 949);
    EXPECT_EQ(InfoOf(Language::ChineseTraditional).codePage, 950);
    // Brazilian and European Portuguese share one Language, as the pt_BR and pt_PT rows show, so
    // both are on page 1252.
    EXPECT_EQ(InfoOf(Language::Portuguese).codePage, 1252);
}

} // namespace
