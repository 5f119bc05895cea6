// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report-view list: columns with headings, rows of texts, never sorted. Every click in it
// is reported with its point, also a click beside the rows, so the owner can hit-test.
#pragma once

#include <QTableWidget>

// Extended styles, as the owner reads and writes them.
constexpr unsigned LVS_EX_GRIDLINES = 0x01;
constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;

class CListCtrl : public QTableWidget
{
    Q_OBJECT

public:
    explicit CListCtrl(QWidget* parent = nullptr);

    // Alignment of the heading and of every cell of the column.
    int InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width);
    // A row with `text` in column 0, at `row` or at the end; returns its index.
    int InsertItem(int row, const QString& text);
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    void DeleteAllItems();
    int GetItemCount() const { return rowCount(); }
    // The row under `point` (in the control's own coordinates, heading included), or -1.
    int HitTest(const QPoint& point) const;

    unsigned GetExtendedStyle() const { return m_extendedStyle; }
    void SetExtendedStyle(unsigned style);

signals:
    // A left click (reported on release) or double-click, at a point in the control's own
    // coordinates, whether or not a row lies there.
    void Click(const QPoint& point);
    void DoubleClick(const QPoint& point);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    friend class ListCell;

    QTableWidgetItem* cell(int row, int column);
    QTableWidgetItem* newCell(int column, const QString& text) const;
    // Notes that cells of `row` changed; the view hears of all such rows at once, when the
    // event loop next turns.
    void rowChanged(int row);
    void announceChangedRows();

    int m_firstChangedRow = -1;
    int m_lastChangedRow = -1;

    std::vector<Qt::Alignment> m_alignments;
    unsigned m_extendedStyle = 0;
    bool m_afterDoubleClick = false;
};
