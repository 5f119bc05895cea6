// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on the offscreen platform, with a fake transport: discovery, selection by
// mouse and keyboard, sorting, the filter, buttons, web page and About.
#include "fake_outside.h"
#include "platform/list_ctrl.h"
#include "res/resource_ids.h"
#include "support/scripted_message_boxes.h"
#include "ui/main_dlg.h"
#include "unit/wire_bytes.h"
#include "user_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Opens the end of the discovery window to the test, so the 60 seconds can end at once.
class TestMainDlg : public CMainDlg
{
public:
    using CMainDlg::CMainDlg;
    using CMainDlg::OnDiscoveryEnd;
};

// Builds a discovery reply and overwrites its first six bytes with a MAC whose last byte is
// macTail, so the tests tell servers apart by that byte.
Bytes discoveryReply(std::uint8_t macTail, const std::string& name, const std::string& workgroup)
{
    Bytes d = datagram(MSG_DISCOVER, {text(TAG_NAME, name), text(TAG_WORKGROUP, workgroup)});
    const std::uint8_t mac[6] = {0x00, 0x90, 0xA9, 0x00, 0x00, macTail};
    std::copy(mac, mac + 6, d.begin());
    return d;
}

// The exact bytes of the request sent when the window opens and on Refresh; tests compare sent
// datagrams with it whole.
const Bytes kDiscoveryRequest = fromHex("000000000000 0000 0000 0100 0000 0000");

// Members are built in declaration order, so transport, opener and boxes exist before window,
// which is built from the first two, and are destroyed after it.
class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Message boxes are routed to boxes before Create, so a box raised while the window is
        // created is recorded too.
        window.SetMessageBoxes(&boxes);
        ASSERT_TRUE(window.Create());
        ASSERT_TRUE(Activate(window));
        list = window.GetListCtrl(IDC_SERVER_LIST);
        ASSERT_NE(list, nullptr);
    }

    // Three servers from consecutive addresses with MAC ends 1, 2 and 3, arriving in that order.
    void addThree()
    {
        transport.deliver(0x0A460101, discoveryReply(1, "NAS-01", "OFFICE"));
        transport.deliver(0x0A460102, discoveryReply(2, "NAS-02", "LAB"));
        transport.deliver(0x0A460103, discoveryReply(3, "GW-03", "EDGE"));
    }

    // In viewport coordinates, as click() clicks the viewport.
    QPoint rowCenter(int row) const
    {
        return list->visualRect(list->model()->index(row, 0)).center();
    }
    // Five pixels in from the bottom-left corner of the viewport, a spot where the tests expect no
    // row.
    QPoint besideRows() const { return QPoint(5, list->viewport()->height() - 5); }
    QLineEdit* filter() const { return window.findChild<QLineEdit*>(QStringLiteral("filter")); }
    void click(QPoint at) { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at); }
    bool enabled(int id) const { return window.IsDlgItemEnabled(id); }
    // Reads the servers' own selected flag rather than the list's highlight, since after a click
    // beside the rows the two differ; gives -1 when no server is flagged.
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

// Opening sends exactly one request, the plain discovery one, and leaves discovery open with no
// rows and both server buttons disabled.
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
    // Same MAC end as the first server: no fourth row, and the row keeps the first reply's name
    // and workgroup.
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
    // Without sorting, row 1 is servers().at(1), so selectedRow() returning 1 means the clicked
    // server.
    click(rowCenter(1));
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_TRUE(enabled(IDC_CONFIGURE));
    EXPECT_TRUE(enabled(IDC_DETAILS));

    // No row is highlighted or acted on; the server stays selected, so a reply it was asked
    // for still counts.
    click(besideRows());
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_FALSE(list->selectionModel()->hasSelection());
    EXPECT_FALSE(enabled(IDC_CONFIGURE));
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
    // Two servers at one address, told apart only by MAC ends 1 and 2, and a third with address 0,
    // which still gets its own row.
    transport.deliver(0xC0A8000A, discoveryReply(1, "NEW", "W"));
    transport.deliver(0xC0A8000A, discoveryReply(2, "NEW", "W"));
    transport.deliver(0x00000000, discoveryReply(3, "BLANK", "W"));
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(2, 1), "0.0.0.0");
    // Rows are visited out of order; byte 5 of each Details request is the MAC's last byte, here
    // row + 1, so row 0 must send 1 and row 2 send 3.
    for (const int row : {1, 0, 2}) {
        click(rowCenter(row));
        // Cleared after the click so that sent holds only the Details request.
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
    // Interface 3 carries two networks, 0xC0A80714/24 and 0x0A000001/8, so a server may fall in
    // either.
    transport.interfaces[3] = {{"enp3s0", 0xC0A80714, 24}, {"enp3s0", 0x0A000001, 8}};
    // The third argument is the interface a reply came in on: 9 matches no entry in interfaces,
    // which gives interfaceUnknown its empty tooltip.
    transport.deliver(c.server, discoveryReply(1, "NAS", "W"), c.server == 0x0A460101 ? 9 : 3);
    ASSERT_EQ(list->GetItemCount(), 1);
    const QString tip = list->model()->index(0, 0).data(Qt::ToolTipRole).toString();
    EXPECT_EQ(tip.toStdString(), c.tooltip);
    EXPECT_EQ(list->model()->index(0, 2).data(Qt::ToolTipRole).toString(), tip) << "the whole row";
    EXPECT_EQ(list->model()->index(0, 1).data(Qt::AccessibleDescriptionRole).toString(), tip)
        << "read out too";
    click(rowCenter(0));
    // The double-click follows a click, as a real one does, so the row is selected when it
    // arrives.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCenter(0));
    EXPECT_EQ(opener.opened.join(',').toStdString(), c.opened);
    ASSERT_EQ(boxes.shown().size(), c.message ? 1u : 0u);
    if (c.message) {
        // The message is the tooltip minus its first line: everything after the first newline,
        // here the sentence starting "The server's web page".
        EXPECT_EQ(boxes.shown()[0].text.toStdString(),
                  std::string(c.tooltip).substr(std::string(c.tooltip).find('\n') + 1));
    }
}

// Shared by otherSubnet and noAddressYet, whose addresses lie in neither of interface 3's
// networks.
const char* const kUnreachable192 =
    "Found on enp3s0 (192.168.7.20/24)\nThe server's web page cannot be reached from this "
    "computer until the server has an address in the network 192.168.7.0/24.";

// sameSubnet shares the /24 network and secondAddressOfTheInterface the /8 one, so both pages
// open; interfaceUnknown has no tooltip, yet its page still opens with no message.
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
    // Refresh is called after row 0 was selected; the double-click beside the rows must then open
    // nothing.
    window.OnRefresh();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, besideRows());
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(MainWindow, RefreshEmptiesDisablesAndListsAgainWithFreshEntries)
{
    addThree();
    click(rowCenter(0));
    // Set to 57 so the last check can tell a fresh entry, which starts at 1, from this one reused.
    window.FindSelectedServer()->sequence = 57;
    // Ends discovery at once instead of waiting out its 60 seconds; replies after this add no row.
    window.OnDiscoveryEnd();
    EXPECT_FALSE(window.discoveryOpen());
    transport.deliver(0x0A460104, discoveryReply(4, "LATE", "W"));
    EXPECT_EQ(list->GetItemCount(), 3) << "late reply after the window closed";

    // Refresh drops every server, disables both buttons and sends one new request.
    QTest::mouseClick(window.GetDlgItem(IDC_REFRESH), Qt::LeftButton);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(window.servers().size(), 0);
    EXPECT_FALSE(enabled(IDC_CONFIGURE));
    EXPECT_FALSE(enabled(IDC_DETAILS));
    ASSERT_EQ(transport.sent.size(), 2u);
    EXPECT_EQ(transport.sent[1], kDiscoveryRequest) << "no server selected after emptying";

    transport.deliver(0x0A460101, discoveryReply(1, "NAS-01", "OFFICE"));
    ASSERT_EQ(window.servers().size(), 1);
    // A reply after Refresh makes a new entry whose sequence starts at 1, not the 57 set before.
    EXPECT_EQ(window.servers().at(0)->sequence, 1);
}

TEST_F(MainWindow, TabVisitsExitHelpRefreshDetailsConfigureFilterList)
{
    addThree();
    click(rowCenter(0));
    // Starting on Exit, seven Tabs must visit the other six in this order and come back to Exit.
    QWidget* exitButton = window.GetDlgItem(IDOK);
    exitButton->setFocus();
    const std::vector<QWidget*> expected = {window.GetDlgItem(IDC_HELP_BUTTON),
                                            window.GetDlgItem(IDC_REFRESH),
                                            window.GetDlgItem(IDC_DETAILS),
                                            window.GetDlgItem(IDC_CONFIGURE),
                                            filter(),
                                            list,
                                            exitButton};
    for (std::size_t step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[step]) << "step " << step;
    }
}

// With a row current Enter is Configure; without one it is the window's default button.
TEST_F(MainWindow, EnterOnTheListWithNoRowCurrentClosesTheProgram)
{
    addThree();
    list->setFocus();
    // No row was clicked or made current, so Return reaches the default button, Exit, which hides
    // the window with IDOK.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), IDOK);
}

// What the user does to the list before asking for a server; the server asked for is the one
// its highlighted row shows, however that row became current.
struct Step
{
    // ClickRow and CtrlClickRow take a row, Key a Qt key code and SortBy a column; Type and Filter
    // use text; TabIntoList uses neither.
    enum Kind { ClickRow, CtrlClickRow, Key, Type, Filter, SortBy, TabIntoList } kind;
    int value = 0; // a row, a key or a column
    const char* text = "";
};

struct KeyCase
{
    const char* name;
    std::vector<Step> steps;
    std::uint8_t server; // the mac's last byte of the server acted on; 0 for none
    bool enter = false;  // the login by Enter on the row instead of Configure
};

class ListSelection : public MainWindow, public ::testing::WithParamInterface<KeyCase>
{
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        // The addresses sort differently as numbers than as texts.
        transport.deliver(0x0A46010A, discoveryReply(1, "NAS-01", "OFFICE"));
        transport.deliver(0x0A460109, discoveryReply(2, "NAS-02", "LAB"));
        transport.deliver(0x0A460164, discoveryReply(3, "GW-03", "EDGE"));
    }

    void run(const Step& step)
    {
        QHeaderView* headings = list->horizontalHeader();
        switch (step.kind) {
        case Step::ClickRow:
            click(rowCenter(step.value));
            break;
        case Step::CtrlClickRow:
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              rowCenter(step.value));
            break;
        case Step::Key:
            // The key code stored as an int is cast back to Qt::Key.
            QTest::keyClick(list, Qt::Key(step.value));
            break;
        case Step::Type:
            QTest::keyClicks(list, QString::fromLatin1(step.text));
            break;
        case Step::Filter:
            QTest::keyClicks(filter(), QString::fromLatin1(step.text));
            break;
        case Step::SortBy:
            // Clicks 5 pixels into the heading section of the column, at half the heading's
            // height.
            QTest::mouseClick(
                headings->viewport(), Qt::LeftButton, {},
                QPoint(headings->sectionViewportPosition(step.value) + 5, headings->height() / 2));
            break;
        case Step::TabIntoList:
            filter()->setFocus();
            QTest::keyClick(filter(), Qt::Key_Tab);
            // Fails the test if the Tab did not land on the list, since the later steps send their
            // keys to the list.
            ASSERT_EQ(QApplication::focusWidget(), list);
            break;
        }
    }
};

Bytes sentMac(const Bytes& datagram)
{
    // The first six bytes of a datagram, where discoveryReply put the MAC.
    return Bytes(datagram.begin(), datagram.begin() + 6);
}

TEST_P(ListSelection, ButtonsActOnTheHighlightedRow)
{
    const KeyCase& c = GetParam();
    // An ASSERT inside run() returns only from run(), so ASSERT_NO_FATAL_FAILURE is needed to stop
    // this test too.
    for (const Step& step : c.steps)
        ASSERT_NO_FATAL_FAILURE(run(step));

    // 0 means no server is expected: no highlight, both buttons off and FindSelectedServer empty.
    if (c.server == 0) {
        EXPECT_FALSE(enabled(IDC_CONFIGURE));
        EXPECT_FALSE(enabled(IDC_DETAILS));
        EXPECT_FALSE(list->selectionModel()->hasSelection());
        EXPECT_EQ(window.FindSelectedServer(), nullptr);
        return;
    }
    EXPECT_TRUE(enabled(IDC_CONFIGURE));
    ASSERT_TRUE(enabled(IDC_DETAILS));
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].row(), list->currentIndex().row()) << "the highlight is the current row";
    // The expected MAC: the fixed prefix with c.server as its last byte.
    Bytes mac = fromHex("0090A9000000");
    mac[5] = c.server;
    // Names are listed by MAC end, so server 1 is NAS-01; the highlighted row must show the name
    // of the server the steps picked.
    EXPECT_EQ(rows[0].data().toString(),
              QStringList({"NAS-01", "NAS-02", "GW-03"}).at(c.server - 1));

    // Cleared so that sent[0] is the Details request alone and sent[1] later the login.
    transport.sent.clear();
    QTest::mouseClick(window.GetDlgItem(IDC_DETAILS), Qt::LeftButton);
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(sentMac(transport.sent[0]), mac) << "details";

    if (c.enter)
        QTest::keyClick(list, Qt::Key_Return);
    else
        QTest::mouseClick(window.GetDlgItem(IDC_CONFIGURE), Qt::LeftButton);
    // The login opens over the window without a loop of its own.
    auto* login = qobject_cast<CDialog*>(QApplication::activeModalWidget());
    // A null result means no modal dialog opened, so nothing below could be clicked.
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->templateNumber(), IDD_LOGIN);
    QTest::mouseClick(login->GetDlgItem(IDOK), Qt::LeftButton);
    ASSERT_EQ(transport.sent.size(), 2u);
    // Byte 10 of the datagram holds the message kind, here MSG_LOGIN.
    EXPECT_EQ(transport.sent[1][10], MSG_LOGIN);
    EXPECT_EQ(sentMac(transport.sent[1]), mac) << "login";
    EXPECT_TRUE(window.isVisible()) << "Enter on a row is not the Exit button";
}

using S = Step;
// For example, secondClickSortsDescending sorts by name twice, giving NAS-02, NAS-01, GW-03, so
// row 0 is server 2; filterHidesTheSelectedServer expects no server once the filter hides the
// clicked row.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, ListSelection,
    ::testing::Values(
        KeyCase{"clickThenDown", {{S::ClickRow, 0}, {S::Key, Qt::Key_Down}}, 2},
        KeyCase{"downStopsAtTheLastRow",
                {{S::ClickRow, 1}, {S::Key, Qt::Key_Down}, {S::Key, Qt::Key_Down}},
                3},
        KeyCase{"enterOnTheRowLogsIn", {{S::ClickRow, 0}, {S::Key, Qt::Key_Down}}, 2, true},
        KeyCase{"home", {{S::ClickRow, 2}, {S::Key, Qt::Key_Home}}, 1},
        KeyCase{"end", {{S::ClickRow, 0}, {S::Key, Qt::Key_End}}, 3},
        KeyCase{"pageDown", {{S::ClickRow, 0}, {S::Key, Qt::Key_PageDown}}, 3},
        KeyCase{"pageUp", {{S::ClickRow, 2}, {S::Key, Qt::Key_PageUp}}, 1},
        KeyCase{"typeAhead", {{S::ClickRow, 2}, {S::Type, 0, "nas-02"}}, 2},
        KeyCase{"tabAloneSelectsNothing", {{S::TabIntoList}}, 0},
        KeyCase{"tabThenDownWithoutMouse",
                {{S::TabIntoList}, {S::Key, Qt::Key_Down}, {S::Key, Qt::Key_Down}},
                2},
        KeyCase{"tabThenTypeAhead", {{S::TabIntoList}, {S::Type, 0, "gw"}}, 3, true},
        KeyCase{"ctrlClickKeepsTheRow", {{S::ClickRow, 1}, {S::CtrlClickRow, 1}}, 2},
        KeyCase{"sortedByAddressThenDown",
                {{S::SortBy, 1}, {S::ClickRow, 0}, {S::Key, Qt::Key_Down}},
                1},
        KeyCase{"sortingKeepsTheSelectedServer", {{S::ClickRow, 1}, {S::SortBy, 0}}, 2},
        KeyCase{
            "secondClickSortsDescending", {{S::SortBy, 0}, {S::SortBy, 0}, {S::ClickRow, 0}}, 2},
        KeyCase{"filterThenClick", {{S::Filter, 0, "lab"}, {S::ClickRow, 0}}, 2},
        KeyCase{"filterByMac", {{S::Filter, 0, "00-90-a9-00-00-03"}, {S::ClickRow, 0}}, 3},
        KeyCase{"filterKeepsTheSelectedServer", {{S::ClickRow, 1}, {S::Filter, 0, "nas"}}, 2},
        KeyCase{"filterHidesTheSelectedServer", {{S::ClickRow, 0}, {S::Filter, 0, "gw"}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, CtrlCCopiesTheSelectedRowWithItsMac)
{
    addThree();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known text first, so an unchanged clipboard shows that Ctrl+C with no row copied nothing.
    clipboard->setText(QStringLiteral("before"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "before") << "no row, nothing copied";

    click(rowCenter(1));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // The same tab-separated row as the plain list copy, with the MAC as a fourth cell.
    EXPECT_EQ(clipboard->text(), "NAS-02\t10.70.1.2\tLAB\t00-90-A9-00-00-02\n");
}

TEST_F(MainWindow, CtrlFFocusesTheFilterAndTheCountFollowsIt)
{
    const auto* count = window.findChild<QLabel*>(QStringLiteral("serverCount"));
    ASSERT_NE(count, nullptr);
    addThree();
    // The label reads shown of total.
    EXPECT_EQ(count->text(), "3 of 3 servers");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), filter());
    QTest::keyClicks(filter(), "nas");
    // Lowercase "nas" still matches NAS-01 and NAS-02 and leaves GW-03 out: 2 of 3.
    EXPECT_EQ(count->text(), "2 of 3 servers");
    EXPECT_EQ(list->GetItemCount(), 2);
    QTest::keyClick(filter(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), list) << "Enter goes on to the rows";
    EXPECT_TRUE(window.isVisible());

    // New servers meet the same filter.
    transport.deliver(0x0A460104, discoveryReply(4, "NAS-04", "W"));
    transport.deliver(0x0A460105, discoveryReply(5, "GW-05", "W"));
    // NAS-04 passes the filter and GW-05 does not: 3 shown of 5, with NAS-04 as row 2 after the
    // two earlier matches.
    EXPECT_EQ(count->text(), "3 of 5 servers");
    EXPECT_EQ(list->GetItemText(2, 0), "NAS-04");

    QTest::mouseClick(window.GetDlgItem(IDC_REFRESH), Qt::LeftButton);
    // Refresh empties the list and zeroes both counts.
    EXPECT_EQ(count->text(), "0 of 0 servers");
}

TEST_F(MainWindow, AboutOpensFromTheContextMenu)
{
    const QPoint outsideList(5, 5);
    // A mouse context menu at (5, 5) of the window, a point outside the list.
    QContextMenuEvent event(QContextMenuEvent::Mouse, outsideList, window.mapToGlobal(outsideList));
    QApplication::sendEvent(&window, &event);
    // Menu and box open without loops of their own.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The menu holds a single action, About.
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "&About Kestrel...");
    // Making the action active and pressing Return triggers it, which leaves the About box as the
    // modal widget.
    menu->setActiveAction(menu->actions()[0]);
    QTest::keyClick(menu, Qt::Key_Return);
    QWidget* about = QApplication::activeModalWidget();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Kestrel");
    about->close();
}

TEST_F(MainWindow, DetailsSendsOneRequestAndTheReplyOpensTheView)
{
    addThree();
    click(rowCenter(1));
    QTest::mouseClick(window.GetDlgItem(IDC_DETAILS), Qt::LeftButton);
    ASSERT_EQ(transport.sent.size(), 2u);
    // The Details request for row 1 carries MAC end 2 first; its exact bytes are compared whole.
    EXPECT_EQ(transport.sent[1], fromHex("0090A9000002 436C 0200 0500 0000 0000"));

    Bytes details =
        datagram(MSG_GET_INFO, {text(TAG_NAME, "NAS-02"), text(TAG_WORKGROUP, "LAB"),
                                field(TAG_VERSION, {0x12, 0x05}), field(TAG_IP, {10, 70, 1, 2})});
    // header's bytes replace the start of the built reply, so it begins with server 2's MAC like
    // the request did.
    const Bytes header = fromHex("0090A9000002 0000 0300 0500");
    std::copy(header.begin(), header.end(), details.begin());

    // Delivered from row 1's address; the reply alone opens the details view as a modal dialog.
    transport.deliver(0x0A460102, details);
    auto* view = qobject_cast<CDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(view, nullptr);
    QStringList shown;
    CListCtrl* rows = view->GetListCtrl(IDC_DETAILS_LIST);
    // Each row is read as its label, =, and value before Escape closes the view.
    for (int row = 0; row < rows->GetItemCount(); ++row)
        shown << rows->GetItemText(row, 0) + "=" + rows->GetItemText(row, 1);
    QTest::keyClick(view, Qt::Key_Escape);
    // Fields the reply leaves out, MAC, DHCP, mask and gateway, still get rows, with empty values.
    EXPECT_EQ(shown, (QStringList{"Server Name=NAS-02", "Workgroup Name=LAB", "Version=1.25",
                                  "MAC Address=", "DHCP=", "IP Address=10.70.1.2",
                                  "Subnet Mask=", "Gateway="}));
    EXPECT_EQ(transport.sent.size(), 2u) << "closing the view sends nothing";
}

TEST_F(MainWindow, HelpButtonOpensTheLanguagePageAndF1TheIndex)
{
    // The Help button opens a page whose name ends in _harrier.html, while F1 opens one ending in
    // /harrier.html, a different file.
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
    // The port is made unusable in the constructor, after window is built but before any test
    // calls Create.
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
    // The warning comes only after Create has returned, so the check polls for up to 2000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.shown().size(), 1u, 2000);
    EXPECT_TRUE(boxes.shown()[0].text.contains("8097"));
    EXPECT_EQ(boxes.shown()[0].caption, "Warning");
    EXPECT_EQ(window.GetListCtrl(IDC_SERVER_LIST)->GetItemCount(), 0);
    EXPECT_TRUE(window.IsDlgItemEnabled(IDC_REFRESH)) << "the window stays usable";
    // Unlike MainWindow, no discovery request is sent while the port cannot be used.
    EXPECT_TRUE(transport.sent.empty()) << "nothing leaves from a port that is not ours";
}

TEST_F(MainWindowTransport, RefreshTriesThePortAgain)
{
    ASSERT_TRUE(window.Create());
    QTRY_COMPARE_WITH_TIMEOUT(boxes.shown().size(), 1u, 2000);

    // Still taken: the warning again, and still nothing sent.
    QTest::mouseClick(window.GetDlgItem(IDC_REFRESH), Qt::LeftButton);
    // Each Refresh retries the port and, still failing, warns a second time.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.shown().size(), 2u, 2000);
    EXPECT_TRUE(transport.sent.empty());

    // The other program let go of it: discovery goes out, no warning.
    transport.usable = true;
    QTest::mouseClick(window.GetDlgItem(IDC_REFRESH), Qt::LeftButton);
    // Waits 100 ms so a late warning would have time to arrive; the count staying at 2 shows none
    // did.
    QTest::qWait(100);
    EXPECT_EQ(boxes.shown().size(), 2u);
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(transport.sent[0], kDiscoveryRequest);
}

} // namespace
