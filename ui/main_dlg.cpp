// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window.
#include "main_dlg.h"

#include "about_dlg.h"
#include "help_choice.h"
#include "platform/data_exchange.h"
#include "platform/install_paths.h"
#include "platform/list_ctrl.h"
#include "platform/load_string.h"
#include "platform/paint_pacer.h"
#include "platform/resource_images.h"
#include "res/resource_ids.h"
#include "server_list_model.h"
#include "server_list_proxy.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {

// Where the window puts its banner, filter row, list and buttons, in pixels. The filter row is
// as tall as its field in this language's font; the list and the buttons follow it down.
constexpr QPoint kBannerPosition(15, 12);
constexpr QSize kBannerArea(475, 73);
constexpr int kFilterRowY = 100;
constexpr QSize kListSize(453, 183);
constexpr int kListBelowFilter = 8;
constexpr int kButtonsBelowList = 18;
constexpr int kLabelGap = 6;
constexpr int kMargin = 15;
// The count keeps room for numbers of five digits.
constexpr int kWidestCount = 88'888;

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

} // namespace

CMainDlg::CMainDlg(DeviceTransport& transport, UrlOpener& opener, QWidget* owner)
    : CDialog(IDD_MAIN, owner), m_transport(transport), m_sink(transport), m_opener(opener),
      m_help(opener, HelpFolder(QString::fromLatin1(kEnglishHelpFile)), ProcessEnvironment),
      m_firewallHint(new FirewallHint(
          [this](const QString& text) { MessageBox(text, LoadString(IDS_WARNING)); }, this)),
      m_serverModel(new ServerListModel(
          m_servers, [this](const ServerEntry& entry) { return toolTipOf(entry); }, this)),
      m_shownServers(new ServerListProxy(*m_serverModel, this))
{
    BindClicked(IDC_REFRESH, [this] { OnRefresh(); });
    BindClicked(IDC_DETAILS, [this] { OnDetails(); });
    BindClicked(IDC_CONFIGURE, [this] { OnConfigure(); });
    BindClicked(IDC_HELP_BUTTON, [this] { OnHelpButton(); });
    new PaintPacer(*this);
    connect(&m_transport, &DeviceTransport::received, this, &CMainDlg::onReceived);
    connect(&m_discovery, &DiscoveryRun::ended, this, &CMainDlg::OnDiscoveryEnd);
}

CMainDlg::~CMainDlg()
{
    // The view, model and proxy are children and go after the server list they show.
    if (m_serverList)
        m_serverList->setModel(nullptr);
}

void CMainDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_SERVER_LIST, m_serverList);
}

bool CMainDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The servers are asked first and answer while the rest of the window is built; their
    // replies wait for the event loop, which only runs once the list is ready for them.
    m_transport.Open();
    OnRefresh();

    const QIcon icon = LoadIcon(IDR_MAINFRAME);
    setWindowIcon(icon);
    setUpServerList();
    placeControls();

    // Window managers here have no extensible system menu: About lives in a context menu.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { OnAbout(); });
    // F1 in any window of the program opens the help index.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, [this] { m_help.OnHelpIndex(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move(desktop.x() + (desktop.width() - width()) / 2,
             desktop.y() + (desktop.height() - height()) / 2);
    }
    return true;
}

void CMainDlg::placeControls()
{
    // The filter row: label and count as wide as their texts, the field between them.
    const int rowHeight =
        std::max({m_filter->sizeHint().height(), m_filterLabel->sizeHint().height(),
                  m_serverCount->sizeHint().height()});
    const int listRight = kMargin + kListSize.width();
    m_filterLabel->setGeometry(kMargin, kFilterRowY, m_filterLabel->sizeHint().width(), rowHeight);
    const int countWidth = m_serverCount->fontMetrics().horizontalAdvance(
                               serverCountText(kWidestCount, kWidestCount)) +
                           1;
    m_serverCount->setGeometry(listRight - countWidth, kFilterRowY, countWidth, rowHeight);
    const int fieldLeft = m_filterLabel->geometry().right() + 1 + kLabelGap;
    m_filter->setGeometry(fieldLeft, kFilterRowY, m_serverCount->x() - 2 * kLabelGap - fieldLeft,
                          rowHeight);
    const QRect list(QPoint(kMargin, kFilterRowY + rowHeight + kListBelowFilter), kListSize);
    m_serverList->setGeometry(list);

    QWidget* previous = nullptr;
    int bottom = list.bottom();
    for (const ButtonPlace& place : kButtonPlaces) {
        QWidget* button = GetDlgItem(place.id);
        button->move(place.x, list.bottom() + kButtonsBelowList);
        button->raise();
        bottom = std::max(bottom, button->geometry().bottom());
    }
    // Tab visits Exit, Help, Refresh, Details, Configure, then the filter and the list.
    for (int i = int(std::size(kButtonPlaces)) - 1; i >= 0; --i) {
        QWidget* button = GetDlgItem(kButtonPlaces[i].id);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, m_filter);
    setTabOrder(m_filter, m_serverList);

    // The controls sit at fixed pixels; the window fits them, whatever size the template would
    // have in this language's font.
    int right = list.right();
    for (const ButtonPlace& place : kButtonPlaces)
        right = std::max(right, GetDlgItem(place.id)->geometry().right());
    setFixedSize(right + 1 + kMargin, bottom + 1 + kMargin);
}

void CMainDlg::OnRefresh()
{
    EnableDlgItem(IDC_CONFIGURE, false);
    EnableDlgItem(IDC_DETAILS, false);
    // The exchanges name entries that are about to go.
    StopEveryJob();
    ClearServers();
    m_interfaceAddresses.clear();
    // Without the port nothing can be found: say so once the window is up, rather than show an
    // empty list that reads as "no servers". The other program may have let go of it since.
    if (!m_transport.IsUsable() && !m_transport.Open()) {
        QTimer::singleShot(0, this, [this] {
            MessageBox(LoadString(IDS_PORT_UNUSABLE), LoadString(IDS_WARNING));
        });
    }
    if (m_transport.IsUsable()) {
        m_discovery.start(std::chrono::milliseconds(m_intervals.discoveryMs));
        m_firewallHint->discoveryStarted();
    } else {
        m_discovery.stop();
        m_firewallHint->discoveryEnded();
    }
}

void CMainDlg::SetTimerIntervals(const MainTimerIntervals& intervals)
{
    m_intervals = intervals;
    m_exchangeTimes = ExchangeTimes::ScaledTo(std::chrono::milliseconds(intervals.requestWaitMs),
                                              std::chrono::milliseconds(intervals.replyWaitMs));
    m_exchangeSink.setInterval(SharedDiscovery::IntervalFor(m_exchangeTimes));
}

void CMainDlg::OnAbout()
{
    auto* about = new CAboutDlg(this);
    about->SetMessageBoxes(&messageBoxes());
    connect(about, &QDialog::finished, about, &QObject::deleteLater);
    if (!about->Open())
        about->deleteLater();
}

void CMainDlg::OnDiscoveryEnd()
{
    m_discovery.stop();
    m_firewallHint->discoveryEnded();
}

void CMainDlg::onReceived(const ReceivedBatch& batch)
{
    for (std::size_t i = 0; i < batch.size(); ++i) {
        batch.copyTo(i, m_reply);
        DispatchReply(m_reply);
    }
    serversArrived();
}

void CMainDlg::DispatchReply(const ReceivedDatagram& reply)
{
    MessageHeader header;
    std::memcpy(&header, reply.data, sizeof header);
    if (header.type == MSG_DISCOVER) {
        m_firewallHint->replyArrived();
        if (m_discovery.open())
            AddServer(reply.source, reply.data, reply.interfaceIndex);
    }
    // Every exchange under way judges the datagram and keeps what its own server sent, wherever
    // the highlight is. One may end another by what it shows, so each is looked for again.
    std::vector<QPointer<ExchangeJob>> jobs;
    if (m_job)
        jobs.emplace_back(m_job.get());
    for (const auto& job : m_writesAway)
        jobs.emplace_back(job.get());
    for (const QPointer<ExchangeJob>& job : jobs) {
        if (job)
            job->deliver(reply);
    }
}

void CMainDlg::paintEvent(QPaintEvent* event)
{
    CDialog::paintEvent(event);
    // Loaded at the first paint: the count beside the list repaints the window behind it.
    if (m_banner.isNull())
        m_banner = LoadBitmap(IDB_BANNER);
    QPainter painter(this);
    painter.drawPixmap(QRect(kBannerPosition, kBannerArea.boundedTo(m_banner.size())), m_banner,
                       QRect(QPoint(0, 0), kBannerArea.boundedTo(m_banner.size())));
}

void CMainDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse &&
        m_serverList->geometry().contains(event->pos())) {
        event->ignore();
        return;
    }
    // Shown without a loop of its own; it goes when it closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(LoadString(IDS_ABOUTBOX)), &QAction::triggered, this,
            &CMainDlg::OnAbout);
    menu->popup(event->reason() == QContextMenuEvent::Mouse
                    ? event->globalPos()
                    : mapToGlobal(QPoint(kMargin, kMargin)));
}

void CMainDlg::done(int result)
{
    // The window goes away with the modal run; so do the timers and the server entries.
    m_discovery.stop();
    StopEveryJob();
    m_firewallHint->discoveryEnded();
    CDialog::done(result);
    ClearServers();
}
