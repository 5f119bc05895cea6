// The report-view list on the toolkit's table, which also exposes rows and cells to
// assistive technology.
#include "platform/list_ctrl.h"

#include <QHeaderView>
#include <QMouseEvent>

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

QTableWidgetItem* CListCtrl::cell(int row, int column)
{
    QTableWidgetItem* item = this->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(m_alignments.at(static_cast<std::size_t>(column)) |
                               Qt::AlignVCenter);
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
    for (int column = 0; column < columnCount(); ++column) {
        cell(row, column);
    }
    cell(row, 0)->setText(text);
    return row;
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
