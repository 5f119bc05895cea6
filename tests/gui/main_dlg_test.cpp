// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on the offscreen platform, with a fake transport: discovery, selection,
// buttons, keyboard, web page and About.
#include "fake_outside.h"
#include "platform/list_ctrl.h"
#include "res/resource_ids.h"
#include "support/scripted_message_boxes.h"
#include "ui/main_dlg.h"
#include "unit/wire_bytes.h"
#include "user_actions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Opens the timer handler to the test, so the 60-second window can end at once.
class TestMainDlg : public CMainDlg
{
public:
    using CMainDlg::CMainDlg;
    using CMainDlg::OnTimer;
};

Bytes discoveryReply(std::uint8_t macTail, const std::string& name, const std::string& workgroup)
{
    Bytes d = datagram(MSG_DISCOVER, {text(TAG_NAME, name), text(TAG_WORKGROUP, workgroup)});
    const std::uint8_t mac[6] = {0x00, 0x90, 0xA9, 0x00, 0x00, macTail};
    std::copy(mac, mac + 6, d.begin());
    return d;
}

const Bytes kDiscoveryRequest = fromHex("000000000000 0000 0000 0100 0000 0000");

class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.SetMessageBoxes(&boxes);
        ASSERT_TRUE(window.Create());
        ASSERT_TRUE(Activate(window));
        list = window.GetListCtrl(IDC_SERVER_LIST);
        ASSERT_NE(list, nullptr);
    }

    void addThree()
    {
        transport.deliver(0x0A460101, discoveryReply(1, "NAS-01", "OFFICE"));
        transport.deliver(0x0A460102, discoveryReply(2, "NAS-02", "LAB"));
        transport.deliver(0x0A460103, discoveryReply(3, "GW-03", "EDGE"));
    }

    QPoint rowCenter(int row) const
    {
        return list->visualRect(list->model()->index(row, 0)).center();
    }
    QPoint besideRows() const { return QPoint(5, list->viewport()->height() - 5); }
    void click(QPoint at) { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at); }
    bool enabled(int id) const { return window.IsDlgItemEnabled(id); }
    int selectedRow() const
    {
        for (int row = 0; row < window.servers().size(); ++row)
            if (window.servers().at(row)->selected == 1)
                return row;
        return -1;
    }

    FakeTransport transport;
    FakeOpener opener;
    ScriptedMessageBoxes boxes;
    TestMainDlg window{transport, opener};
    CListCtrl* list = nullptr;
};

TEST_F(MainWindow, StartsEmptyWithOneDiscoveryRequest)
{
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_FALSE(enabled(IDC_CONFIGURE));
    EXPECT_FALSE(enabled(IDC_DETAILS));
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(transport.sent[0], kDiscoveryRequest);
    EXPECT_TRUE(window.discoveryOpen());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainWindow, RepliesBecomeRowsInArrivalOrder)
{
    addThree();
    transport.deliver(0x0A460101, discoveryReply(1, "OTHER", "X")); // the same server again
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(0, 0), "NAS-01");
    EXPECT_EQ(list->GetItemText(0, 1), "10.70.1.1");
    EXPECT_EQ(list->GetItemText(0, 2), "OFFICE");
    EXPECT_EQ(list->GetItemText(2, 0), "GW-03");
    EXPECT_EQ(window.servers().at(0)->mac[5], 1) << "the first reply's entry stays";
}

TEST_F(MainWindow, ClickSelectsAndEnablesBesideRowsDisablesKeepingSelection)
{
    addThree();
    click(rowCenter(1));
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_TRUE(enabled(IDC_CONFIGURE));
    EXPECT_TRUE(enabled(IDC_DETAILS));

    click(besideRows());
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_FALSE(enabled(IDC_CONFIGURE));
    EXPECT_FALSE(enabled(IDC_DETAILS));
}

TEST_F(MainWindow, ArrowKeysChangeNeitherSelectionNorButtons)
{
    addThree();
    click(rowCenter(0));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_TRUE(enabled(IDC_CONFIGURE));

    click(besideRows());
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_FALSE(enabled(IDC_DETAILS));
}

TEST_F(MainWindow, DoubleClickOpensTheSelectedServersPage)
{
    addThree();
    // A real double-click starts with a click, which selects the row.
    click(rowCenter(2));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCenter(2));
    ASSERT_FALSE(opener.opened.isEmpty());
    EXPECT_EQ(opener.opened.last(), "http://10.70.1.3");
}

// A batch of new servers answers from one factory address; each is its own row, and each row's
// requests name that row's server.
TEST_F(MainWindow, ServersSharingAnAddressAreRowsOfTheirOwn)
{
    transport.deliver(0xC0A8000A, discoveryReply(1, "NEW", "W"));
    transport.deliver(0xC0A8000A, discoveryReply(2, "NEW", "W"));
    transport.deliver(0x00000000, discoveryReply(3, "BLANK", "W"));
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(2, 1), "0.0.0.0");
    for (const int row : {1, 0, 2}) {
        click(rowCenter(row));
        transport.sent.clear();
        QTest::mouseClick(window.GetDlgItem(IDC_DETAILS), Qt::LeftButton);
        ASSERT_EQ(transport.sent.size(), 1u);
        EXPECT_EQ(transport.sent[0][5], std::uint8_t(row + 1)) << "row " << row;
    }
}

// The row's tooltip names the network it was found on; a double-click opens the page only when
// this computer can reach it.
struct Reachability
{
    const char* name;
    std::uint32_t server;
    const char* tooltip; // "" for none
    const char* opened;  // "" for nothing
    bool message;
};

class ServerReachability : public MainWindow, public ::testing::WithParamInterface<Reachability>
{
};

TEST_P(ServerReachability, TooltipAndDoubleClick)
{
    const Reachability& c = GetParam();
    transport.interfaces[3] = {{"enp3s0", 0xC0A80714, 24}, {"enp3s0", 0x0A000001, 8}};
    transport.deliver(c.server, discoveryReply(1, "NAS", "W"), c.server == 0x0A460101 ? 9 : 3);
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->item(0, 0)->toolTip().toStdString(), c.tooltip);
    EXPECT_EQ(list->item(0, 2)->toolTip(), list->item(0, 0)->toolTip()) << "the whole row";
    click(rowCenter(0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCenter(0));
    EXPECT_EQ(opener.opened.join(',').toStdString(), c.opened);
    ASSERT_EQ(boxes.shown().size(), c.message ? 1u : 0u);
    if (c.message) {
        EXPECT_EQ(boxes.shown()[0].text.toStdString(),
                  std::string(c.tooltip).substr(std::string(c.tooltip).find('\n') + 1));
    }
}

const char* const kUnreachable192 =
    "Found on enp3s0 (192.168.7.20/24)\nThe server's web page cannot be reached from this "
    "computer until the server has an address in the network 192.168.7.0/24.";

INSTANTIATE_TEST_SUITE_P(
    MainWindow, ServerReachability,
    ::testing::Values(Reachability{"sameSubnet", 0xC0A80733, "Found on enp3s0 (192.168.7.20/24)",
                                   "http://192.168.7.51", false},
                      Reachability{"secondAddressOfTheInterface", 0x0A010203,
                                   "Found on enp3s0 (10.0.0.1/8)", "http://10.1.2.3", false},
                      Reachability{"otherSubnet", 0xC0A8000A, kUnreachable192, "", true},
                      Reachability{"noAddressYet", 0x00000000, kUnreachable192, "", true},
                      Reachability{"interfaceUnknown", 0x0A460101, "", "http://10.70.1.1", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, DoubleClickBesideRowsAfterRefreshOpensNothing)
{
    addThree();
    click(rowCenter(0));
    window.OnRefresh();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, besideRows());
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(MainWindow, RefreshEmptiesDisablesAndListsAgainWithFreshEntries)
{
    addThree();
    click(rowCenter(0));
    window.FindSelectedServer()->sequence = 57;
    window.OnTimer(IDT_DISCOVERY);
    EXPECT_FALSE(window.discoveryOpen());
    transport.deliver(0x0A460104, discoveryReply(4, "LATE", "W"));
    EXPECT_EQ(list->GetItemCount(), 3) << "late reply after the window closed";

    QTest::mouseClick(window.GetDlgItem(IDC_REFRESH), Qt::LeftButton);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(window.servers().size(), 0);
    EXPECT_FALSE(enabled(IDC_CONFIGURE));
    EXPECT_FALSE(enabled(IDC_DETAILS));
    ASSERT_EQ(transport.sent.size(), 2u);
    EXPECT_EQ(transport.sent[1], kDiscoveryRequest) << "no server selected after emptying";

    transport.deliver(0x0A460101, discoveryReply(1, "NAS-01", "OFFICE"));
    ASSERT_EQ(window.servers().size(), 1);
    EXPECT_EQ(window.servers().at(0)->sequence, 1);
    EXPECT_EQ(window.servers().at(0)->pendingRequest, 0);
}

TEST_F(MainWindow, TabVisitsExitHelpRefreshDetailsConfigureList)
{
    addThree();
    click(rowCenter(0));
    QWidget* exitButton = window.GetDlgItem(IDOK);
    exitButton->setFocus();
    const int expected[] = {IDC_HELP_BUTTON, IDC_REFRESH,     IDC_DETAILS,
                            IDC_CONFIGURE,   IDC_SERVER_LIST, IDOK};
    for (int id : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), window.GetDlgItem(id)) << id;
    }
}

TEST_F(MainWindow, EnterOnTheListClosesTheProgram)
{
    addThree();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), IDOK);
}

// Runs `action` on the first window that `find` returns, polling for up to two seconds while
// whatever loop is running keeps running.
void whenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> action)
{
    auto* poll = new QTimer;
    auto deadline = std::make_shared<QElapsedTimer>();
    deadline->start();
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, find, action] {
        if (QWidget* widget = find()) {
            poll->stop();
            poll->deleteLater();
            action(widget);
        } else if (deadline->hasExpired(2000)) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

TEST_F(MainWindow, AboutOpensFromTheContextMenu)
{
    QString menuText;
    QString aboutTitle;
    whenShown([] { return QApplication::activePopupWidget(); },
              [&](QWidget* popup) {
                  auto* menu = qobject_cast<QMenu*>(popup);
                  ASSERT_NE(menu, nullptr);
                  ASSERT_EQ(menu->actions().size(), 1);
                  menuText = menu->actions()[0]->text();
                  whenShown([] { return QApplication::activeModalWidget(); },
                            [&](QWidget* about) {
                                aboutTitle = about->windowTitle();
                                about->close();
                            });
                  menu->setActiveAction(menu->actions()[0]);
                  QTest::keyClick(menu, Qt::Key_Return);
              });
    const QPoint outsideList(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, outsideList, window.mapToGlobal(outsideList));
    QApplication::sendEvent(&window, &event);
    EXPECT_EQ(menuText, "&About Kestrel...");
    EXPECT_EQ(aboutTitle, "About Kestrel");
}

TEST_F(MainWindow, DetailsSendsOneRequestAndTheReplyOpensTheView)
{
    addThree();
    click(rowCenter(1));
    QTest::mouseClick(window.GetDlgItem(IDC_DETAILS), Qt::LeftButton);
    ASSERT_EQ(transport.sent.size(), 2u);
    EXPECT_EQ(transport.sent[1], fromHex("0090A9000002 436C 0200 0500 0000 0000"));
    EXPECT_EQ(window.FindSelectedServer()->pendingRequest, PENDING_DETAILS);

    Bytes details =
        datagram(MSG_GET_INFO, {text(TAG_NAME, "NAS-02"), text(TAG_WORKGROUP, "LAB"),
                                field(TAG_VERSION, {0x12, 0x05}), field(TAG_IP, {10, 70, 1, 2})});
    const Bytes header = fromHex("0090A9000002 0000 0300 0500");
    std::copy(header.begin(), header.end(), details.begin());

    QStringList shown;
    whenShown([] { return QApplication::activeModalWidget(); },
              [&](QWidget* dialog) {
                  auto* view = static_cast<CDialog*>(dialog);
                  CListCtrl* rows = view->GetListCtrl(IDC_DETAILS_LIST);
                  for (int row = 0; row < rows->GetItemCount(); ++row)
                      shown << rows->GetItemText(row, 0) + "=" + rows->GetItemText(row, 1);
                  QTest::keyClick(dialog, Qt::Key_Escape);
              });
    transport.deliver(0x0A460102, details);
    EXPECT_EQ(shown, (QStringList{"Server Name=NAS-02", "Workgroup Name=LAB", "Version=1.25",
                                  "MAC Address=", "DHCP=", "IP Address=10.70.1.2",
                                  "Subnet Mask=", "Gateway="}));
    EXPECT_EQ(transport.sent.size(), 2u) << "closing the view sends nothing";
}

TEST_F(MainWindow, HelpButtonOpensTheLanguagePageAndF1TheIndex)
{
    QTest::mouseClick(window.GetDlgItem(IDC_HELP_BUTTON), Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].endsWith("_harrier.html")) << opener.opened[0].toStdString();
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(opener.opened.size(), 2);
    EXPECT_TRUE(opener.opened[1].endsWith("/harrier.html")) << opener.opened[1].toStdString();
}

// Another program holds port 8097 when the window opens.
class MainWindowTransport : public ::testing::Test
{
protected:
    MainWindowTransport()
    {
        transport.usable = false;
        window.SetMessageBoxes(&boxes);
    }

    FakeTransport transport;
    FakeOpener opener;
    ScriptedMessageBoxes boxes;
    CMainDlg window{transport, opener};
};

TEST_F(MainWindowTransport, UnusablePortIsReportedOnceTheWindowIsUp)
{
    ASSERT_TRUE(window.Create());
    EXPECT_TRUE(boxes.shown().empty()) << "not before the window is up";
    QTRY_COMPARE_WITH_TIMEOUT(boxes.shown().size(), 1u, 2000);
    EXPECT_TRUE(boxes.shown()[0].text.contains("8097"));
    EXPECT_EQ(boxes.shown()[0].caption, "Warning");
    EXPECT_EQ(window.GetListCtrl(IDC_SERVER_LIST)->GetItemCount(), 0);
    EXPECT_TRUE(window.IsDlgItemEnabled(IDC_REFRESH)) << "the window stays usable";
    EXPECT_TRUE(transport.sent.empty()) << "nothing leaves from a port that is not ours";
}

TEST_F(MainWindowTransport, RefreshTriesThePortAgain)
{
    ASSERT_TRUE(window.Create());
    QTRY_COMPARE_WITH_TIMEOUT(boxes.shown().size(), 1u, 2000);

    // Still taken: the warning again, and still nothing sent.
    QTest::mouseClick(window.GetDlgItem(IDC_REFRESH), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.shown().size(), 2u, 2000);
    EXPECT_TRUE(transport.sent.empty());

    // The other program let go of it: discovery goes out, no warning.
    transport.usable = true;
    QTest::mouseClick(window.GetDlgItem(IDC_REFRESH), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_EQ(boxes.shown().size(), 2u);
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(transport.sent[0], kDiscoveryRequest);
}

} // namespace
