// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The server list as the window shows it: in arrival order until a column is sorted, cut down
// to the rows that hold a filter text, and with the view's current row bound to the selected
// entry, so sorting, filtering and new rows never change which server is selected.
#pragma once

#include <QCollator>
#include <QPointer>
#include <QSortFilterProxyModel>

class QItemSelectionModel;
class ServerListModel;
struct ServerEntry;

class ServerListProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ServerListProxy(ServerListModel& servers, QObject* parent = nullptr);

    // The view's selection over this model: the current row, whatever moved it, is the selected
    // server and the only highlighted row; the selected server's row stays current through
    // sorting, filtering and new rows. A row the filter hides is selected no more.
    void Follow(QItemSelectionModel* selection);
    // No row current or highlighted, while the selected server stays selected: a request under
    // way with it is still answered.
    void LeaveNoRowCurrent();
    // Keeps the rows whose name, address, workgroup or mac contain `text`, in any case.
    void SetFilterText(const QString& text);

    ServerEntry* entryAt(const QModelIndex& index) const;
    // Column 0 of the entry's row; invalid when the entry is not shown.
    QModelIndex indexOf(const ServerEntry* entry) const;
    // The server of the current row, or nullptr.
    ServerEntry* currentServer() const { return m_current; }

signals:
    void CurrentServerChanged(ServerEntry* entry);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void onCurrentChanged(const QModelIndex& current);
    // After rows went or moved: the current row back on the selected entry, or nothing selected.
    void showSelected();
    void clearView();
    void setCurrent(ServerEntry* entry);

    ServerListModel& m_servers;
    // Names and workgroups in the interface language's order, in any case, NAS-9 before NAS-10.
    QCollator m_texts;
    QPointer<QItemSelectionModel> m_selection;
    ServerEntry* m_current = nullptr;
    // Rows are going: the selection model moves the current row to a neighbour of its own
    // accord, which is not the user's choice.
    bool m_settling = false;
};
