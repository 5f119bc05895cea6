// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report-view list on the toolkit's table, which also exposes rows and cells to
// assistive technology.
#include "platform/list_ctrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>

// A cell that tells its list of a change instead of the view. A discovery on a large segment
// adds thousands of rows in one go, each with texts and tooltips set one by one; the view would
// work out where every one of those cells lies on the screen, only to repaint once afterwards.
// The tooltip, the same for a row's cells, is kept apart, so setting it grows no list of values.
class ListCell : public QTableWidgetItem
{
public:
    explicit ListCell(const QString& text) : QTableWidgetItem(text) {}

    QVariant data(int role) const override
    {
        if (role == Qt::ToolTipRole) {
            return m_toolTip;
        }
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override
    {
        auto* list = static_cast<CListCtrl*>(tableWidget());
        if (role == Qt::ToolTipRole) {
            m_toolTip = value;
        } else if (list == nullptr) {
            QTableWidgetItem::setData(role, value);
        } else {
            const QSignalBlocker quiet(list->model());
            QTableWidgetItem::setData(role, value);
        }
        if (list != nullptr) {
            list->rowChanged(row());
        }
    }

    QTableWidgetItem* clone() const override { return new ListCell(*this); }

private:
    QVariant m_toolTip;
};

CListCtrl::CListCtrl(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(0);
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

int CListCtrl::InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width)
{
    column = std::clamp(column, 0, columnCount());
    insertColumn(column);
    m_alignments.insert(m_alignments.begin() + column, alignment);
    auto* header = new QTableWidgetItem(heading);
    header->setTextAlignment(alignment | Qt::AlignVCenter);
    setHorizontalHeaderItem(column, header);
    setColumnWidth(column, width);
    return column;
}

QTableWidgetItem* CListCtrl::newCell(int column, const QString& text) const
{
    auto* item = new ListCell(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(m_alignments.at(static_cast<std::size_t>(column)) | Qt::AlignVCenter);
    return item;
}

QTableWidgetItem* CListCtrl::cell(int row, int column)
{
    QTableWidgetItem* item = this->item(row, column);
    if (item == nullptr) {
        item = newCell(column, QString());
        setItem(row, column, item);
    }
    return item;
}

int CListCtrl::InsertItem(int row, const QString& text)
{
    if (columnCount() == 0) {
        return -1;
    }
    row = row < 0 || row > rowCount() ? rowCount() : row;
    insertRow(row);
    {
        const QSignalBlocker quiet(model());
        for (int column = 0; column < columnCount(); ++column) {
            setItem(row, column, newCell(column, column == 0 ? text : QString()));
        }
    }
    rowChanged(row);
    return row;
}

void CListCtrl::rowChanged(int row)
{
    if (row < 0) {
        return;
    }
    if (m_firstChangedRow < 0) {
        m_firstChangedRow = m_lastChangedRow = row;
        QMetaObject::invokeMethod(this, &CListCtrl::announceChangedRows, Qt::QueuedConnection);
        return;
    }
    m_firstChangedRow = std::min(m_firstChangedRow, row);
    m_lastChangedRow = std::max(m_lastChangedRow, row);
}

void CListCtrl::announceChangedRows()
{
    const int first = m_firstChangedRow;
    const int last = std::min(m_lastChangedRow, rowCount() - 1);
    m_firstChangedRow = m_lastChangedRow = -1;
    if (first >= 0 && first <= last && columnCount() > 0) {
        emit model()->dataChanged(model()->index(first, 0),
                                  model()->index(last, columnCount() - 1));
    }
}

bool CListCtrl::SetItemText(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return false;
    }
    cell(row, column)->setText(text);
    return true;
}

QString CListCtrl::GetItemText(int row, int column) const
{
    const QTableWidgetItem* item = this->item(row, column);
    return item != nullptr ? item->text() : QString();
}

void CListCtrl::DeleteAllItems()
{
    setRowCount(0);
}

int CListCtrl::HitTest(const QPoint& point) const
{
    const QPoint inView = viewport()->mapFrom(this, point);
    if (!viewport()->rect().contains(inView) || columnAt(inView.x()) < 0) {
        return -1;
    }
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
    const bool handled = QTableWidget::viewportEvent(event);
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
            if (!m_afterDoubleClick) {
                emit Click(viewport()->mapTo(this, mouse->position().toPoint()));
            }
            m_afterDoubleClick = false;
        }
    }
    return handled;
}
