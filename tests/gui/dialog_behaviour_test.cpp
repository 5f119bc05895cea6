// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal dialog: how it ends, what it keeps delivering while it runs, radio sets, the data
// exchange with its byte limits, message boxes and timers.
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
    explicit LoginLike(QWidget* owner = nullptr) : CDialog(IDD_LOGIN, owner) {}

    std::string name;
    std::string password;
    std::vector<int> timers;

    using CDialog::BindClicked;

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Text(exchange, IDC_ADMIN_NAME, name, 14);
        DDX_Text(exchange, IDC_ADMIN_PASSWORD, password, 32);
    }
    void OnTimer(int id) override { timers.push_back(id); }
};

QWidget* focused()
{
    return QApplication::focusWidget();
}

struct EndCase
{
    const char* name;
    std::function<void(LoginLike&)> act;
    int result;
};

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

TEST(ModalDialog, EndsByKeysButtonsAndCloseBox)
{
    for (const EndCase& c : kEnds) {
        LoginLike dialog;
        EXPECT_EQ(RunModal(dialog, [&] { c.act(dialog); }), c.result) << c.name;
    }
}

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

TEST(ModalDialog, IsModalToItsOwner)
{
    LoginLike owner;
    owner.Create();
    ASSERT_TRUE(Activate(owner));
    LoginLike dialog(&owner);
    bool ownerBlocked = false;
    RunModal(dialog, [&] {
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

// A receiver of posted records, like the main window receiving datagrams.
class Receiver : public QObject
{
public:
    int received = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Type(2000)) {
            ++received;
            return true;
        }
        return QObject::event(event);
    }
};

TEST(ModalDialog, NestedLoopsKeepDeliveringPostedEventsAndTimers)
{
    Receiver mainWindow;
    LoginLike outer;
    LoginLike inner;
    bool bothArrived = false;
    RunModal(outer, [&] {
        outer.SetTimer(101, 20);
        RunModal(inner, [&] {
            QCoreApplication::postEvent(&mainWindow, new QEvent(QEvent::Type(2000)));
            bothArrived = QTest::qWaitFor(
                [&] { return mainWindow.received == 1 && outer.timers.size() >= 2; }, 5000);
            inner.EndDialog(IDOK);
        });
        outer.KillTimer(101);
        outer.EndDialog(IDOK);
    });
    EXPECT_TRUE(bothArrived);
    EXPECT_EQ(outer.timers.front(), 101);
}

TEST(Timers, RestartKillAndFireAgain)
{
    LoginLike dialog;
    dialog.Create();
    dialog.SetTimer(100, 60000);
    dialog.SetTimer(100, 10); // starts anew with the new interval
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.timers.size() >= 3; }, 5000));
    dialog.KillTimer(100);
    const std::size_t fired = dialog.timers.size();
    dialog.SetTimer(101, 10);
    dialog.KillTimer(101);
    QTest::qWait(100);
    EXPECT_EQ(dialog.timers.size(), fired);
    EXPECT_EQ(std::count(dialog.timers.begin(), dialog.timers.end(), 101), 0);
}

TEST(DataExchange, MembersGoIntoTheControlsAndBack)
{
    LoginLike dialog;
    dialog.name = "Administrator";
    dialog.password = "secret";
    std::string nameOnOk;
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetEdit(IDC_ADMIN_NAME)->text(), QStringLiteral("Administrator"));
        EXPECT_EQ(dialog.GetEdit(IDC_ADMIN_NAME)->limitText(), 14);
        dialog.GetEdit(IDC_ADMIN_NAME)->selectAll();
        TypeText(dialog.GetEdit(IDC_ADMIN_NAME), QStringLiteral("root"));
        QTest::keyClick(focused(), Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.name, "root");
    EXPECT_EQ(dialog.password, "secret");
}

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

TEST(MessageBoxHook, AnswersAndRecordsEveryBoxInOrderAlsoForOwnedDialogs)
{
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    LoginLike owner;
    owner.SetMessageBoxes(&boxes);
    owner.Create();
    EXPECT_EQ(owner.MessageBox(QStringLiteral("Restart?"), QStringLiteral("Warning"),
                               MessageButtons::YesNo),
              IDYES);
    LoginLike owned(&owner);
    owned.Create();
    EXPECT_EQ(owned.MessageBox(QStringLiteral("Server disconnected"), QStringLiteral("Warning")),
              IDOK);
    EXPECT_EQ(
        owned.MessageBox(QStringLiteral("Again?"), QStringLiteral("Error"), MessageButtons::YesNo),
        IDNO); // no answers left
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Restart?"));
    EXPECT_EQ(boxes.shown()[0].owner, &owner);
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("Server disconnected"));
    EXPECT_EQ(boxes.shown()[1].caption, QStringLiteral("Warning"));
    EXPECT_EQ(boxes.shown()[1].owner, &owned);
    EXPECT_EQ(boxes.shown()[2].caption, QStringLiteral("Error"));
}

TEST(MessageBoxHook, ThePlatformBoxShowsAWarningWithYesAndNo)
{
    LoginLike owner;
    owner.Create();
    ASSERT_TRUE(Activate(owner));
    QString seenText;
    QString seenCaption;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenCaption = box->windowTitle();
        seenIcon = box->icon();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(owner.MessageBox(QStringLiteral("Restart the server now?"), QStringLiteral("Warning"),
                               MessageButtons::YesNo),
              IDNO);
    EXPECT_EQ(seenText, QStringLiteral("Restart the server now?"));
    EXPECT_EQ(seenCaption, QStringLiteral("Warning"));
    EXPECT_EQ(seenIcon, QMessageBox::Warning);
}

class GatewayDialog : public CDialog
{
public:
    GatewayDialog() : CDialog(IDD_GATEWAY_CONFIG) {}
    using CDialog::BindClicked;
};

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
