// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window.
#include "main_dlg.h"

#include "about_dlg.h"
#include "core/discovery_reply.h"
#include "core/server_reach.h"
#include "help_choice.h"
#include "platform/data_exchange.h"
#include "platform/install_paths.h"
#include "platform/list_ctrl.h"
#include "platform/load_string.h"
#include "platform/resource_images.h"
#include "platform/url_opener.h"
#include "platform/user_locale.h"
#include "protocol/value_codec.h"
#include "res/resource_ids.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {

// Where the window puts its list, banner and buttons, in pixels.
constexpr QRect kListGeometry(15, 100, 453, 183);
constexpr QPoint kBannerPosition(15, 12);
constexpr QSize kBannerArea(475, 73);
constexpr int kButtonRowY = 300;
constexpr int kMargin = 15;

struct ButtonPlace
{
    int id;
    int x;
};
// In this order: each move raises the button, which makes the Tab order run backwards.
constexpr ButtonPlace kButtonPlaces[] = {{IDC_CONFIGURE, 15},
                                         {IDC_DETAILS, 109},
                                         {IDC_REFRESH, 203},
                                         {IDC_HELP_BUTTON, 297},
                                         {IDOK, 391}};

struct Column
{
    int heading;
    Qt::Alignment alignment;
    int width;
};
constexpr Column kColumns[] = {{IDS_NAME, Qt::AlignLeft, 150},
                               {IDS_IP_ADDRESS, Qt::AlignRight, 90},
                               {IDS_WORKGROUP, Qt::AlignRight, 150}};

QString unreachableText(const ServerReach& reach)
{
    return LoadString(IDS_NOT_REACHABLE).arg(QString::fromStdString(FormatNetwork(reach.foundOn)));
}

} // namespace

CMainDlg::CMainDlg(DeviceTransport& transport, UrlOpener& opener, QWidget* owner)
    : CDialog(IDD_MAIN, owner), m_transport(transport), m_sink(transport), m_opener(opener),
      m_help(opener, HelpFolder(QString::fromLatin1(kEnglishHelpFile)), ProcessEnvironment),
      m_firewallHint(new FirewallHint(
          [this](const QString& text) { MessageBox(text, LoadString(IDS_WARNING)); }, this))
{
    BindClicked(IDC_REFRESH, [this] { OnRefresh(); });
    BindClicked(IDC_DETAILS, [this] { OnDetails(); });
    BindClicked(IDC_CONFIGURE, [this] { OnConfigure(); });
    BindClicked(IDC_HELP_BUTTON, [this] { OnHelpButton(); });
}

CMainDlg::~CMainDlg() = default;

void CMainDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_SERVER_LIST, m_serverList);
}

bool CMainDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    const QIcon icon = LoadIcon(IDR_MAINFRAME);
    setWindowIcon(icon);
    m_discoveryOpen = 1;

    m_serverList->setGeometry(kListGeometry);
    m_serverList->SetExtendedStyle(m_serverList->GetExtendedStyle() | LVS_EX_GRIDLINES |
                                   LVS_EX_FULLROWSELECT);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        m_serverList->InsertColumn(i, LoadString(kColumns[i].heading), kColumns[i].alignment,
                                   kColumns[i].width);
    connect(m_serverList, &CListCtrl::Click, this, &CMainDlg::OnClickServerList);
    connect(m_serverList, &CListCtrl::DoubleClick, this, [this] { OnDblClkServerList(); });
    placeControls();

    // Window managers here have no extensible system menu: About lives in a context menu.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { OnAbout(); });
    // F1 in any window of the program opens the help index.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, [this] { m_help.OnHelpIndex(); });

    m_transport.Open(this);
    OnRefresh();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move(desktop.x() + (desktop.width() - width()) / 2,
             desktop.y() + (desktop.height() - height()) / 2);
    }
    return true;
}

void CMainDlg::placeControls()
{
    QWidget* previous = nullptr;
    int bottom = kListGeometry.bottom();
    for (const ButtonPlace& place : kButtonPlaces) {
        QWidget* button = GetDlgItem(place.id);
        button->move(place.x, kButtonRowY);
        button->raise();
        bottom = std::max(bottom, button->geometry().bottom());
    }
    // Tab visits Exit, Help, Refresh, Details, Configure, then the list.
    for (int i = int(std::size(kButtonPlaces)) - 1; i >= 0; --i) {
        QWidget* button = GetDlgItem(kButtonPlaces[i].id);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, m_serverList);

    // The controls sit at fixed pixels; the window fits them, whatever size the template would
    // have in this language's font.
    int right = kListGeometry.right();
    for (const ButtonPlace& place : kButtonPlaces)
        right = std::max(right, GetDlgItem(place.id)->geometry().right());
    setFixedSize(right + 1 + kMargin, bottom + 1 + kMargin);
}

void CMainDlg::OnRefresh()
{
    EnableDlgItem(IDC_CONFIGURE, false);
    EnableDlgItem(IDC_DETAILS, false);
    m_serverList->DeleteAllItems();
    StopWaiting();
    // The exchange names an entry that is about to go.
    m_exchange.reset();
    ClearServers();
    m_interfaceAddresses.clear();
    // Without the port nothing can be found: say so once the window is up, rather than show an
    // empty list that reads as "no servers". The other program may have let go of it since.
    if (!m_transport.IsUsable() && !m_transport.Open(this)) {
        QTimer::singleShot(0, this, [this] {
            MessageBox(LoadString(IDS_PORT_UNUSABLE), LoadString(IDS_WARNING));
        });
    }
    StartDiscoveryRounds();
    if (m_transport.IsUsable())
        m_firewallHint->discoveryStarted();
    else
        m_firewallHint->discoveryEnded();
    SetTimer(IDT_DISCOVERY, m_intervals.discoveryMs);
    m_discoveryOpen = 1;
}

void CMainDlg::SetTimerIntervals(const MainTimerIntervals& intervals)
{
    m_intervals = intervals;
    m_exchangeTimes = ExchangeTimes::ScaledTo(std::chrono::milliseconds(intervals.requestWaitMs),
                                              std::chrono::milliseconds(intervals.replyWaitMs));
}

void CMainDlg::AddServer(std::uint32_t address, const std::uint8_t (&reply)[kMaxDatagram],
                         std::uint32_t interfaceIndex)
{
    ServerEntry* entry = m_servers.AddServer(address, reply);
    m_discoveryRounds.answered(entry != nullptr);
    if (!entry)
        return;
    entry->interfaceIndex = interfaceIndex;
    const DiscoveryTexts texts = ReadDiscoveryReply(reply);
    const WireCodePage codePage = CurrentCodePage();
    const int row = m_serverList->GetItemCount();
    m_serverList->InsertItem(row, codePage.Decode(texts.name));
    m_serverList->SetItemText(row, 1, QString::fromStdString(FormatIPv4(address)));
    m_serverList->SetItemText(row, 2, codePage.Decode(texts.workgroup));

    // Which network the server is on, and whether its page can be opened from here.
    auto known = m_interfaceAddresses.find(interfaceIndex);
    if (known == m_interfaceAddresses.end())
        known =
            m_interfaceAddresses.emplace(interfaceIndex, m_transport.AddressesOf(interfaceIndex))
                .first;
    const auto reach = ReachOf(address, known->second);
    if (!reach)
        return;
    QString tip = LoadString(IDS_FOUND_ON)
                      .arg(QString::fromStdString(reach->foundOn.interfaceName),
                           QString::fromStdString(FormatInterfaceAddress(reach->foundOn)));
    if (!reach->reachable)
        tip += QLatin1Char('\n') + unreachableText(*reach);
    for (int column = 0; column < m_serverList->columnCount(); ++column)
        m_serverList->item(row, column)->setToolTip(tip);
}

void CMainDlg::OnClickServerList(const QPoint& point)
{
    const int row = m_serverList->HitTest(point);
    if (row >= 0)
        SelectServerByRow(row);
    EnableDlgItem(IDC_CONFIGURE, row >= 0);
    EnableDlgItem(IDC_DETAILS, row >= 0);
}

void CMainDlg::OnDblClkServerList()
{
    // No hit test: the first click of the double-click has selected the row already.
    const ServerEntry* entry = FindSelectedServer();
    if (!entry)
        return;
    const auto reach = ReachOf(entry->address, m_transport.AddressesOf(entry->interfaceIndex));
    if (reach && !reach->reachable) {
        // A reply still awaited must not open its window over this message.
        StopWaiting();
        MessageBox(unreachableText(*reach), LoadString(IDS_WARNING));
        return;
    }
    // A server without an address has no page to open.
    if (entry->address == 0)
        return;
    m_opener.open(QStringLiteral("http://") + QString::fromStdString(FormatIPv4(entry->address)));
}

void CMainDlg::OnAbout()
{
    CAboutDlg about(this);
    about.SetMessageBoxes(&messageBoxes());
    about.DoModal();
}

void CMainDlg::OnTimer(int id)
{
    // One-shot: stopped before its work, which may start it again.
    KillTimer(id);
    if (id == IDT_DISCOVERY) {
        m_discoveryOpen = 0;
        m_discoveryRounds.stop();
        KillTimer(IDT_DISCOVERY_COPY);
        m_firewallHint->discoveryEnded();
    }
    if (id == IDT_DISCOVERY_COPY)
        OnDiscoveryTime();
    if (id == IDT_REQUEST_WAIT)
        OnExchangeTime();
}

bool CMainDlg::event(QEvent* event)
{
    // A datagram that opens a dialog stays valid until the dialog has closed; the ones behind
    // it are handled by the dialog's loop, once each and in order.
    if (m_replies.receive(event)) {
        serversArrived();
        return true;
    }
    return CDialog::event(event);
}

void CMainDlg::serversArrived()
{
    // Each row is in the list as soon as its server was added.
}

void CMainDlg::DispatchReply(const ReceivedDatagram& reply)
{
    MessageHeader header;
    std::memcpy(&header, reply.data, sizeof header);
    if (header.type == MSG_DISCOVER) {
        m_firewallHint->replyArrived();
        if (m_discoveryOpen)
            AddServer(reply.source, reply.data, reply.interfaceIndex);
    } else if (!m_exchange || &m_exchange->server() != FindSelectedServer()) {
        // Only the selected server's exchange is listened to.
        return;
    }
    // A restarting server is awaited by its discovery reply too.
    if (m_exchange && (header.type != MSG_DISCOVER || m_exchange->busy()))
        Present(m_exchange->onDatagram(reply, std::chrono::steady_clock::now()));
}

void CMainDlg::paintEvent(QPaintEvent* event)
{
    CDialog::paintEvent(event);
    QPainter painter(this);
    const QPixmap banner = LoadBitmap(IDB_BANNER);
    painter.drawPixmap(QRect(kBannerPosition, kBannerArea.boundedTo(banner.size())), banner,
                       QRect(QPoint(0, 0), kBannerArea.boundedTo(banner.size())));
}

void CMainDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse &&
        m_serverList->geometry().contains(event->pos())) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    QAction* about = menu.addAction(LoadString(IDS_ABOUTBOX));
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : mapToGlobal(QPoint(kMargin, kMargin));
    if (menu.exec(at) == about)
        OnAbout();
}

void CMainDlg::done(int result)
{
    // The window goes away with the modal run; so do the timers and the server entries.
    KillTimer(IDT_DISCOVERY);
    KillTimer(IDT_DISCOVERY_COPY);
    m_discoveryRounds.stop();
    StopWaiting();
    m_exchange.reset();
    m_firewallHint->discoveryEnded();
    CDialog::done(result);
    ClearServers();
}
