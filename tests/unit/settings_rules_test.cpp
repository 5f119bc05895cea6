// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Server-name rule and clock field reading, without a window.
#include "core/clock_fields.h"
#include "core/server_name.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct NameCase
{
    const char* name;
    std::string bytes;
    int codePage;
    bool valid;
};

// Test names say which case, not its bytes.
void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

// The expected values show the rule. A name needs at least one letter, and digits alone are not
// enough. Characters such as space, low line and tilde are refused. A 1252 byte outside ASCII is
// no letter, so é1 fails, while été passes on its t.
const NameCase kNames[] = {
    {"letterThenDigit", "a1", 1252, true},
    {"digitThenLetter", "1a", 1252, true},
    {"twoLetters", "ab", 1252, true},
    {"hyphen", "Server-01", 1252, true},
    {"fullStop", "x.y", 1252, true},
    {"apostrophe", "o'k", 1252, true},
    {"lowLineFirst", "_a", 1252, false},
    {"lowLineInside", "a_b", 1252, false},
    {"space", "a b", 1252, false},
    {"digitsOnly", "1234", 1252, false},
    {"accentedLetterIsNoLetter",
     "\xE9"
     "1",
     1252, false},
    {"accentedWithLatin", "\xE9t\xE9", 1252, true},
    {"empty", "", 1252, false},
    {"tilde", "a~", 1252, false},
    // Shift-JIS: 0x82 0x60 is a full-width A, 0x83 0x5C a katakana whose second byte is '\'.
    {"doubleByteSecondByteLetterIsNotALetter", "\x82\x60\x82\x61", 932, false},
    {"doubleByteSecondByteBackslashIsAllowed",
     "\x83\x5C"
     "a",
     932, true},
    {"doubleByteSecondByteAtSignIsAllowed",
     "\x81\x40"
     "b",
     932, true},
    {"sameBytesInWesternCodePageAreForbidden",
     "\x83\x5C"
     "a",
     1252, false},
    {"doubleByteAndLatinLetter",
     "\x93\xFA"
     "NAS",
     932, true},
    {"gbkSecondByteLetter", "\xB0\x41", 936, false},
    // More Shift-JIS: katakana A and I end in 'A' and 'B'; 0x955C ends in '\\', 0x835F in
    // '_', 0x817C in '|', 0x8E40 in '@'.
    {"katakanaWithLetterSecondBytesOnly", "\x83\x41\x83\x42", 932, false},
    {"fullWidthLettersAreNoLetters", "\x82\x60\x82\x81", 932, false},
    {"kanjiEndingInBackslashWithLetter",
     "\x95\x5C"
     "NAS",
     932, true},
    {"kanaEndingInLowLineWithLetter", "x\x83\x5F", 932, true},
    {"signEndingInVerticalLineWithLetter",
     "\x81\x7C"
     "a",
     932, true},
    {"kanjiEndingInAtSignAmongLetters",
     "ab\x8E\x40"
     "cd",
     932, true},
    {"forbiddenAfterADoubleByteCharacterStillCounts",
     "\x95\x5C"
     "a_",
     932, false},
    // Half-width katakana are single bytes: the backslash after one is a character of its own.
    {"halfWidthKanaIsNoLeadByte",
     "\xB1\x5C"
     "a",
     932, false},
    {"halfWidthKanaWithLetter",
     "\xB1"
     "a",
     932, true},
    {"leadByteCutAtTheEnd", "ab\x82", 932, true},
};

class ServerName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(ServerName, AppliesTheRule)
{
    // The code page is passed through, so the same bytes can be valid in 932 and refused in 1252.
    EXPECT_EQ(IsValidServerName(GetParam().bytes, GetParam().codePage), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Rules, ServerName, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServerName, EveryForbiddenCharacterRefused)
{
    // Each character is appended to "ab", so the letter requirement is already met and only the
    // appended character decides the result.
    const std::string forbidden = " !\"#$%&()*+,/:;<=>?@[\\]^_{|}~";
    for (char c : forbidden)
        EXPECT_FALSE(IsValidServerName(std::string("ab") + c, 1252)) << int(c);
    // Hyphen, full stop, apostrophe, digits and backquote are all accepted.
    for (char c : std::string("-.'0123456789`"))
        EXPECT_TRUE(IsValidServerName(std::string("ab") + c, 1252)) << c;
}

// Leading spaces and one sign are skipped, and digits are read until the first non-digit. Text
// with no leading digits gives 0. The eleven-digit case comes back as 2147483648, not as the full
// number.
TEST(ClockFields, ReadsLikeTheCLibrary)
{
    struct Case
    {
        const char* text;
        long long value;
    } cases[] = {{"", 0},
                 {"5", 5},
                 {"05", 5},
                 {"  12", 12},
                 {"-3", -3},
                 {"+7", 7},
                 {"12ab", 12},
                 {"ab12", 0},
                 {" - 3", 0},
                 {"0000", 0},
                 {"99999999999", 2147483648LL}};
    for (const Case& c : cases)
        EXPECT_EQ(ReadClockNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ClockFields, Normalises)
{
    // Years are zero-padded to four digits and the other clock fields to two. Values already at
    // full width come back unchanged.
    EXPECT_EQ(FormatYear(0), "0000");
    EXPECT_EQ(FormatYear(3), "0003");
    EXPECT_EQ(FormatYear(2003), "2003");
    EXPECT_EQ(FormatTwoDigits(7), "07");
    EXPECT_EQ(FormatTwoDigits(0), "00");
    EXPECT_EQ(FormatTwoDigits(31), "31");
}

} // namespace
