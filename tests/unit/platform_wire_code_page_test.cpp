// Texts in the wire code page: conversion, byte counts, and the input rules built on them.
#include "platform/edit_rules.h"
#include "platform/wire_code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

WireCodePage page(const char* name)
{
    return *WireCodePage::Open(name);
}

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

const ConversionCase kConversions[] = {
    {"1252", "Grüße é", "4772FC DF 6520E9"},
    {"1251", "Жук", "C6F3EA"},
    {"932", "日本a", "93FA967B61"},
    {"936", "中文", "D6D0CEC4"},
    {"949", "한국", "C7D1B1B9"},
    {"950", "網路", "BAF4B8F4"},
};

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

TEST(WireCodePage, MissingCharactersGoOutAsQuestionMarks)
{
    EXPECT_EQ(page("1252").Encode(QString::fromUtf8("a日b")), "a?b");
    EXPECT_EQ(page("1251").Encode(QString::fromUtf8("é")), "?");
    EXPECT_EQ(page("932").ByteLength(QString::fromUtf8("Жé")), 3); // Ж is in 932, é is not
}

TEST(WireCodePage, UndecodableBytesShowAsReplacementCharacters)
{
    EXPECT_EQ(page("1252").Decode("A\x81"
                                  "B"),
              QString::fromUtf8("A\uFFFDB"));
    EXPECT_EQ(page("932").Decode("ab\x93"), QString::fromUtf8("ab\uFFFD")); // lead byte cut off
}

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

TEST(WireCodePage, OptionWinsOverEnvironmentOverLanguage)
{
    EXPECT_EQ(ChooseWireCodePage("932", "CP1251", 1252).name(), "CP932");
    EXPECT_EQ(ChooseWireCodePage("", "cp1251", 1252).Encode(QString::fromUtf8("Ж")), "\xC6");
    EXPECT_EQ(ChooseWireCodePage("", "", 949).name(), "CP949");
    EXPECT_EQ(ChooseWireCodePage("no-such-page", "", 936).name(), "CP936");
    EXPECT_EQ(ChooseWireCodePage("UTF-8", "", 1252).ByteLength(QString::fromUtf8("é")), 2);
    EXPECT_FALSE(WireCodePage::Open("no-such-page").has_value());
}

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

TEST(EditRules, InsertionsStopAtTheByteLimitOfTheCodePage)
{
    for (const InsertionCase& c : kInsertions) {
        EXPECT_EQ(ClipInsertion(page(c.codePage), QString::fromStdString(c.kept),
                                QString::fromStdString(c.inserted), c.limit),
                  QString::fromStdString(c.taken))
            << c.name;
    }
}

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
