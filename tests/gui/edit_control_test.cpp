// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Edit fields: digits-only typing in every language's settings dialogs, byte limits in the
// wire code page, texts that go back byte for byte, and taking back the last edit.
#include "language_names.h"
#include "platform/edit_control.h"
#include "platform/user_locale.h"
#include "res/resource_ids.h"
#include "user_actions.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

WireCodePage codePage(const char* name)
{
    // Dereferences Open's result, so callers pass only the code page names used in these tests:
    // 1252, 932 and 1251.
    return *WireCodePage::Open(name);
}

void paste(CEdit* edit, const QString& text)
{
    // Goes through the clipboard and Ctrl+V so the text takes the edit's paste path rather than
    // setText or typing.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

using ClockParam = std::tuple<Language, int>;

class ClockFields : public ::testing::TestWithParam<ClockParam>
{
};

// Typing "1a-2 " keeps only "12" in a digits-only field. The one parameter pair whose fields take
// every character is the Japanese server configuration template.
TEST_P(ClockFields, RefuseTypedLettersButInJapaneseTemplate130)
{
    const auto [language, number] = GetParam();
    const UserLocale locale(language, ChooseWireCodePage("", "", InfoOf(language).codePage));
    CDialog dialog(number);
    dialog.Create();
    ASSERT_TRUE(Activate(dialog));
    const bool takesLetters = language == Language::Japanese && number == IDD_SERVER_CONFIG;
    // Relies on the clock field identifiers from IDC_MONTH to IDC_SECOND being consecutive.
    // IDC_YEAR lies outside this range and is used for the paste below.
    for (int id = IDC_MONTH; id <= IDC_SECOND; ++id) {
        CEdit* edit = dialog.GetEdit(id);
        edit->setFocus();
        TypeText(edit, QStringLiteral("1a-2 "));
        EXPECT_EQ(edit->text(), takesLetters ? QStringLiteral("1a-2 ") : QStringLiteral("12"))
            << id;
        EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    }
    // Pasted text is taken as it is, and the checks on OK read it.
    paste(dialog.GetEdit(IDC_YEAR), QStringLiteral("x9"));
    EXPECT_TRUE(dialog.GetEdit(IDC_YEAR)->text().endsWith(QStringLiteral("x9")));
}

INSTANTIATE_TEST_SUITE_P(, ClockFields,
                         ::testing::Combine(::testing::ValuesIn(EveryLanguage()),
                                            ::testing::Values(IDD_SERVER_CONFIG,
                                                              IDD_GATEWAY_CONFIG)),
                         [](const ::testing::TestParamInfo<ClockParam>& info) {
                             return TestNameOf(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

class ByteLimit : public ::testing::Test
{
protected:
    // The limit of 14 counts bytes in the current wire code page, not characters. Each test
    // creates its locale afterwards in its own body, and that locale is in force while it types.
    void SetUp() override
    {
        m_window.Create();
        ASSERT_TRUE(Activate(m_window));
        m_edit = m_window.GetEdit(IDC_ADMIN_NAME);
        m_edit->LimitText(14);
        m_edit->setFocus();
    }

    CDialog m_window{IDD_LOGIN};
    CEdit* m_edit = nullptr;
};

TEST_F(ByteLimit, FourteenSingleByteCharactersIn1252)
{
    // Every character here is one byte in 1252, so the fourteen letters of Größenänderung fill the
    // limit and the "-ab" after them is refused.
    const UserLocale locale(Language::German, codePage("1252"));
    TypeText(m_edit, QString::fromUtf8("Größenänderung-ab"));
    EXPECT_EQ(m_edit->text(), QString::fromUtf8("Größenänderung"));
    EXPECT_EQ(m_edit->Bytes().size(), 14u);
}

TEST_F(ByteLimit, SevenDoubleByteCharactersIn932)
{
    const UserLocale locale(Language::Japanese, codePage("932"));
    // Each of these nine characters takes two bytes in 932, 18 bytes in all, so seven characters
    // (14 bytes) are kept.
    TypeText(m_edit, QString::fromUtf8("日本語のサーバー名"));
    EXPECT_EQ(m_edit->text(), QString::fromUtf8("日本語のサーバ"));
    m_edit->clear();
    TypeText(m_edit, QString::fromUtf8("a日本語のサーバ"));
    EXPECT_EQ(m_edit->text(), QString::fromUtf8("a日本語のサー")); // 13 bytes: no room for a kanji
    // With 13 bytes used, b fills the last byte and c is refused.
    TypeText(m_edit, QStringLiteral("bc"));
    EXPECT_EQ(m_edit->text(), QString::fromUtf8("a日本語のサーb"));
}

TEST_F(ByteLimit, PasteIsCutToWholeCharactersThatFit)
{
    const UserLocale locale(Language::Japanese, codePage("932"));
    TypeText(m_edit, QStringLiteral("ab"));
    // The nine pasted double-byte characters need 18 bytes, but only 12 remain after ab. Six whole
    // characters are kept and none is split.
    paste(m_edit, QString::fromUtf8("日本語日本語日本語"));
    EXPECT_EQ(m_edit->text(), QString::fromUtf8("ab日本語日本語")); // 2 + 12 bytes
}

TEST_F(ByteLimit, AnOverLongTextFromTheServerCanBeShortenedNotLengthened)
{
    const UserLocale locale(Language::English, codePage("1252"));
    // SetBytes is not held to the limit, so 16 bytes stand in the 14-byte field.
    m_edit->SetBytes("ABCDEFGHIJKLMNOP");
    m_edit->setCursorPosition(16);
    // Typing at the end is refused because the text is already over the limit. Backspace still
    // removes a character, leaving 15.
    TypeText(m_edit, QStringLiteral("Q"));
    EXPECT_EQ(m_edit->text().size(), 16);
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    EXPECT_EQ(m_edit->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
}

struct BytesCase
{
    const char* name;
    const char* codePage;
    std::string bytes;
};

// Each std::string gets an explicit length so every byte is kept exactly. The literal "a\x01" "b"
// is split so that the hex escape does not take the b as one more hex digit.
const BytesCase kUntouched[] = {
    {"undefinedIn1252", "1252", std::string("NAS\x81\x8D", 5)},
    {"cutDoubleByteIn932", "932", std::string("\x93\xFA\x96", 3)},
    {"validShiftJis", "932", std::string("\x93\xFA\x96\x7B", 4)},
    {"embeddedControlBytes", "1251",
     std::string("a\x01"
                 "b",
                 3)},
};

TEST(EditBytes, TextsTheUserDidNotEditGoBackByteForByte)
{
    for (const BytesCase& c : kUntouched) {
        // A fresh locale and dialog for each case, built in that order, so the dialog reads and
        // writes bytes in the case's code page.
        const UserLocale locale(Language::English, codePage(c.codePage));
        CDialog dialog(IDD_SERVER_CONFIG);
        dialog.Create();
        dialog.SetDlgItemText(IDC_SERVER_NAME, c.bytes);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SERVER_NAME), c.bytes) << c.name;
    }
}

TEST(EditBytes, AnEditedTextIsEncodedAndUndoTakesTheEditBack)
{
    const UserLocale locale(Language::English, codePage("1252"));
    CDialog dialog(IDD_SERVER_CONFIG);
    dialog.Create();
    ASSERT_TRUE(Activate(dialog));
    // The edit shows these bytes. Undo must bring back these exact bytes, not a re-encoding of the
    // shown text.
    const std::string received("NAS\x81", 4);
    dialog.SetDlgItemText(IDC_SERVER_NAME, received);
    CEdit* edit = dialog.GetEdit(IDC_SERVER_NAME);
    edit->setFocus();
    edit->selectAll();
    // Typing over the whole selection is a user edit, so the text is encoded from what is shown:
    // "_a".
    TypeText(edit, QStringLiteral("_a"));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_SERVER_NAME), "_a");
    dialog.UndoEdit(IDC_SERVER_NAME);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_SERVER_NAME), received);

    // After undo, the text again holds the received bytes. Typing at the end makes it a user edit,
    // so the whole shown text is encoded, and the byte that 1252 cannot show comes out as a
    // question mark.
    edit->setCursorPosition(4);
    TypeText(edit, QStringLiteral("1"));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_SERVER_NAME), "NAS?1"); // the lost byte cannot come back
    // Nothing to take back after the program set the text.
    dialog.SetDlgItemText(IDC_SERVER_NAME, "fresh");
    dialog.UndoEdit(IDC_SERVER_NAME);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_SERVER_NAME), "fresh");
}

TEST(EditBytes, ReadingIntoABufferKeepsWholeCharacters)
{
    const UserLocale locale(Language::Japanese, codePage("932"));
    CDialog dialog(IDD_LOGIN);
    dialog.Create();
    dialog.SetDlgItemText(IDC_ADMIN_NAME, std::string(200, 'n'));
    // With a size given, at most one byte fewer than the size is returned: 128 gives 127.
    EXPECT_EQ(dialog.GetDlgItemText(IDC_ADMIN_NAME, 128), std::string(127, 'n'));
    dialog.SetDlgItemText(IDC_ADMIN_NAME, "\x93\xFA\x96\x7B"); // two kanji
    // A size of 4 leaves room for 3 bytes. The second two-byte character would need bytes 3 and 4,
    // so only the first is returned.
    EXPECT_EQ(dialog.GetDlgItemText(IDC_ADMIN_NAME, 4), "\x93\xFA");
}

TEST(EditStyles, PasswordFieldsMaskTheirText)
{
    CDialog login(IDD_LOGIN);
    login.Create();
    // Password fields are built masked and their neighbours are not. This is checked in both
    // dialogs that have password fields.
    EXPECT_EQ(login.GetEdit(IDC_ADMIN_PASSWORD)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login.GetEdit(IDC_ADMIN_NAME)->echoMode(), QLineEdit::Normal);
    CDialog gateway(IDD_GATEWAY_CONFIG);
    gateway.Create();
    for (const int id : {IDC_PPPOE_PASSWORD, IDC_PPTP_PASSWORD}) {
        EXPECT_EQ(gateway.GetEdit(id)->echoMode(), QLineEdit::Password) << id;
    }
    EXPECT_EQ(gateway.GetEdit(IDC_PPPOE_USER)->echoMode(), QLineEdit::Normal);
}

} // namespace
