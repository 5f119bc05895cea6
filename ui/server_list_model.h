// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The discovered servers as a table for the main window's list: one row per entry of the server
// list, in arrival order, with the texts, tooltip and accessible text of each row.
#pragma once

#include "core/server_list.h"

#include <QAbstractTableModel>

#include <functional>
#include <unordered_map>
#include <vector>

class ServerListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, AddressColumn, WorkgroupColumn, ColumnCount };
    enum Role {
        // What a column sorts by: the address as a number, the texts as texts.
        SortKeyRole = Qt::UserRole + 1,
        // Name, address, workgroup and mac of the row, for the filter.
        SearchTextRole,
    };
    // The row's tooltip: where the server was found and whether its page can be reached.
    using ToolTipSource = std::function<QString(const ServerEntry&)>;

    ServerListModel(ServerList& servers, ToolTipSource toolTips, QObject* parent = nullptr);

    // Shows, as one insertion, every entry listed since the last call. A burst of replies is
    // listed first and shown once, so the view lays out the new rows once.
    void ShowNewServers();
    // Empties the server list and the rows together.
    void ClearServers();

    ServerList& servers() const { return m_servers; }
    // The entry of a row, or nullptr.
    ServerEntry* entryAt(int row) const;
    // The row of an entry, or -1 when it is not shown.
    int rowOf(const ServerEntry* entry) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // Decoded once, when the row is shown: painting, sorting and filtering read them often.
    struct RowTexts
    {
        QString cells[ColumnCount];
        QString mac;
    };
    // Name, address, workgroup and mac, as the filter and the clipboard take them.
    static QStringList fieldsOf(const RowTexts& texts);

    ServerList& m_servers;
    ToolTipSource m_toolTips;
    std::vector<RowTexts> m_rows;
    std::unordered_map<const ServerEntry*, int> m_rowOf;
};
