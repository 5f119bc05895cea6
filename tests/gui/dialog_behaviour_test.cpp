// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal dialog: how it ends, radio sets, the data exchange with its byte limits, and
// message boxes.
#include "platform/data_exchange.h"
#include "platform/edit_control.h"
#include "platform/user_locale.h"
#include "res/resource_ids.h"
#include "support/scripted_message_boxes.h"
#include "user_actions.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The login template with two exchanged texts, the name limited to 14 bytes.
class LoginLike : public CDialog
{
public:
    // With no owner given, the dialog has none of its own; the nested case in IsModalToItsOwner
    // relies on this.
    explicit LoginLike(QWidget* owner = nullptr) : CDialog(IDD_LOGIN, owner) {}

    // Copied into its control when the dialog opens and copied back from it on OK.
    std::string name;
    std::string password;

    using CDialog::BindClicked;

protected:
    // The limits are in bytes, and the 14 on the name is what stops OK when the name is 16 bytes
    // long.
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Text(exchange, IDC_ADMIN_NAME, name, 14);
        DDX_Text(exchange, IDC_ADMIN_PASSWORD, password, 32);
    }
};

QWidget* focused()
{
    return QApplication::focusWidget();
}

// One way to end the dialog, run while it is modal, and the code RunModal must then return.
struct EndCase
{
    const char* name;
    std::function<void(LoginLike&)> act;
    int result;
};

// Return in an edit, and keypad Enter too, press the default button OK. Return with the focus on
// Cancel presses Cancel instead. Closing the window counts as cancelling.
const EndCase kEnds[] = {
    {"enterInAnEditPressesTheDefaultButton",
     [](LoginLike&) { QTest::keyClick(focused(), Qt::Key_Return); }, IDOK},
    {"keypadEnterToo",
     [](LoginLike&) { QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier); }, IDOK},
    {"enterOnCancelPressesCancel",
     [](LoginLike& d) {
         d.GetDlgItem(IDCANCEL)->setFocus();
         QTest::keyClick(focused(), Qt::Key_Return);
     },
     IDCANCEL},
    {"escapeCancels", [](LoginLike&) { QTest::keyClick(focused(), Qt::Key_Escape); }, IDCANCEL},
    {"closeBoxCancels", [](LoginLike& d) { d.close(); }, IDCANCEL},
    {"okButton", [](LoginLike& d) { QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton); }, IDOK},
    {"cancelButton",
     [](LoginLike& d) { QTest::mouseClick(d.GetDlgItem(IDCANCEL), Qt::LeftButton); }, IDCANCEL},
};

// Each case ends its own dialog, so every case gets a new one.
TEST(ModalDialog, EndsByKeysButtonsAndCloseBox)
{
    for (const EndCase& c : kEnds) {
        LoginLike dialog;
        EXPECT_EQ(RunModal(dialog, [&] { c.act(dialog); }), c.result) << c.name;
    }
}

// The focus is read inside the modal run, while the dialog is still shown. Equal minimum and
// maximum sizes mean the window cannot be resized, yet it must still have a close button.
TEST(ModalDialog, OpensWithTheFocusOnTheFirstTabStopAndAFixedSize)
{
    LoginLike dialog;
    QWidget* focus = nullptr;
    RunModal(dialog, [&] {
        focus = focused();
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(focus, dialog.GetDlgItem(IDC_ADMIN_NAME));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// The owner is shown and activated first, so the check is about blocking a real window.
TEST(ModalDialog, IsModalToItsOwner)
{
    LoginLike owner;
    owner.Create();
    ASSERT_TRUE(Activate(owner));
    LoginLike dialog(&owner);
    bool ownerBlocked = false;
    RunModal(dialog, [&] {
        // Checked while the dialog runs: it must be the active modal widget and have the owner as
        // its parent.
        ownerBlocked =
            QApplication::activeModalWidget() == &dialog && dialog.parentWidget() == &owner;
        dialog.EndDialog(IDOK);
    });
    EXPECT_TRUE(ownerBlocked);
    // Without an owner of its own, the active modal window owns it.
    LoginLike nested;
    QWidget* nestedOwner = nullptr;
    RunModal(dialog, [&] {
        RunModal(nested, [&] {
            nestedOwner = nested.parentWidget();
            nested.EndDialog(IDOK);
        });
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(nestedOwner, &dialog);
}

// Only the name is retyped. The password still holds "secret" after OK, so the exchange returns
// the values of controls the user left alone.
TEST(DataExchange, MembersGoIntoTheControlsAndBack)
{
    LoginLike dialog;
    dialog.name = "Administrator";
    dialog.password = "secret";
    std::string nameOnOk;
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetEdit(IDC_ADMIN_NAME)->text(), QStringLiteral("Administrator"));
        // limitText reports the 14 given in DoDataExchange, so typing cannot go past it.
        EXPECT_EQ(dialog.GetEdit(IDC_ADMIN_NAME)->limitText(), 14);
        // Selecting everything first makes the typed "root" replace the old name instead of adding
        // to it.
        dialog.GetEdit(IDC_ADMIN_NAME)->selectAll();
        TypeText(dialog.GetEdit(IDC_ADMIN_NAME), QStringLiteral("root"));
        QTest::keyClick(focused(), Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.name, "root");
    EXPECT_EQ(dialog.password, "secret");
}

// The name is set in code to 16 bytes, past what typing allows, so only the check on OK can catch
// it. The first OK shows the box, keeps the dialog open, and focuses the name with all 16
// characters selected. Two backspaces leave 14, and the second OK closes the dialog, so exactly
// one box is recorded.
TEST(DataExchange, AnOverLongTextFromElsewhereStopsOkWithMessage61716)
{
    ScriptedMessageBoxes boxes;
    LoginLike dialog;
    dialog.SetMessageBoxes(&boxes);
    dialog.name = "ABCDEFGHIJKLMNOP"; // 16 bytes, as a server may send
    bool stayedOpen = false;
    bool selected = false;
    const int result = RunModal(dialog, [&] {
        QTest::mouseClick(dialog.GetDlgItem(IDOK), Qt::LeftButton);
        stayedOpen = dialog.isVisible();
        selected = focused() == dialog.GetDlgItem(IDC_ADMIN_NAME) &&
                   dialog.GetEdit(IDC_ADMIN_NAME)->selectedText().size() == 16;
        // With the cursor at the end, the two backspaces remove "OP" and leave "ABCDEFGHIJKLMN".
        dialog.GetEdit(IDC_ADMIN_NAME)->setCursorPosition(16);
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QTest::mouseClick(dialog.GetDlgItem(IDOK), Qt::LeftButton);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(selected);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Please enter no more than 14 characters."));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.name, "ABCDEFGHIJKLMN");
}

// What a message box answered, or -1 before it has.
struct Answer
{
    // -1 means no answer has arrived yet. The callback from hear writes into this object, so the
    // Answer must live longer than the box it listens to.
    int id = -1;
    MessageBoxes::Answered hear()
    {
        return [this](int answer) { id = answer; };
    }
};

// The one scripted IDYES goes to the first box. The Ok box then answers IDOK, and the Yes/No box,
// with no answers left, answers IDNO. The owned dialog never set the hook, yet its boxes are
// recorded with it as owner, so the hook reaches dialogs through their owner.
TEST(MessageBoxHook, AnswersAndRecordsEveryBoxInOrderAlsoForOwnedDialogs)
{
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    LoginLike owner;
    owner.SetMessageBoxes(&boxes);
    owner.Create();
    Answer restart, disconnected, again;
    owner.MessageBox(QStringLiteral("Restart?"), QStringLiteral("Warning"), MessageButtons::YesNo,
                     restart.hear());
    LoginLike owned(&owner);
    owned.Create();
    owned.MessageBox(QStringLiteral("Server disconnected"), QStringLiteral("Warning"),
                     MessageButtons::Ok, disconnected.hear());
    owned.MessageBox(QStringLiteral("Again?"), QStringLiteral("Error"), MessageButtons::YesNo,
                     again.hear());
    EXPECT_EQ(restart.id, IDYES);
    EXPECT_EQ(disconnected.id, IDOK);
    EXPECT_EQ(again.id, IDNO); // no answers left
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Restart?"));
    EXPECT_EQ(boxes.shown()[0].owner, &owner);
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("Server disconnected"));
    EXPECT_EQ(boxes.shown()[1].caption, QStringLiteral("Warning"));
    EXPECT_EQ(boxes.shown()[1].owner, &owned);
    EXPECT_EQ(boxes.shown()[2].caption, QStringLiteral("Error"));
}

// The platform's box opens without a loop of its own and answers once the user has chosen: by
// button, or Escape for the safe answer. Gone with its owner, it answers nothing.
TEST(MessageBoxHook, ThePlatformBoxOpensWithoutALoopAndAnswersWhenClosed)
{
    struct Case
    {
        const char* name;
        MessageButtons buttons;
        std::function<void(QMessageBox&)> close;
        int expected;
    };
    // Escape on a Yes/No box must give IDNO, the same as clicking No.
    const Case cases[] = {
        {"No clicked", MessageButtons::YesNo,
         [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, IDNO},
        {"Yes clicked", MessageButtons::YesNo,
         [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, IDYES},
        {"Escape on Yes/No", MessageButtons::YesNo,
         [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, IDNO},
        {"OK clicked", MessageButtons::Ok,
         [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginLike owner;
        owner.Create();
        ASSERT_TRUE(Activate(owner));
        Answer answer;
        // An unchanged RunningLoops count shows that MessageBox returned without starting an event
        // loop of its own, and the answer stays -1 until the box is closed.
        const int loopsBefore = CDialog::RunningLoops();
        owner.MessageBox(QStringLiteral("Restart the server now?"), QStringLiteral("Warning"),
                         c.buttons, answer.hear());
        EXPECT_EQ(CDialog::RunningLoops(), loopsBefore);
        EXPECT_EQ(answer.id, -1) << "answered before the user chose";
        // The box appears later, after MessageBox has returned, so the test waits until it is the
        // active modal widget.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Restart the server now?"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Warning"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        // Window-modal, so the box blocks only its owner's window.
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        c.close(*box);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.id != -1; }));
        EXPECT_EQ(answer.id, c.expected);
    }
    // The Answer lives outside the braces, and the owner is destroyed with its box still open; the
    // answer must stay -1 after that.
    Answer unanswered;
    {
        LoginLike owner;
        owner.Create();
        owner.MessageBox(QStringLiteral("Server disconnected"), QStringLiteral("Warning"),
                         MessageButtons::Ok, unanswered.hear());
    }
    // Processing pending events gives any late answer the chance to arrive, so a -1 afterwards
    // means none was sent.
    QCoreApplication::processEvents();
    EXPECT_EQ(unanswered.id, -1);
}

class GatewayDialog : public CDialog
{
public:
    GatewayDialog() : CDialog(IDD_GATEWAY_CONFIG) {}
    using CDialog::BindClicked;
};

// Each of the four WAN radios is clicked in turn, and after each click only that one is checked.
// Each clicked handler runs once, in click order. DHCP is clicked last, so the check-box step
// below expects DHCP to still be checked.
TEST(RadioButtons, CheckingOneOfTheFourWanChoicesUnchecksTheOthers)
{
    GatewayDialog dialog;
    dialog.Create();
    ASSERT_TRUE(Activate(dialog));
    std::vector<int> clicked;
    for (const int id : {IDC_DHCP, IDC_FIXED_IP, IDC_PPPOE, IDC_PPTP}) {
        dialog.BindClicked(id, [&clicked, id] { clicked.push_back(id); });
    }
    const int order[] = {IDC_FIXED_IP, IDC_PPPOE, IDC_PPTP, IDC_DHCP};
    for (const int id : order) {
        QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
        for (const int other : order) {
            EXPECT_EQ(dialog.IsDlgButtonChecked(other), other == id) << id << " " << other;
        }
    }
    EXPECT_EQ(clicked, std::vector<int>(std::begin(order), std::end(order)));
    // The check box is no radio: ticking it leaves the WAN choice alone.
    QTest::mouseClick(dialog.GetDlgItem(IDC_DHCP_SERVER), Qt::LeftButton);
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_DHCP_SERVER));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_DHCP));
}

// Checking and unchecking from code does not run the clicked handler, so code that sets the radios
// from stored data cannot trigger click logic. Disabling a control is shown in IsDlgItemEnabled
// right away.
TEST(RadioButtons, TheProgramChecksAndUnchecksWithoutClicks)
{
    GatewayDialog dialog;
    dialog.Create();
    bool clicked = false;
    dialog.BindClicked(IDC_PPPOE, [&] { clicked = true; });
    dialog.CheckDlgButton(IDC_PPPOE, true);
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_PPPOE));
    dialog.CheckDlgButton(IDC_PPPOE, false);
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_PPPOE));
    EXPECT_FALSE(clicked);
    dialog.EnableDlgItem(IDC_PPTP_USER, false);
    EXPECT_FALSE(dialog.IsDlgItemEnabled(IDC_PPTP_USER));
}

} // namespace
