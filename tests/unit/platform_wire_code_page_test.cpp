// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts in the wire code page: conversion, byte counts, and the input rules built on them.
#include "platform/edit_rules.h"
#include "platform/wire_code_page.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

// Opens a page and dereferences the result, so it is used only with names the machine's converters
// have.
WireCodePage page(const char* name)
{
    return *WireCodePage::Open(name);
}

// Writes two uppercase hex digits per byte with no separators, matching the expected strings after
// squeeze removes their spaces.
std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char byte : bytes) {
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

struct ConversionCase
{
    const char* codePage;
    const char* text; // UTF-8
    const char* wireHex;
};

// The spaces in wireHex are for reading only; squeeze removes them before comparing.
const ConversionCase kConversions[] = {
    {"1252", "Grüße é", "4772FC DF 6520E9"},
    {"1251", "Жук", "C6F3EA"},
    {"932", "日本a", "93FA967B61"},
    {"936", "中文", "D6D0CEC4"},
    {"949", "한국", "C7D1B1B9"},
    {"950", "網路", "BAF4B8F4"},
};

// Copies a C string without its spaces.
std::string squeeze(const char* spaced)
{
    std::string out;
    for (const char* c = spaced; *c != '\0'; ++c) {
        if (*c != ' ') {
            out += *c;
        }
    }
    return out;
}

// Each page must turn the text into exactly the listed bytes and decode those bytes back to the
// same text.
TEST(WireCodePage, ConvertsEachLanguagesCodePageBothWays)
{
    for (const ConversionCase& c : kConversions) {
        const WireCodePage codePage = page(c.codePage);
        const QString text = QString::fromUtf8(c.text);
        const std::string bytes = codePage.Encode(text);
        EXPECT_EQ(hex(bytes), squeeze(c.wireHex)) << c.codePage;
        EXPECT_EQ(codePage.Decode(bytes), text) << c.codePage;
    }
}

// A character the page cannot encode becomes a single '?', and ByteLength counts it the same way.
// In 932, Ж takes two bytes and é becomes one '?', which makes 3.
TEST(WireCodePage, MissingCharactersGoOutAsQuestionMarks)
{
    EXPECT_EQ(page("1252").Encode(QString::fromUtf8("a日b")), "a?b");
    EXPECT_EQ(page("1251").Encode(QString::fromUtf8("é")), "?");
    EXPECT_EQ(page("932").ByteLength(QString::fromUtf8("Жé")), 3); // Ж is in 932, é is not
}

// A byte with no meaning in the page becomes U+FFFD. In 932 a lead byte at the very end, with its
// second byte missing, does the same.
TEST(WireCodePage, UndecodableBytesShowAsReplacementCharacters)
{
    EXPECT_EQ(page("1252").Decode("A\x81"
                                  "B"),
              QString::fromUtf8("A\uFFFDB"));
    EXPECT_EQ(page("932").Decode("ab\x93"), QString::fromUtf8("ab\uFFFD")); // lead byte cut off
}

// Plain ASCII bytes read as themselves only in some pages: where a page gives one of them a
// meaning of its own, so does the text.
TEST(WireCodePage, AsciiBytesReadAsThePageReadsThem)
{
    // The 932 page reads backslash and tilde as themselves. The SHIFT_JIS converter reads those
    // same two bytes as U+00A5 and U+203E. A UTF-16LE page reads two bytes per character.
    const struct
    {
        const char* codePage;
        std::string bytes;
        const char* text; // UTF-8
    } cases[] = {
        {"1252", "NAS-01 \\~", "NAS-01 \\~"},         {"932", "C:\\~", "C:\\~"},
        {"UTF-8", "WORKGROUP", "WORKGROUP"},          {"SHIFT_JIS", "C:\\~", "C:\u00A5\u203E"},
        {"UTF-16LE", std::string("A\0B\0", 4), "AB"},
    };
    for (const auto& c : cases) {
        const std::optional<WireCodePage> codePage = WireCodePage::Open(c.codePage);
        // ASSERT ends the test at the first page this machine's iconv cannot open, with a message
        // naming it.
        ASSERT_TRUE(codePage) << "iconv lacks " << c.codePage;
        EXPECT_EQ(codePage->Decode(c.bytes), QString::fromUtf8(c.text)) << c.codePage;
    }
}

// In 932 each kanji takes 2 bytes, so "日本語abc" is 3×2+3 = 9. Clipping it to 5 keeps "日本" (4
// bytes), because the third kanji would reach 6. ClipBytes cuts before a half double-byte
// character, so 6 bytes limited to 5 keep 4. A limit of 0 leaves nothing.
TEST(WireCodePage, ByteCountsAndClipping)
{
    const WireCodePage japanese = page("932");
    EXPECT_EQ(japanese.ByteLength(QString::fromUtf8("日本語abc")), 9);
    EXPECT_EQ(japanese.Clip(QString::fromUtf8("日本語abc"), 5), QString::fromUtf8("日本"));
    EXPECT_EQ(japanese.Clip(QString::fromUtf8("ab日"), 3), QStringLiteral("ab"));
    EXPECT_EQ(hex(japanese.ClipBytes("\x93\xFA\x96\x7B\x8C\xEA", 5)), "93FA967B");
    EXPECT_EQ(japanese.ClipBytes("abcdef", 3), "abc");
    EXPECT_EQ(page("1252").Clip(QStringLiteral("abcdef"), 0), QString());
}

// The name rule and the details rows judge lead bytes by this number: every name a site may
// give its double-byte page must find it, and a page without one must not borrow its digits.
TEST(WireCodePage, WindowsNumberOfEveryName)
{
    // Aliases and spellings of a Windows page map to its number regardless of case. A page that is
    // not a Windows one, a bare "CP", an empty name and a number too large to fit all give 0.
    const struct
    {
        const char* name;
        int number;
    } kCases[] = {{"CP932", 932},  {"cp1252", 1252},    {"windows-1251", 1251}, {"1252", 1252},
                  {"SJIS", 932},   {"Shift_JIS", 932},  {"GBK", 936},           {"BIG5", 950},
                  {"EUC-KR", 949}, {"UTF-8", 0},        {"ISO-8859-1", 0},      {"CP", 0},
                  {"", 0},         {"CP99999999999", 0}};
    for (const auto& c : kCases)
        EXPECT_EQ(WireCodePage::WindowsNumberOf(c.name), c.number) << c.name;
    // An opened page reports the same number that WindowsNumberOf gives for its name.
    EXPECT_EQ(WireCodePage::Open("CP932")->windowsNumber(), 932);
}

// The option is used first, then the environment, then the language's page number. An option that
// cannot be opened falls through to the language page, as 936 becoming CP936 shows. Under UTF-8, é
// takes 2 bytes.
TEST(WireCodePage, OptionWinsOverEnvironmentOverLanguage)
{
    EXPECT_EQ(ChooseWireCodePage("932", "CP1251", 1252).name(), "CP932");
    EXPECT_EQ(ChooseWireCodePage("", "cp1251", 1252).Encode(QString::fromUtf8("Ж")), "\xC6");
    EXPECT_EQ(ChooseWireCodePage("", "", 949).name(), "CP949");
    EXPECT_EQ(ChooseWireCodePage("no-such-page", "", 936).name(), "CP936");
    EXPECT_EQ(ChooseWireCodePage("UTF-8", "", 1252).ByteLength(QString::fromUtf8("é")), 2);
    EXPECT_FALSE(WireCodePage::Open("no-such-page").has_value());
}

// One case for ResolveWireCodePage: the three inputs, the converters to pretend exist, and what
// the choice and its message must say.
struct ChoiceCase
{
    const char* name;
    const char* option;
    const char* environment;
    int languageCodePage;
    const char* converters; // iconv names, space-separated; nullptr: this machine's iconv
    const char* chosen;     // nullptr: no page at all
    bool optionRefused;
    bool warns;          // names what was missing and what is used
    const char* missing; // a name the message gives
};

// "CP932 CP1252" as a machine that has only those converters.
ConverterAvailable only(const char* converters)
{
    // A null list returns an empty ConverterAvailable, which per the field comment stands for this
    // machine's own iconv.
    if (converters == nullptr) {
        return {};
    }
    // Names are split on whitespace and matched exactly, with case kept, so "cp1251" and "CP1251"
    // are different converters here.
    std::set<std::string> names;
    std::istringstream words(converters);
    for (std::string word; words >> word;) {
        names.insert(word);
    }
    // The set is captured by value, so the predicate stays valid after this function returns.
    return [names](const std::string& name) { return names.count(name) != 0; };
}

// Fallback, traced: when the language page CP932 is missing, CP1252 is used with a warning naming
// CP932. When that is missing too, ISO-8859-1 is used. When nothing converts, there is no page,
// and the message names ISO-8859-1. A missing page named by the option is refused outright and not
// warned about.
const ChoiceCase kChoices[] = {
    {"optionWins", "932", "CP1251", 1252, nullptr, "CP932", false, false, ""},
    {"environmentWithoutOption", "", "cp1251", 1252, nullptr, "cp1251", false, false, ""},
    {"languagePageByDefault", "", "", 949, nullptr, "CP949", false, false, ""},
    {"utf8OnRequest", "UTF-8", "", 1252, nullptr, "UTF-8", false, false, ""},
    {"unknownOptionRefused", "NOPE", "", 936, nullptr, "CP936", true, false, "NOPE"},
    {"unknownEnvironmentPassedOver", "", "NOPE", 932, nullptr, "CP932", false, true, "NOPE"},
    {"goodOptionHidesBadEnvironment", "1251", "NOPE", 932, nullptr, "CP1251", false, false, ""},
    {"languagePageMissing", "", "", 932, "CP1252 ISO-8859-1", "CP1252", false, true, "CP932"},
    {"environmentPageMissing", "", "CP936", 1252, "CP1252 ISO-8859-1", "CP1252", false, true,
     "CP936"},
    {"noModulesEnglish", "", "", 1252, "ISO-8859-1", "ISO-8859-1", false, true, "CP1252"},
    {"noModulesJapanese", "", "", 932, "ISO-8859-1", "ISO-8859-1", false, true, "CP932"},
    {"latinAskedForAndThere", "ISO-8859-1", "", 932, "ISO-8859-1", "ISO-8859-1", false, false, ""},
    {"optionMissingOnThisMachine", "1252", "", 1252, "ISO-8859-1", "ISO-8859-1", true, false,
     "1252"},
    {"nothingConverts", "", "", 1252, "", nullptr, false, false, "ISO-8859-1"},
};

TEST(WireCodePage, ChoiceFallsBackToTheLatinPagesAndSaysSo)
{
    for (const ChoiceCase& c : kChoices) {
        const WireCodePageChoice choice =
            ResolveWireCodePage(c.option, c.environment, c.languageCodePage, only(c.converters));
        if (c.chosen == nullptr) {
            EXPECT_FALSE(choice.page.has_value()) << c.name;
            EXPECT_FALSE(choice.message.empty()) << c.name << ": the reason is told";
        } else {
            ASSERT_TRUE(choice.page.has_value()) << c.name;
            EXPECT_EQ(choice.page->name(), c.chosen) << c.name;
        }
        EXPECT_EQ(choice.optionUnknown, c.optionRefused) << c.name;
        // A message appears exactly when a page was swapped, the option was refused, or no page
        // exists; a plain choice is silent.
        const bool told = c.warns || c.optionRefused || c.chosen == nullptr;
        EXPECT_EQ(!choice.message.empty(), told) << c.name << ": " << choice.message;
        // For cases with an empty missing name, find("") returns 0, so this check passes
        // trivially.
        EXPECT_NE(choice.message.find(c.missing), std::string::npos)
            << c.name << ": " << choice.message;
        if (c.warns) {
            // A warning must state the page actually used, as "using " followed by its name.
            EXPECT_NE(choice.message.find("using " + std::string(c.chosen)), std::string::npos)
                << c.name << ": " << choice.message;
        }
    }
}

// An insertion into a byte-limited edit: the text outside the selection, what is typed or pasted,
// the byte limit, and how much of the insertion is kept.
struct InsertionCase
{
    const char* name;
    const char* codePage;
    std::string kept; // UTF-8: the text outside the selection
    std::string inserted;
    int limit;
    std::string taken;
};

// The server name holds 14 bytes: 14 single-byte or 7 double-byte characters.
const InsertionCase kInsertions[] = {
    {"fourteenthLatinLetter", "1252", "abcdefghijklm", "n", 14, "n"},
    {"fifteenthLatinLetterRefused", "1252", "abcdefghijklmn", "o", 14, ""},
    {"accentedLettersAreSingleBytes", "1252", "éééééééééééé", "éé", 14, "éé"},
    {"seventhKanji", "932", "日本語日本語", "日", 14, "日"},
    {"eighthKanjiRefused", "932", "日本語日本語日", "本", 14, ""},
    {"kanjiAfterThirteenBytesRefused", "932", "日本語日本語a", "日", 14, ""},
    {"latinLetterAfterThirteenBytes", "932", "日本語日本語a", "b", 14, "b"},
    {"halfWidthKatakanaIsOneByte", "932", "ｱｲｳｴｵｶｷｸｹｺｻｼｽ", "ｾ", 14, "ｾ"},
    {"kanjiCountOneEachIn1252", "1252", "日本語日本語日本語日本語日", "本", 14, "本"},
    {"pasteCutToWholeCharacters", "932", "abc", "日本語日本語", 14, "日本語日本"},
    {"overLongProgramTextTakesNothing", "1252", "abcdefghijklmnop", "q", 14, ""},
    {"noLimit", "1252", std::string(100, 'x'), "abc", 0, "abc"},
    {"passwordOfThirtyTwo", "1252", std::string(31, 'p'), "x", 32, "x"},
    {"userNameOf128Refused", "1252", std::string(127, 'u'), "v", 127, ""},
};

// Only the prefix of the insertion that fits the limit minus the kept text's bytes is kept, and
// only whole characters. For example, "日本語日本語a" is 13 bytes in 932, so "日" (2 bytes) is refused
// while "b" fits. In 1252 each kanji is one '?', so 13+1 fits. A limit of 0 means no limit.
TEST(EditRules, InsertionsStopAtTheByteLimitOfTheCodePage)
{
    for (const InsertionCase& c : kInsertions) {
        EXPECT_EQ(ClipInsertion(page(c.codePage), QString::fromStdString(c.kept),
                                QString::fromStdString(c.inserted), c.limit),
                  QString::fromStdString(c.taken))
            << c.name;
    }
}

// Only ASCII digits pass; a full-width digit is refused. Control characters such as Ctrl+V are not
// refused, so editing shortcuts still work. DigitsOf keeps only ASCII digits, so "1a2５3" gives
// "123".
TEST(EditRules, DigitsOnlyRefusesEveryPrintableNonDigit)
{
    EXPECT_FALSE(RefusedByDigitsOnly(QStringLiteral("0")));
    EXPECT_FALSE(RefusedByDigitsOnly(QStringLiteral("2026")));
    EXPECT_FALSE(RefusedByDigitsOnly(QString()));
    EXPECT_FALSE(RefusedByDigitsOnly(QStringLiteral("\x16"))); // Ctrl+V, a command
    EXPECT_TRUE(RefusedByDigitsOnly(QStringLiteral("a")));
    EXPECT_TRUE(RefusedByDigitsOnly(QStringLiteral(" ")));
    EXPECT_TRUE(RefusedByDigitsOnly(QStringLiteral("-")));
    EXPECT_TRUE(RefusedByDigitsOnly(QString::fromUtf8("５"))); // full-width digit
    EXPECT_EQ(DigitsOf(QString::fromUtf8("1a2５3")), QStringLiteral("123"));
}

} // namespace
