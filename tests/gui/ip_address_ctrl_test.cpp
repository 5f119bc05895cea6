// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four-field address control: typing, moving between fields, blank as 0, and disabled.
#include "platform/ip_address_ctrl.h"
#include "user_actions.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh window with one address control in it; SetUp stops the test if Activate
// fails, because type() and the key clicks send each key to QApplication::focusWidget().
class AddressControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.resize(200, 40);
        // Parented to m_window, so Qt deletes it with the window and the fixture never deletes it
        // itself.
        m_control = new CIPAddressCtrl(&m_window);
        m_control->setGeometry(10, 10, 160, 24);
        ASSERT_TRUE(Activate(m_window));
        m_control->setFocus();
    }

    // Each key goes where the focus is at that moment, as a keyboard's would.
    static void type(const QString& keys)
    {
        for (const QChar c : keys) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
    }

    // Joins the four field texts with dots, so empty fields show as nothing between dots: a first
    // field of 10 and three empty ones give "10...".
    QString shown() const
    {
        QStringList fields;
        for (int i = 0; i < 4; ++i) {
            fields << m_control->field(i)->text();
        }
        return fields.join(QLatin1Char('.'));
    }

    QWidget m_window;
    CIPAddressCtrl* m_control = nullptr;
};

// One typing run: the keys typed from the first field, the dotted text expected afterwards, and
// what GetAddress must return, with the first field as the top byte.
struct TypingCase
{
    const char* name;
    const char* keys;
    const char* shown;
    std::uint32_t address;
};

// In "aboveTwoFiftyFiveIsCapped" the 300 becomes 255, the 0xFF top byte; in "lettersAreRefused" a
// and b are dropped, so 1, 0, dot, 2 leaves 10 and 2 in the first two fields.
const TypingCase kTyping[] = {
    {"dotsMoveOn", "192.168.1.20", "192.168.1.20", 0xC0A80114},
    {"thirdDigitMovesOn", "19216810", "192.168.10.", 0xC0A80A00},
    {"aboveTwoFiftyFiveIsCapped", "300.1.1.1", "255.1.1.1", 0xFF010101},
    {"dotInAnEmptyFieldStays", "..10.0.0.1", "10.0.0.1", 0x0A000001},
    {"lettersAreRefused", "1a0.b2", "10.2..", 0x0A020000},
    {"leadingZerosGo", "010.001", "10.1..", 0x0A010000},
    {"spaceMovesOnLikeADot", "10 9", "10.9..", 0x0A090000},
};

TEST_F(AddressControl, TypingFillsTheFields)
{
    for (const TypingCase& c : kTyping) {
        // All cases share one control in this single test, so each starts from a cleared control
        // with its first field focused.
        m_control->ClearAddress();
        m_control->field(0)->setFocus();
        type(QString::fromLatin1(c.keys));
        m_control->field(0)->setFocus(); // leaving a field tidies its number
        EXPECT_EQ(shown(), QString::fromLatin1(c.shown)) << c.name;
        EXPECT_EQ(m_control->GetAddress(), c.address) << c.name;
    }
}

// "10.20" leaves focus in the second field: two backspaces empty it, the third steps back into the
// first field, and the fourth deletes its 0, leaving 1.
TEST_F(AddressControl, BackspaceAndArrowsCrossFieldBorders)
{
    type(QStringLiteral("10.20"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); // into the first field
    EXPECT_EQ(QApplication::focusWidget(), m_control->field(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(shown(), QStringLiteral("1..."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), m_control->field(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), m_control->field(0));
}

// Only IsBlank tells a blank control from one set to 0, since GetAddress reads 0 for both.
TEST_F(AddressControl, BlankAndZeroBothReadAsZero)
{
    EXPECT_TRUE(m_control->IsBlank());
    EXPECT_EQ(m_control->GetAddress(), 0u);
    m_control->SetAddress(0);
    EXPECT_FALSE(m_control->IsBlank());
    EXPECT_EQ(shown(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(m_control->GetAddress(), 0u);
    m_control->SetAddress(0xFFFFFF00);
    EXPECT_EQ(shown(), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(m_control->GetAddress(), 0xFFFFFF00u);
}

// Disabling the control disables each of its four fields, yet the text shown and the address read
// stay as set.
TEST_F(AddressControl, ADisabledControlStillShowsItsAddress)
{
    m_control->SetAddress(0xC0A80001);
    m_control->setEnabled(false);
    EXPECT_EQ(shown(), QStringLiteral("192.168.0.1"));
    EXPECT_EQ(m_control->GetAddress(), 0xC0A80001u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(m_control->field(i)->isEnabled());
    }
}

} // namespace
