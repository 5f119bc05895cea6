// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sorting, filtering and the selection of the server list.
#include "server_list_proxy.h"

#include "platform/user_locale.h"
#include "server_list_model.h"

#include <QItemSelectionModel>

ServerListProxy::ServerListProxy(ServerListModel& servers, QObject* parent)
    : QSortFilterProxyModel(parent), m_servers(servers), m_texts(CurrentLocale())
{
    // Numeric mode compares runs of digits by value, so NAS-9 sorts before NAS-10.
    m_texts.setCaseSensitivity(Qt::CaseInsensitive);
    m_texts.setNumericMode(true);
    // The address column sorts by its number, the other columns by their text.
    setSortRole(ServerListModel::SortKeyRole);
    setFilterRole(ServerListModel::SearchTextRole);
    // Column 0's SearchTextRole holds all four fields, so filtering on one column covers the whole
    // row.
    setFilterKeyColumn(ServerListModel::NameColumn);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setSourceModel(&servers);
    // Connected before any view's selection model, so these run before it moves the current row.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_settling = true; });
    // The removal is over: the current row goes back to the selected entry, wherever it now is.
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_settling = false;
        showSelected();
    });
    // Sorting and filtering move rows without removing them, so the current row may sit on another
    // server.
    connect(this, &QAbstractItemModel::layoutChanged, this, [this] { showSelected(); });
    // After a reset no entry is shown, so no server is current.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { setCurrent(nullptr); });
}

void ServerListProxy::Follow(QItemSelectionModel* selection)
{
    // Only one selection model is followed; the old one's connections to this proxy are dropped.
    if (m_selection)
        disconnect(m_selection, nullptr, this, nullptr);
    m_selection = selection;
    connect(selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { onCurrentChanged(current); });
    // The new selection model may already have a current row, so it is taken over at once.
    onCurrentChanged(selection->currentIndex());
}

void ServerListProxy::LeaveNoRowCurrent()
{
    // The view is cleared first, under m_settling, so its currentChanged does not pick a server;
    // the list's selected entry is left as it is.
    clearView();
    setCurrent(nullptr);
}

void ServerListProxy::SetFilterText(const QString& text)
{
    setFilterFixedString(text);
}

bool ServerListProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant leftKey = left.data(sortRole());
    const QVariant rightKey = right.data(sortRole());
    // Strings go through the collator; the address's number falls to the default comparison.
    if (leftKey.typeId() == QMetaType::QString)
        return m_texts.compare(leftKey.toString(), rightKey.toString()) < 0;
    return QSortFilterProxyModel::lessThan(left, right);
}

ServerEntry* ServerListProxy::entryAt(const QModelIndex& index) const
{
    return index.isValid() ? m_servers.entryAt(mapToSource(index).row()) : nullptr;
}

QModelIndex ServerListProxy::indexOf(const ServerEntry* entry) const
{
    const int row = entry != nullptr ? m_servers.rowOf(entry) : -1;
    return row >= 0 ? mapFromSource(m_servers.index(row, ServerListModel::NameColumn))
                    : QModelIndex();
}

void ServerListProxy::onCurrentChanged(const QModelIndex& current)
{
    // A current row moved by removal or by clearView is not the user's choice and is ignored.
    if (m_settling)
        return;
    // The highlight is the current row, also where the current row moved without selecting.
    if (current.isValid() && !m_selection->isRowSelected(current.row()))
        m_selection->select(current,
                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ServerEntry* entry = entryAt(current);
    // An invalid current row clears only the current server; the list's selected entry stays.
    if (entry != nullptr)
        m_servers.servers().SelectServer(entry);
    setCurrent(entry);
}

void ServerListProxy::showSelected()
{
    if (!m_selection)
        return;
    ServerList& servers = m_servers.servers();
    // Invalid when the selected entry is filtered out, not shown yet, or when none is selected.
    const QModelIndex row = indexOf(servers.FindSelectedServer());
    if (!row.isValid()) {
        servers.SelectServer(nullptr);
        clearView();
        setCurrent(nullptr);
    } else if (m_current == nullptr) {
        clearView();
    } else if (m_selection->currentIndex().row() != row.row()) {
        m_selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                              QItemSelectionModel::Rows);
    }
}

void ServerListProxy::clearView()
{
    // With nothing current and nothing highlighted there is nothing to clear and no signal to
    // suppress.
    if (!m_selection || (!m_selection->currentIndex().isValid() && !m_selection->hasSelection()))
        return;
    m_settling = true;
    m_selection->clear();
    m_settling = false;
}

void ServerListProxy::setCurrent(ServerEntry* entry)
{
    // The signal is sent only on a change, so listeners do not refresh for the same server twice.
    if (entry == m_current)
        return;
    m_current = entry;
    emit CurrentServerChanged(entry);
}
