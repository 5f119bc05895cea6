// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Names that assistive technology reads for the controls of a template, and static-text
// mnemonics that move the focus to the field they name.
#include "platform/ip_address_ctrl.h"
#include "platform/user_locale.h"
#include "res/resource_ids.h"
#include "user_actions.h"

#include <QAccessible>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// One expected accessible name: the dialog template, the control's id in it, and the name as UTF-8
// text.
struct NameCase
{
    Language language;
    int number;
    int id;
    const char* name; // UTF-8
};

// Edit fields take the text of the label that names them, while buttons and check boxes take their
// own text. The Japanese case keeps the label's "(N)" as part of the name, and the German case
// shows that the name follows the language.
const NameCase kNames[] = {
    {Language::English, IDD_LOGIN, IDC_ADMIN_NAME, "Administrator Name"},
    {Language::English, IDD_LOGIN, IDC_ADMIN_PASSWORD, "Administrator Password"},
    {Language::English, IDD_LOGIN, IDOK, "OK"},
    {Language::English, IDD_SERVER_CONFIG, IDC_DAY, "Date (mm/dd/yyyy)"},
    {Language::English, IDD_SERVER_CONFIG, IDC_SUBNET_MASK, "Subnet Mask"},
    {Language::English, IDD_SERVER_CONFIG, IDC_DHCP, "Obtain the IP address automatically (DHCP)"},
    {Language::English, IDD_GATEWAY_CONFIG, IDC_PPPOE_PASSWORD, "Password"},
    {Language::English, IDD_GATEWAY_CONFIG, IDC_PPTP_SERVER, "Server IP Address"},
    {Language::English, IDD_GATEWAY_CONFIG, IDC_DHCP_SERVER, "Enable DHCP Server"},
    {Language::German, IDD_LOGIN, IDC_ADMIN_PASSWORD, "Administratorkennwort"},
    {Language::Japanese, IDD_SERVER_CONFIG, IDC_SERVER_NAME, "名前(N)"},
};

// A fresh dialog is built for each case under that case's own locale, so one language's names
// cannot leak into the next case.
TEST(AccessibleNames, FieldsAreNamedByTheirLabelsAndOtherControlsByTheirText)
{
    for (const NameCase& c : kNames) {
        const UserLocale locale(c.language, ChooseWireCodePage("", "", 1252));
        CDialog dialog(c.number);
        dialog.Create();
        // queryAccessibleInterface can give null for a widget it cannot describe; the assertion
        // stops the test there rather than reading through a null pointer.
        QAccessibleInterface* control =
            QAccessible::queryAccessibleInterface(dialog.GetDlgItem(c.id));
        ASSERT_NE(control, nullptr);
        // The template and id streamed after the check say which case failed.
        EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(c.name))
            << c.number << "/" << c.id;
    }
}

// The address control is named after its label, and each of its four parts gets that name followed
// by its position counted from 1, so field(3) ends in 4.
TEST(AccessibleNames, EachAddressFieldIsNamedToo)
{
    CDialog dialog(IDD_GATEWAY_CONFIG);
    dialog.Create();
    const CIPAddressCtrl* address = dialog.GetAddressCtrl(IDC_LAN_IP);
    EXPECT_EQ(address->accessibleName(), QStringLiteral("Fixed IP Address"));
    EXPECT_EQ(address->field(3)->accessibleName(), QStringLiteral("Fixed IP Address 4"));
}

// One mnemonic: the template, the key pressed together with Alt, and the control that must end up
// with the focus.
struct MnemonicCase
{
    int number;
    Qt::Key key;
    int focused;
};

// The same key can lead to different fields in different templates; Alt+D and Alt+T land on the
// first field of a group, IDC_MONTH and IDC_HOUR.
const MnemonicCase kMnemonics[] = {
    {IDD_LOGIN, Qt::Key_P, IDC_ADMIN_PASSWORD},       {IDD_LOGIN, Qt::Key_N, IDC_ADMIN_NAME},
    {IDD_SERVER_CONFIG, Qt::Key_D, IDC_MONTH},        {IDD_SERVER_CONFIG, Qt::Key_T, IDC_HOUR},
    {IDD_GATEWAY_CONFIG, Qt::Key_N, IDC_SERVER_NAME},
};

// Focus is first put on Cancel, so a focus that ends on the field comes from the mnemonic and not
// from where the dialog started.
TEST(Mnemonics, AStaticTextsMnemonicFocusesItsField)
{
    for (const MnemonicCase& c : kMnemonics) {
        CDialog dialog(c.number);
        dialog.Create();
        // Key clicks reach only the active window, so the test stops if the dialog cannot be
        // activated.
        ASSERT_TRUE(Activate(dialog));
        dialog.GetDlgItem(IDCANCEL)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(c.focused))
            << c.number << " Alt+" << QKeySequence(c.key).toString().toStdString();
    }
}

// DHCP is checked first, so choosing PPPoE by its mnemonic must also clear DHCP. qWaitFor polls
// for up to 2000 ms, because the check may land after the key event has returned.
TEST(Mnemonics, ARadioButtonsMnemonicChoosesIt)
{
    CDialog dialog(IDD_GATEWAY_CONFIG);
    dialog.Create();
    ASSERT_TRUE(Activate(dialog));
    dialog.CheckDlgButton(IDC_DHCP, true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier); // "Use PPPo&E"
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.IsDlgButtonChecked(IDC_PPPOE); }, 2000));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_DHCP));
}

} // namespace
