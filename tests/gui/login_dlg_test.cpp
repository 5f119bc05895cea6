// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The administrator login: its defaults on every opening, what OK reads (127 bytes at most,
// no checks), and Cancel.
#include "platform/user_locale.h"
#include "settings_actions.h"
#include "ui/login_dlg.h"

#include <gtest/gtest.h>

namespace {

// One OK run: the code page opened for the test, what to type into each field, whether the name is
// pasted, and the bytes OK must store.
struct LoginCase
{
    const char* name;
    const char* codePage;
    QString typedName; // null: the default stays
    bool pasteName;
    QString typedPassword;
    std::string adminName; // wire bytes that OK reads
    std::string password;
};

// 管 and 理 in Shift-JIS.
const std::string kKanriBytes = "\x8A\xC7\x97\x9D";

// In code page 1252 each n is one byte, so the 200 pasted letters keep only their first 127.
const LoginCase kLogins[] = {
    {"okAtOnce", "1252", QString(), false, "", "Administrator", ""},
    {"twentyCharacterPassword", "1252", QString(), false, "abcdefghij0123456789", "Administrator",
     "abcdefghij0123456789"},
    {"anythingPasses", "1252", " ", false, "_ !?", " ", "_ !?"},
    {"emptyName", "1252", "", false, "pw", "", "pw"},
    {"pastedLongNameCutTo127", "1252", QString(200, QLatin1Char('n')), true, "",
     std::string(127, 'n'), ""},
    // 64 double-byte characters are 128 bytes: the last one does not fit whole.
    {"doubleByteNameCutToWholeCharacters", "932",
     QString::fromUtf8("\xE7\xAE\xA1\xE7\x90\x86").repeated(32), true,
     QString::fromUtf8("\xE7\xAE\xA1"),
     [] {
         // 31 whole pairs are 124 bytes, and the first two bytes of kKanriBytes add one whole
         // character, making 126; another two-byte character would reach 128, past the 127
         // allowed.
         std::string bytes;
         for (int i = 0; i < 31; ++i) {
             bytes += kKanriBytes;
         }
         return bytes + kKanriBytes.substr(0, 2);
     }(),
     kKanriBytes.substr(0, 2)},
};

class LoginInput : public ::testing::TestWithParam<LoginCase>
{
};

TEST_P(LoginInput, OkReadsBothTextsUnchecked)
{
    const LoginCase& c = GetParam();
    // The result of WireCodePage::Open is dereferenced without a check, so each case must name a
    // code page it can open.
    const UserLocale locale(Language::English, *WireCodePage::Open(c.codePage));
    CLoginDlg dialog;
    ScriptedMessageBoxes boxes;
    dialog.SetMessageBoxes(&boxes);
    const int result = RunModal(dialog, [&] {
        // A null typedName keeps the default, which is why okAtOnce reads Administrator; "" is
        // empty but not null, so emptyName clears the field.
        if (!c.typedName.isNull()) {
            Retype(dialog, IDC_ADMIN_NAME, c.typedName, c.pasteName);
        }
        // The click moves the focus into the password box before the keys are typed.
        QTest::mouseClick(dialog.GetEdit(IDC_ADMIN_PASSWORD), Qt::LeftButton);
        TypeText(dialog.GetEdit(IDC_ADMIN_PASSWORD), c.typedPassword);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // OK showed no message box for any of these texts, blank or odd ones included.
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(dialog.adminName, c.adminName);
    EXPECT_EQ(dialog.password, c.password);
}

// The empty prefix leaves test names made of the suite and each case's name.
INSTANTIATE_TEST_SUITE_P(, LoginInput, ::testing::ValuesIn(kLogins),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Login, EveryOpeningStartsFromTheDefaultNameWithTheFocusOnIt)
{
    // A fresh dialog on each pass; both must start the same, with the default name focused and an
    // empty, masked password.
    for (int opening = 0; opening < 2; ++opening) {
        CLoginDlg dialog;
        bool focusOnName = false;
        QString nameShown;
        QString passwordShown;
        bool masked = false;
        const int result = RunModal(dialog, [&] {
            focusOnName = QApplication::focusWidget() == dialog.GetEdit(IDC_ADMIN_NAME);
            nameShown = dialog.GetEdit(IDC_ADMIN_NAME)->text();
            passwordShown = dialog.GetEdit(IDC_ADMIN_PASSWORD)->text();
            masked = dialog.GetEdit(IDC_ADMIN_PASSWORD)->echoMode() == QLineEdit::Password;
            TypeText(dialog.GetEdit(IDC_ADMIN_PASSWORD), QStringLiteral("secret"));
            // Return is pressed while the focus is on the name field, and it still ends the dialog
            // with IDOK.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(focusOnName);
        EXPECT_EQ(nameShown, QStringLiteral("Administrator"));
        EXPECT_TRUE(passwordShown.isEmpty());
        EXPECT_TRUE(masked);
        EXPECT_EQ(dialog.password, "secret");
    }
}

TEST(Login, CancelAndEscapeReadNothing)
{
    // Both ways of leaving end with IDCANCEL and leave adminName and password empty, even after a
    // name was typed.
    for (const bool byEscape : {false, true}) {
        CLoginDlg dialog;
        const int result = RunModal(dialog, [&] {
            Retype(dialog, IDC_ADMIN_NAME, QStringLiteral("root"));
            if (byEscape) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                Click(dialog, IDCANCEL);
            }
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(dialog.adminName.empty());
        EXPECT_TRUE(dialog.password.empty());
    }
}

} // namespace
