// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report-view list: a view of whole rows under column headings. Its texts come from a model:
// its own rows of texts until the owner hands it another. Every click in it is reported with its
// point, also a click beside the rows, so the owner can hit-test.
#pragma once

#include <QTableView>

#include <vector>

class QStandardItem;
class QStandardItemModel;

// Extended styles, as the owner reads and writes them.
constexpr unsigned LVS_EX_GRIDLINES = 0x01;
constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;

// What a model gives for a row on its first column when the row's text on the clipboard is more
// than its cells joined by tabs.
constexpr int kRowCopyRole = Qt::UserRole + 0x100;

class CListCtrl : public QTableView
{
    Q_OBJECT

public:
    explicit CListCtrl(QWidget* parent = nullptr);

    // Columns and rows of the list's own texts; they do nothing while another model is shown.
    // Alignment of the heading and of every cell of the column.
    int InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width);
    // A row with `text` in column 0, at `row` or at the end; returns its index.
    int InsertItem(int row, const QString& text);
    bool SetItemText(int row, int column, const QString& text);
    void DeleteAllItems();

    // Whatever model is shown, in the order shown.
    QString GetItemText(int row, int column) const;
    int GetItemCount() const;
    // The row under `point` (in the control's own coordinates, heading included), or -1.
    int HitTest(const QPoint& point) const;

    unsigned GetExtendedStyle() const { return m_extendedStyle; }
    void SetExtendedStyle(unsigned style);

signals:
    // A left click (reported on release) or double-click, at a point in the control's own
    // coordinates, whether or not a row lies there.
    void Click(const QPoint& point);
    void DoubleClick(const QPoint& point);
    // Enter or Return while a row is current. Without one the key goes to the dialog.
    void Return();

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyboardSearch(const QString& search) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    bool showsOwnRows() const;
    QStandardItem* newCell(int column, const QString& text) const;
    void copySelectedRows() const;

    QStandardItemModel* m_rows;
    std::vector<Qt::Alignment> m_alignments;
    unsigned m_extendedStyle = 0;
    bool m_afterDoubleClick = false;
};
