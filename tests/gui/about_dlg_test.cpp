// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box, and the pictures it and the main window show.
#include "language_names.h"
#include "platform/resource_images.h"
#include "platform/user_locale.h"
#include "res/resource_ids.h"
#include "ui/about_dlg.h"
#include "user_actions.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The first box is read while it is open and then ended with Return, which must give IDOK. It
// counts as having its icon when any label holds a 32 by 32 picture. A second box then shows that
// Escape ends it with IDCANCEL.
TEST(AboutBox, ShowsIconVersionAndNoticeAndEndsWithEnterOrEscape)
{
    CAboutDlg about;
    QStringList texts;
    bool hasIcon = false;
    // RunModal runs the lambda while the box is modal and returns the code the box ended with, so
    // the labels are read inside it, before the box closes.
    const int byEnter = RunModal(about, [&] {
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            hasIcon = hasIcon || label->pixmap().size() == QSize(32, 32);
            texts << label->text();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(byEnter, IDOK);
    EXPECT_TRUE(hasIcon);
    EXPECT_TRUE(texts.contains(QStringLiteral("Kestrel Version 2.0")));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Kestrel"));
    EXPECT_EQ(texts.filter(QStringLiteral("Copyright")).size(), 1);

    CAboutDlg again;
    EXPECT_EQ(RunModal(again, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }),
              IDCANCEL);
}

// The licence goes by its SPDX name, which no translation may change or drop.
class AboutBoxLicence : public testing::TestWithParam<Language>
{
};

// The locale is built before the dialog, so the dialog is made while that language is in force.
TEST_P(AboutBoxLicence, NamesGplThreeOrLater)
{
    const LanguageInfo& info = InfoOf(GetParam());
    const UserLocale locale(info.language, ChooseWireCodePage("", "", info.codePage));
    CAboutDlg about;
    QStringList texts;
    RunModal(about, [&] {
        for (const QLabel* label : about.findChildren<QLabel*>())
            texts << label->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    // On failure every label text is printed, joined by '|', so the wrong or missing text can be
    // seen.
    EXPECT_TRUE(texts.contains(QStringLiteral("GPL-3.0-or-later")))
        << texts.join(u'|').toStdString();
}

// Each instance is named by TestNameOf for its language rather than by an index.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, AboutBoxLicence, testing::ValuesIn(EveryLanguage()),
                         [](const auto& info) { return TestNameOf(info.param); });

// The banner has one size by default and under German, and another under Japanese. The last load
// shows that an id with no picture gives a null bitmap rather than failing.
TEST(Pictures, BannerByLanguageAndIcon)
{
    EXPECT_EQ(LoadBitmap(IDB_BANNER).size(), QSize(453, 74));
    {
        // Each locale lives only inside its braces, so every banner is loaded under the locale in
        // force at that moment.
        const UserLocale japanese(Language::Japanese, ChooseWireCodePage("", "", 932));
        EXPECT_EQ(LoadBitmap(IDB_BANNER).size(), QSize(380, 73));
    }
    {
        const UserLocale german(Language::German, ChooseWireCodePage("", "", 1252));
        EXPECT_EQ(LoadBitmap(IDB_BANNER).size(), QSize(453, 74));
    }
    EXPECT_EQ(LoadBitmap(IDR_MAINFRAME).size(), QSize(32, 32));
    EXPECT_FALSE(LoadIcon(IDR_MAINFRAME).isNull());
    EXPECT_TRUE(LoadBitmap(999).isNull());
}

} // namespace
