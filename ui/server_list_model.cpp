// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The discovered servers as a table.
#include "server_list_model.h"

#include "platform/list_ctrl.h"
#include "platform/load_string.h"
#include "platform/user_locale.h"
#include "protocol/value_codec.h"
#include "res/resource_ids.h"

namespace {

// A column's heading string number and its alignment, used for both the cells and the header.
struct ColumnLook
{
    int heading;
    Qt::Alignment alignment;
};
// Indexed by Column, so the order must stay name, address, workgroup.
constexpr ColumnLook kColumns[ServerListModel::ColumnCount] = {
    {IDS_NAME, Qt::AlignLeft}, {IDS_IP_ADDRESS, Qt::AlignRight}, {IDS_WORKGROUP, Qt::AlignRight}};

} // namespace

// The same order serves the filter text and the tab-separated copy, so both always list the mac
// last.
QStringList ServerListModel::fieldsOf(const RowTexts& texts)
{
    return {texts.cells[NameColumn], texts.cells[AddressColumn], texts.cells[WorkgroupColumn],
            texts.mac};
}

ServerListModel::ServerListModel(ServerList& servers, ToolTipSource toolTips, QObject* parent)
    : QAbstractTableModel(parent), m_servers(servers), m_toolTips(std::move(toolTips))
{
}

void ServerListModel::ShowNewServers()
{
    // Rows shown so far; entries past this index are listed but not yet shown.
    const int shown = static_cast<int>(m_rows.size());
    const int listed = m_servers.size();
    // With nothing new no signal is sent, so beginInsertRows never gets a first row past its last.
    if (listed <= shown)
        return;
    const WireCodePage codePage = CurrentCodePage();
    // With 3 rows shown and 5 entries listed, this announces rows 3 to 4 and decodes those two.
    beginInsertRows(QModelIndex(), shown, listed - 1);
    for (int row = shown; row < listed; ++row) {
        const ServerEntry* entry = m_servers.at(row);
        m_rows.push_back(
            {{codePage.Decode(entry->name), QString::fromStdString(FormatIPv4(entry->address)),
              codePage.Decode(entry->workgroup)},
             QString::fromStdString(FormatMac(entry->mac))});
        // Lets rowOf answer without a search; row i of m_rows is entry i because the list is only
        // appended.
        m_rowOf.emplace(entry, row);
    }
    endInsertRows();
}

void ServerListModel::ClearServers()
{
    // The reset brackets the emptying, so views drop their rows before the entries they point to
    // are destroyed.
    beginResetModel();
    m_servers.ClearServers();
    m_rows.clear();
    // Its keys are pointers to the destroyed entries, so it is emptied with them.
    m_rowOf.clear();
    endResetModel();
}

ServerEntry* ServerListModel::entryAt(int row) const
{
    // Bounded by the rows shown, not by the list, so an entry listed before ShowNewServers ran
    // gives nullptr.
    return row >= 0 && row < rowCount() ? m_servers.at(row) : nullptr;
}

int ServerListModel::rowOf(const ServerEntry* entry) const
{
    const auto found = m_rowOf.find(entry);
    return found != m_rowOf.end() ? found->second : -1;
}

int ServerListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no item has children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ServerListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ServerListModel::data(const QModelIndex& index, int role) const
{
    // Views may ask for an index outside the table; such a request gets an empty value instead of
    // a read past m_rows.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const RowTexts& texts = m_rows[static_cast<std::size_t>(index.row())];
    const ServerEntry& entry = *m_servers.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // A screen reader reads a row as its cells in turn, with the network they describe.
        return texts.cells[index.column()];
    case Qt::TextAlignmentRole:
        return int(kColumns[index.column()].alignment | Qt::AlignVCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // Without a tooltip source the tooltip and the accessible description are empty.
        return m_toolTips ? m_toolTips(entry) : QString();
    case SortKeyRole:
        if (index.column() == AddressColumn)
            return entry.address; // 10.0.0.9 before 10.0.0.10
        return texts.cells[index.column()];
    case SearchTextRole:
        // A line apart each, so no text is found across two of them.
        return fieldsOf(texts).join(QLatin1Char('\n'));
    case kRowCopyRole:
        // Tab-separated, as the copy of a row takes it.
        return fieldsOf(texts).join(QLatin1Char('\t'));
    default:
        return {};
    }
}

QVariant ServerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return LoadString(kColumns[section].heading);
    if (role == Qt::TextAlignmentRole)
        return int(kColumns[section].alignment | Qt::AlignVCenter);
    // A heading's first click sorts A to Z and low to high, whatever the style's arrows say.
    if (role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);
    return {};
}
