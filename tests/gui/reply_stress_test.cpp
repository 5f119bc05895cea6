// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole reply path under a seeded storm: valid replies to the request in flight, forgeries
// that pass the acceptance rule, unasked replies and garbage, while a simulated user clicks,
// logs in and closes what opens, presses Configure and Details while a reply is still awaited
// and opens a message over the window while one is. Whatever arrives, at most one dialog or
// message is open at once.
#include "fake_outside.h"
#include "platform/list_ctrl.h"
#include "platform/message_boxes.h"
#include "res/resource_ids.h"
#include "settings_actions.h"
#include "ui/main_dlg.h"
#include "unit/wire_bytes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int kDatagrams = 100'000;
constexpr int kBatch = 40;
constexpr int kServers = 3;
constexpr qint64 kTimeLimitMs = 240'000;

const Bytes kMacs[kServers] = {fromHex("0090A9000001"), fromHex("0090A9000002"),
                               fromHex("0090A9000003")};

Bytes storageSettings()
{
    return join({text(TAG_NAME, "NAS-01"), text(TAG_DATE, "01152026"), text(TAG_TIME, "103000"),
                 field(TAG_IP_MODE, {1}), field(TAG_IP, {10, 70, 1, 1}),
                 field(TAG_NETMASK, {255, 255, 0, 0}), field(TAG_GATEWAY, {10, 70, 0, 1})});
}

Bytes gatewaySettings()
{
    return join({field(TAG_GATEWAY_MODEL, {}), text(TAG_NAME, "GW-03"), text(TAG_DATE, "01152026"),
                 text(TAG_TIME, "103000"), field(TAG_IP_MODE, {2}), text(TAG_PPPOE_USER, "u"),
                 text(TAG_PPPOE_PASSWORD, "p"), field(TAG_PPTP_SERVER, {10, 70, 0, 9}),
                 text(TAG_PPTP_USER, "u"), text(TAG_PPTP_PASSWORD, "p"),
                 field(TAG_IP, {10, 70, 1, 3}), field(TAG_NETMASK, {255, 255, 0, 0}),
                 field(TAG_GATEWAY, {10, 70, 0, 1}), field(TAG_LAN_IP, {192, 168, 3, 1}),
                 field(TAG_LAN_NETMASK, {255, 255, 255, 0}), field(TAG_LAN_GATEWAY, {0, 0, 0, 0}),
                 field(TAG_DHCPD_ENABLE, {1}), field(TAG_DHCPD_START, {192, 168, 3, 100}),
                 field(TAG_DHCPD_END, {192, 168, 3, 199})});
}

// Message boxes that stay open until the storm's user closes them, noting how many windows are
// open while each one is; replies and the waits' timers go on meanwhile, as under a real box.
class WatchingBoxes : public MessageBoxes
{
public:
    std::function<int()> openDialogs;
    int mostOpen = 0;
    int shown = 0;

    void Open(QWidget* owner, const QString&, const QString&, MessageButtons buttons,
              Answered answered) override
    {
        // A settings dialog's own input check speaks over that dialog: the user's doing.
        if (owner && owner->objectName() != QLatin1String("main")) {
            if (answered)
                answered(IDOK);
            return;
        }
        ++shown;
        m_open.push_back({buttons, std::move(answered)});
        measure();
    }

    int open() const { return int(m_open.size()); }
    void measure() { mostOpen = std::max(mostOpen, open() + openDialogs()); }

    // The user answers the box on top: Yes and No by turns.
    void closeTop()
    {
        Box box = std::move(m_open.back());
        m_open.pop_back();
        if (box.answered)
            box.answered(box.buttons == MessageButtons::YesNo ? (shown % 2 ? IDYES : IDNO) : IDOK);
    }

private:
    struct Box
    {
        MessageButtons buttons;
        Answered answered;
    };
    std::vector<Box> m_open;
};

class ReplyStorm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setObjectName(QStringLiteral("main"));
        boxes.openDialogs = [this] { return openDialogs(); };
        // The first server is on this computer's network, the others are not: a double-click
        // on them says so in a box.
        transport.interfaces[7] = {{"eth0", 0x0A460101, 31}};
        window.SetMessageBoxes(&boxes);
        window.SetTimerIntervals({600'000, 120'000, 10'000});
        ASSERT_TRUE(window.Create());
        ASSERT_TRUE(Activate(window));
        for (int i = 0; i < kServers; ++i) {
            Bytes discovery =
                datagram(MSG_DISCOVER, {text(TAG_NAME, "S"), text(TAG_WORKGROUP, "W")});
            std::copy(kMacs[i].begin(), kMacs[i].end(), discovery.begin());
            transport.deliver(0x0A460101 + std::uint32_t(i), discovery, 7);
        }
        ASSERT_EQ(window.GetListCtrl(IDC_SERVER_LIST)->GetItemCount(), kServers);
    }

    int openDialogs() const
    {
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &window && qobject_cast<CDialog*>(widget) && widget->isVisible())
                ++open;
        return open;
    }

    CDialog* topDialog() const
    {
        auto* dialog = qobject_cast<CDialog*>(QApplication::activeModalWidget());
        return dialog && dialog != &window && dialog->isVisible() ? dialog : nullptr;
    }

    int chance(int percent) { return int(m_random() % 100) < percent; }

    Bytes header(const Bytes& mac, int sequence, std::uint16_t type, std::uint16_t status)
    {
        Bytes d(kHeaderSize, 0);
        std::copy(mac.begin(), mac.end(), d.begin());
        d[8] = std::uint8_t(sequence);
        d[9] = std::uint8_t(sequence >> 8);
        d[10] = std::uint8_t(type);
        d[12] = std::uint8_t(status);
        return d;
    }

    Bytes payloadOf(std::uint16_t type)
    {
        if (type == MSG_GET_CONFIG) {
            Bytes settings = chance(50) ? storageSettings() : gatewaySettings();
            if (chance(10))
                settings.resize(settings.size() - 6); // the last address cut: incomplete
            return settings;
        }
        if (type == MSG_GET_INFO)
            return join({text(TAG_NAME, "NAS"), text(TAG_WORKGROUP, "W")});
        return {};
    }

    // One datagram of the storm.
    Bytes next()
    {
        const Bytes& last = transport.sent.empty() ? Bytes(kHeaderSize, 0) : transport.sent.back();
        const Bytes mac(last.begin(), last.begin() + 6);
        const int sequence = last[8] | last[9] << 8;
        const std::uint16_t type = std::uint16_t(last[10] | last[11] << 8);
        const auto anyType = [this] { return std::uint16_t(2 + m_random() % 4); };
        const auto status = [this] { return std::uint16_t(chance(80) ? 0 : 1 + m_random() % 2); };
        const int kind = int(m_random() % 100);
        Bytes d;
        if (kind < 25) { // the answer to the request in flight, as the server would send it
            d = header(mac, (sequence + 1) % 10000, type, status());
            const Bytes p = payloadOf(type);
            d.insert(d.end(), p.begin(), p.end());
        } else if (kind < 50) { // a forgery in the server's name: another type, or number
            const bool rightNumber = chance(50);
            const std::uint16_t t = rightNumber ? anyType() : type;
            d = header(mac,
                       (sequence + (rightNumber ? 1 : int(m_random() % 6) - 2) + 10000) % 10000, t,
                       status());
            const Bytes p = payloadOf(t);
            d.insert(d.end(), p.begin(), p.end());
        } else if (kind < 70) { // unasked, from anywhere
            const std::uint16_t t = anyType();
            d = header(kMacs[m_random() % kServers], chance(50) ? 0 : int(m_random() % 10000), t,
                       status());
            const Bytes p = payloadOf(t);
            d.insert(d.end(), p.begin(), p.end());
        } else if (kind < 80) { // discovery replies, mostly from servers already listed
            Bytes m = kMacs[m_random() % kServers];
            d = header(m, 0, MSG_DISCOVER, 0);
        } else { // garbage
            d.resize(kHeaderSize + m_random() % (kMaxDatagram - kHeaderSize + 1));
            for (auto& byte : d)
                byte = std::uint8_t(m_random());
        }
        return d;
    }

    void post(const Bytes& bytes) { transport.deliver(0x0A460101, bytes, 7); }

    // What the user does with the dialog on top: log in, confirm or cancel, close.
    void answer(CDialog& dialog)
    {
        if (dialog.templateNumber() == IDD_LOGIN && chance(80))
            Retype(dialog, IDC_ADMIN_PASSWORD, QStringLiteral("kestrel"));
        const int button = chance(70) ? IDOK : IDCANCEL;
        if (dialog.GetDlgItem(button))
            Click(dialog, button);
        if (dialog.isVisible()) // no such button, or its input check refused
            dialog.EndDialog(IDCANCEL);
    }

    void press(int button)
    {
        actionsWhileAwaiting += window.awaitingReply();
        Click(window, button);
        ++userActions;
    }

    // What the user starts from the main window.
    void act()
    {
        // A reply may have opened a dialog or a message since this was planned; the window is
        // covered then.
        if (topDialog() || boxes.open() > 0)
            return;
        CListCtrl* list = window.GetListCtrl(IDC_SERVER_LIST);
        const auto rowCenter = [list](int row) {
            return list->visualRect(list->model()->index(row, 0)).center();
        };
        const int what = int(m_random() % 100);
        if (what < 25) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              rowCenter(int(m_random() % kServers)));
        } else if (what < 55) {
            press(IDC_CONFIGURE);
        } else if (what < 85) {
            press(IDC_DETAILS);
            // Impatient: pressed again before the answer came.
            if (chance(40) && !topDialog())
                press(chance(50) ? IDC_CONFIGURE : IDC_DETAILS);
        } else if (what < 95) {
            // The server's page asked for while its details are awaited: a box when it is on
            // another network. The row is chosen first, so that only the press lies between
            // the request and the double-click.
            const int row = int(m_random() % kServers);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCenter(row));
            if (topDialog() || boxes.open() > 0)
                return;
            press(IDC_DETAILS);
            if (topDialog() || boxes.open() > 0)
                return;
            const bool awaiting = window.awaitingReply();
            const int shownBefore = boxes.shown;
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCenter(row));
            boxesWhileAwaiting += awaiting && boxes.shown > shownBefore;
        } else {
            Click(window, IDC_REFRESH);
            for (int i = 0; i < kServers; ++i) {
                Bytes discovery = header(kMacs[i], 0, MSG_DISCOVER, 0);
                transport.deliver(0x0A460101 + std::uint32_t(i), discovery, 7);
            }
        }
    }

    FakeTransport transport;
    FakeOpener opener;
    WatchingBoxes boxes;
    CMainDlg window{transport, opener};
    std::mt19937 m_random{20261213};
    int userActions = 0;
    int actionsWhileAwaiting = 0;
    int boxesWhileAwaiting = 0; // a box opened over the window while a reply was awaited
};

TEST_F(ReplyStorm, NeverMoreThanOneWindowOpenAtOnce)
{
    int posted = 0;
    int mostOpen = 0;
    int dialogsSeen = 0;
    bool userBusy = false;
    CDialog* lastSeen = nullptr;
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();

    QTimer feeder;
    feeder.setInterval(0);
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        CDialog* top = topDialog();
        mostOpen = std::max(mostOpen, openDialogs() + boxes.open());
        boxes.measure();

        if (top && top != lastSeen) {
            ++dialogsSeen;
            lastSeen = top;
        }
        // Under an open box nothing else can be clicked, unless a dialog opened over the box:
        // the fault has happened then, and closing the dialog lets the test end and report it.
        if (boxes.open() > 0 && chance(30))
            boxes.closeTop();
        const bool boxOpen = boxes.open() > 0;
        if (top && (!boxOpen || mostOpen > 1) && chance(30)) {
            answer(*top);
            lastSeen = nullptr;
        }
        for (int i = 0; i < kBatch && posted < kDatagrams; ++i, ++posted)
            post(next());
        // The user works the main window only while nothing covers it.
        if (!top && !boxOpen && !userBusy && chance(20)) {
            userBusy = true;
            QTimer::singleShot(0, &window, [&] {
                act();
                userBusy = false;
            });
        }
        if ((posted >= kDatagrams && !top && !userBusy) || elapsed.hasExpired(kTimeLimitMs))
            loop.quit();
    });
    feeder.start();
    loop.exec();
    feeder.stop();

    std::printf("storm: %d datagrams, %d user actions (%d while a reply was awaited), %d dialogs "
                "and %d messages shown (%d while a reply was awaited), %zu requests sent\n",
                posted, userActions, actionsWhileAwaiting, dialogsSeen, boxes.shown,
                boxesWhileAwaiting, transport.sent.size());
    EXPECT_EQ(posted, kDatagrams) << "the storm ran to its end in time";
    // The moments where a late reply could open a second window did happen.
    EXPECT_GT(actionsWhileAwaiting, 10);
    EXPECT_GT(boxesWhileAwaiting, 3);
    EXPECT_LE(mostOpen, 1);
    EXPECT_LE(boxes.mostOpen, 1);
    EXPECT_GT(dialogsSeen, 10) << "the storm reached the dialogs";
    // Each request is answered at most once: every request beyond the user's own followed one
    // reply that was acted on.
    EXPECT_LE(dialogsSeen + boxes.shown, int(transport.sent.size()) + userActions + 2);
}

} // namespace
