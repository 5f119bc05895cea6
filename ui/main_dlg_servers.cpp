// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's server list: rows from discovery replies, the selection that follows the
// current row, sorting by a heading, the filter with its count, and the server's web page.
#include "main_dlg.h"

#include "core/discovery_reply.h"
#include "core/server_reach.h"
#include "platform/list_ctrl.h"
#include "platform/load_string.h"
#include "platform/url_opener.h"
#include "platform/user_locale.h"
#include "protocol/value_codec.h"
#include "res/resource_ids.h"
#include "server_list_model.h"
#include "server_list_proxy.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

namespace {

constexpr int kColumnWidths[ServerListModel::ColumnCount] = {150, 90, 150};

QString unreachableText(const ServerReach& reach)
{
    return LoadString(IDS_NOT_REACHABLE).arg(QString::fromStdString(FormatNetwork(reach.foundOn)));
}

// A server found on a port of this computer that has no IPv4 address: why its page cannot be
// opened, and what to do.
QString noAddressText(const std::string& interfaceName)
{
    return LoadString(IDS_NO_ADDRESS_HERE).arg(QString::fromStdString(interfaceName));
}

// The filter field. Enter in it goes on to the rows it kept, and Escape empties it; passed on to
// the window, either would end the program.
class FilterEdit : public QLineEdit
{
public:
    FilterEdit(QWidget* rows, QWidget* parent) : QLineEdit(parent), m_rows(rows) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            m_rows->setFocus(Qt::TabFocusReason);
            return;
        }
        if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
            event->accept();
            clear();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    QWidget* m_rows;
};

} // namespace

void CMainDlg::setUpServerList()
{
    m_serverList->setModel(m_shownServers);
    m_shownServers->Follow(m_serverList->selectionModel());
    m_serverList->SetExtendedStyle(m_serverList->GetExtendedStyle() | LVS_EX_GRIDLINES |
                                   LVS_EX_FULLROWSELECT);
    for (int column = 0; column < ServerListModel::ColumnCount; ++column)
        m_serverList->setColumnWidth(column, kColumnWidths[column]);
    // Arrival order until the user clicks a heading.
    QHeaderView* headings = m_serverList->horizontalHeader();
    headings->setSectionsClickable(true);
    headings->setSortIndicator(-1, Qt::AscendingOrder);
    m_serverList->setSortingEnabled(true);

    connect(m_serverList, &CListCtrl::Click, this, &CMainDlg::OnClickServerList);
    connect(m_serverList, &CListCtrl::DoubleClick, this, [this] { OnDblClkServerList(); });
    connect(m_serverList, &CListCtrl::Return, this, [this] { OnConfigure(); });
    connect(m_shownServers, &ServerListProxy::CurrentServerChanged, this,
            [this](const ServerEntry* entry) {
                EnableDlgItem(IDC_CONFIGURE, entry != nullptr);
                EnableDlgItem(IDC_DETAILS, entry != nullptr);
            });

    m_filterLabel = new QLabel(LoadString(IDS_FILTER), this);
    m_filterLabel->setObjectName(QStringLiteral("filterLabel"));
    m_filter = new FilterEdit(m_serverList, this);
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setClearButtonEnabled(true);
    // Assistive technology reads the list and the clear button by these names, not by kind.
    m_serverList->setAccessibleName(LoadString(IDS_SERVER_LIST));
    const QString clearText = LoadString(IDS_CLEAR_FILTER);
    if (auto* clear = m_filter->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(clearText);
    for (QToolButton* button : m_filter->findChildren<QToolButton*>()) {
        button->setAccessibleName(clearText);
        button->setToolTip(clearText);
    }
    // The label names the field for assistive technology.
    m_filterLabel->setBuddy(m_filter);
    m_serverCount = new QLabel(this);
    m_serverCount->setObjectName(QStringLiteral("serverCount"));
    m_serverCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(m_filter, &QLineEdit::textChanged, m_shownServers,
            [this](const QString& text) { m_shownServers->SetFilterText(text); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_filter->setFocus(Qt::ShortcutFocusReason);
        m_filter->selectAll();
    });

    // Servers the filter passes over are counted too.
    connect(m_serverModel, &QAbstractItemModel::rowsInserted, this, [this] { showServerCount(); });
    connect(m_shownServers, &QAbstractItemModel::rowsInserted, this, [this] { showServerCount(); });
    connect(m_shownServers, &QAbstractItemModel::rowsRemoved, this, [this] { showServerCount(); });
    connect(m_shownServers, &QAbstractItemModel::modelReset, this, [this] { showServerCount(); });
    showServerCount();
}

QString CMainDlg::serverCountText(int shown, int found)
{
    const QLocale numbers = CurrentLocale();
    return LoadString(IDS_SERVER_COUNT).arg(numbers.toString(shown), numbers.toString(found));
}

void CMainDlg::showServerCount()
{
    // A batch of replies comes here twice, for the rows found and for the rows shown.
    const std::pair counts{m_shownServers->rowCount(), m_serverModel->rowCount()};
    if (counts == m_countsShown)
        return;
    m_countsShown = counts;
    m_serverCount->setText(serverCountText(counts.first, counts.second));
}

void CMainDlg::AddServer(std::uint32_t address, const std::uint8_t (&reply)[kMaxDatagram],
                         std::uint32_t interfaceIndex)
{
    ServerEntry* entry = m_servers.AddServer(address, reply);
    m_discovery.answered(entry != nullptr);
    if (!entry)
        return;
    entry->interfaceIndex = interfaceIndex;
    DiscoveryTexts texts = ReadDiscoveryReply(reply);
    entry->name = std::move(texts.name);
    entry->workgroup = std::move(texts.workgroup);
    // Which network the server is on: asked once per interface and discovery.
    if (m_interfaceAddresses.find(interfaceIndex) == m_interfaceAddresses.end())
        m_interfaceAddresses.emplace(interfaceIndex, m_transport.AddressesOf(interfaceIndex));
}

void CMainDlg::serversArrived()
{
    m_serverModel->ShowNewServers();
}

QString CMainDlg::toolTipOf(const ServerEntry& entry) const
{
    // Which network the server is on, and whether its page can be opened from here.
    const auto known = m_interfaceAddresses.find(entry.interfaceIndex);
    if (known == m_interfaceAddresses.end())
        return {};
    if (known->second.empty()) {
        const std::string name = m_transport.InterfaceName(entry.interfaceIndex);
        return name.empty() ? QString() : noAddressText(name);
    }
    const auto reach = ReachOf(entry.address, known->second);
    if (!reach)
        return {};
    QString tip = LoadString(IDS_FOUND_ON)
                      .arg(QString::fromStdString(reach->foundOn.interfaceName),
                           QString::fromStdString(FormatInterfaceAddress(reach->foundOn)));
    if (!reach->reachable)
        tip += QLatin1Char('\n') + unreachableText(*reach);
    return tip;
}

void CMainDlg::OnClickServerList(const QPoint& point)
{
    // A click on a row has made it current already. Beside the rows, none is current and the
    // buttons go off; the server stays selected for a request already under way.
    if (m_serverList->HitTest(point) < 0)
        m_shownServers->LeaveNoRowCurrent();
}

void CMainDlg::OnDblClkServerList()
{
    // No hit test: the first click of the double-click has made the row current, or none.
    const ServerEntry* entry = m_shownServers->currentServer();
    if (!entry)
        return;
    const std::vector<InterfaceAddress> own = m_transport.AddressesOf(entry->interfaceIndex);
    const std::string port = own.empty() ? m_transport.InterfaceName(entry->interfaceIndex) : "";
    const auto reach = ReachOf(entry->address, own);
    if (!port.empty() || (reach && !reach->reachable)) {
        // A reply still awaited must not open its window over this message.
        StopWaiting();
        MessageBox(port.empty() ? unreachableText(*reach) : noAddressText(port),
                   LoadString(IDS_WARNING));
        return;
    }
    // A server without an address has no page to open.
    if (entry->address == 0)
        return;
    m_opener.open(QStringLiteral("http://") + QString::fromStdString(FormatIPv4(entry->address)));
}

void CMainDlg::ClearServers()
{
    m_serverModel->ClearServers();
}
