// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report-view list on the toolkit's table view, which also exposes rows and cells to
// assistive technology.
#include "platform/list_ctrl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>

#include <algorithm>

CListCtrl::CListCtrl(QWidget* parent) : QTableView(parent), m_rows(new QStandardItemModel(this))
{
    setModel(m_rows);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTabKeyNavigation(false);
    SetExtendedStyle(0);
}

bool CListCtrl::showsOwnRows() const
{
    return model() == m_rows;
}

int CListCtrl::InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width)
{
    if (!showsOwnRows())
        return -1;
    column = std::clamp(column, 0, m_rows->columnCount());
    m_rows->insertColumn(column);
    m_alignments.insert(m_alignments.begin() + column, alignment);
    auto* header = new QStandardItem(heading);
    header->setTextAlignment(alignment | Qt::AlignVCenter);
    m_rows->setHorizontalHeaderItem(column, header);
    setColumnWidth(column, width);
    return column;
}

QStandardItem* CListCtrl::newCell(int column, const QString& text) const
{
    auto* cell = new QStandardItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setTextAlignment(m_alignments.at(static_cast<std::size_t>(column)) | Qt::AlignVCenter);
    return cell;
}

int CListCtrl::InsertItem(int row, const QString& text)
{
    if (!showsOwnRows() || m_rows->columnCount() == 0)
        return -1;
    row = row < 0 || row > m_rows->rowCount() ? m_rows->rowCount() : row;
    QList<QStandardItem*> cells;
    for (int column = 0; column < m_rows->columnCount(); ++column)
        cells.append(newCell(column, column == 0 ? text : QString()));
    m_rows->insertRow(row, cells);
    return row;
}

bool CListCtrl::SetItemText(int row, int column, const QString& text)
{
    if (!showsOwnRows() || row < 0 || row >= m_rows->rowCount() || column < 0 ||
        column >= m_rows->columnCount())
        return false;
    if (QStandardItem* cell = m_rows->item(row, column))
        cell->setText(text);
    else
        m_rows->setItem(row, column, newCell(column, text));
    return true;
}

void CListCtrl::DeleteAllItems()
{
    if (showsOwnRows())
        m_rows->setRowCount(0);
}

QString CListCtrl::GetItemText(int row, int column) const
{
    return model() != nullptr ? model()->index(row, column).data().toString() : QString();
}

int CListCtrl::GetItemCount() const
{
    return model() != nullptr ? model()->rowCount() : 0;
}

int CListCtrl::HitTest(const QPoint& point) const
{
    const QPoint inView = viewport()->mapFrom(this, point);
    if (!viewport()->rect().contains(inView) || columnAt(inView.x()) < 0)
        return -1;
    return rowAt(inView.y());
}

void CListCtrl::SetExtendedStyle(unsigned style)
{
    m_extendedStyle = style;
    setShowGrid((style & LVS_EX_GRIDLINES) != 0);
    setSelectionBehavior((style & LVS_EX_FULLROWSELECT) != 0 ? QAbstractItemView::SelectRows
                                                             : QAbstractItemView::SelectItems);
}

bool CListCtrl::viewportEvent(QEvent* event)
{
    const bool handled = QTableView::viewportEvent(event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_afterDoubleClick = true;
            emit DoubleClick(viewport()->mapTo(this, mouse->position().toPoint()));
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The release that ends a double-click is not a click of its own.
            if (!m_afterDoubleClick)
                emit Click(viewport()->mapTo(this, mouse->position().toPoint()));
            m_afterDoubleClick = false;
        }
    }
    return handled;
}

void CListCtrl::keyPressEvent(QKeyEvent* event)
{
    // The toolkit copies the current cell alone; a row is what the user sees selected.
    if (event->matches(QKeySequence::Copy)) {
        copySelectedRows();
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid()) {
        event->accept();
        emit Return();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CListCtrl::focusInEvent(QFocusEvent* event)
{
    // The toolkit would make the first row current, unselected, on the way in: focus alone
    // picks no row, and the first arrow key then selects the first row.
    if (!currentIndex().isValid())
        setCurrentIndex(QModelIndex());
    QTableView::focusInEvent(event);
}

void CListCtrl::keyboardSearch(const QString& search)
{
    // Typed letters look for a row by its first column, whichever cell was clicked.
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.column() != 0)
        selectionModel()->setCurrentIndex(current.siblingAtColumn(0),
                                          QItemSelectionModel::NoUpdate);
    QTableView::keyboardSearch(search);
}

QModelIndex CListCtrl::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // In a list of whole rows Home and End go to the first and last row, not to a row's ends.
    if (selectionBehavior() == SelectRows && (action == MoveHome || action == MoveEnd))
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

QItemSelectionModel::SelectionFlags CListCtrl::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags command = QTableView::selectionCommand(index, event);
    // Control with a click or Space would leave the current row unselected: in a list of one
    // selected row the highlight is the current row.
    if (selectionMode() == SingleSelection && command.testFlag(QItemSelectionModel::Deselect)) {
        command = QItemSelectionModel::ClearAndSelect;
        if (selectionBehavior() == SelectRows)
            command |= QItemSelectionModel::Rows;
    }
    return command;
}

void CListCtrl::copySelectedRows() const
{
    if (model() == nullptr || selectionModel() == nullptr)
        return;
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        return;
    QString text;
    for (const int row : rows) {
        const QVariant own = model()->index(row, 0).data(kRowCopyRole);
        if (own.isValid()) {
            text += own.toString();
        } else {
            QStringList cells;
            for (int column = 0; column < model()->columnCount(); ++column)
                cells << model()->index(row, column).data().toString();
            text += cells.join(QLatin1Char('\t'));
        }
        text += QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(text);
}
