// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report-view list: columns and rows, hit tests, click notifications also beside the
// rows, and rows and cells as assistive technology sees them.
#include "platform/list_ctrl.h"
#include "user_actions.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Each test gets a window with a three-column list holding zeta and then alpha; since alpha sorts
// first, any sorting would show as a change of row order.
class ListControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.resize(500, 240);
        m_list = new CListCtrl(&m_window);
        m_list->setGeometry(10, 10, 460, 200);
        // The two flags are added to whatever style the list already has; the first test expects
        // 0x21 as the result.
        m_list->SetExtendedStyle(m_list->GetExtendedStyle() | LVS_EX_GRIDLINES |
                                 LVS_EX_FULLROWSELECT);
        m_list->InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft, 150);
        m_list->InsertColumn(1, QStringLiteral("IP Address"), Qt::AlignRight, 90);
        m_list->InsertColumn(2, QStringLiteral("Workgroup"), Qt::AlignRight, 150);
        for (const char* name : {"zeta", "alpha"}) {
            // Rows are appended at GetItemCount(), so zeta is row 0 and alpha row 1, and their
            // address cells end in row + 10, giving 10 and 11.
            const int row = m_list->InsertItem(m_list->GetItemCount(), QString::fromLatin1(name));
            m_list->SetItemText(row, 1, QStringLiteral("192.168.1.%1").arg(row + 10));
            m_list->SetItemText(row, 2, QStringLiteral("WORKGROUP"));
        }
        ASSERT_TRUE(Activate(m_window));
    }

    // A point inside row `row`, column `column`, in the list's own coordinates.
    QPoint cellPoint(int row, int column) const
    {
        // visualRect is in viewport coordinates; mapTo moves the centre into list coordinates,
        // past the heading, and the click test maps it back with mapFrom before clicking the
        // viewport.
        const QRect cell = m_list->visualRect(m_list->model()->index(row, column));
        return m_list->viewport()->mapTo(m_list, cell.center());
    }

    // 60 pixels below the centre of row 1, the last row; the tests expect HitTest to give -1
    // there.
    QPoint belowTheRows() const { return cellPoint(1, 0) + QPoint(0, 60); }

    QWidget m_window;
    CListCtrl* m_list = nullptr;
};

TEST_F(ListControl, RowsStayInInsertionOrderWithTheirCells)
{
    EXPECT_EQ(m_list->GetItemCount(), 2);
    EXPECT_EQ(m_list->GetItemText(0, 0), QStringLiteral("zeta"));
    EXPECT_EQ(m_list->GetItemText(1, 1), QStringLiteral("192.168.1.11"));
    // The model pointer is taken before DeleteAllItems and used again after it, to show that
    // emptying keeps all three columns.
    const QAbstractItemModel* rows = m_list->model();
    EXPECT_EQ(rows->headerData(1, Qt::Horizontal).toString(), QStringLiteral("IP Address"));
    EXPECT_TRUE(rows->index(1, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_TRUE(rows->index(1, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);
    EXPECT_EQ(m_list->columnWidth(2), 150);
    EXPECT_TRUE(m_list->showGrid());
    EXPECT_EQ(m_list->GetExtendedStyle(), 0x21u);
    // A click on a heading sorts nothing.
    QTest::mouseClick(m_list->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(20, m_list->horizontalHeader()->height() / 2));
    EXPECT_EQ(m_list->GetItemText(0, 0), QStringLiteral("zeta"));
    // SetItemText reports failure for row 5, which does not exist.
    EXPECT_FALSE(m_list->SetItemText(5, 0, QStringLiteral("no such row")));
    m_list->DeleteAllItems();
    EXPECT_EQ(m_list->GetItemCount(), 0);
    EXPECT_EQ(rows->columnCount(), 3);
}

TEST_F(ListControl, HitTestFindsTheRowUnderAPoint)
{
    EXPECT_EQ(m_list->HitTest(cellPoint(0, 0)), 0);
    EXPECT_EQ(m_list->HitTest(cellPoint(1, 2)), 1);
    EXPECT_EQ(m_list->HitTest(belowTheRows()), -1);
    // 100 pixels right of the centre of column 2, which is 150 wide, puts the point 25 pixels past
    // its right edge and past every column, so no row is hit.
    EXPECT_EQ(m_list->HitTest(QPoint(cellPoint(0, 2).x() + 100, cellPoint(0, 0).y())), -1);
    EXPECT_EQ(m_list->HitTest(QPoint(20, 5)), -1); // the heading
}

TEST_F(ListControl, EveryClickIsReportedAlsoBesideTheRows)
{
    // Click and DoubleClick carry the point clicked as their first argument; feeding it back to
    // HitTest shows that a click beside the rows is still reported, with -1.
    QSignalSpy clicks(m_list, &CListCtrl::Click);
    QSignalSpy doubleClicks(m_list, &CListCtrl::DoubleClick);
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {},
                      m_list->viewport()->mapFrom(m_list, cellPoint(1, 1)));
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {},
                      m_list->viewport()->mapFrom(m_list, belowTheRows()));
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(m_list->HitTest(clicks[0][0].toPoint()), 1);
    EXPECT_EQ(m_list->HitTest(clicks[1][0].toPoint()), -1);

    QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {},
                       m_list->viewport()->mapFrom(m_list, belowTheRows()));
    ASSERT_EQ(doubleClicks.size(), 1);
    EXPECT_EQ(m_list->HitTest(doubleClicks[0][0].toPoint()), -1);
}

TEST_F(ListControl, OneRowAtATimeAndWholeRowsSelected)
{
    // Selecting row 1 after row 0 leaves only row 1 selected: one row at a time.
    m_list->selectRow(0);
    m_list->selectRow(1);
    const auto selected = m_list->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 1);
}

TEST_F(ListControl, CtrlCCopiesTheSelectedRowAsTabSeparatedCells)
{
    // The copy puts a tab between the three cells of the selected row and ends with a newline.
    m_list->selectRow(1);
    QTest::keyClick(m_list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("alpha\t192.168.1.11\tWORKGROUP\n"));
}

TEST_F(ListControl, AssistiveTechnologySeesRowsAndCells)
{
    // A non-null tableInterface means the list is exposed as a table; cellAt(1, 0) is alpha
    // because rows keep insertion order.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_list);
    ASSERT_NE(list, nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 3);
    QAccessibleInterface* cell = table->cellAt(1, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("alpha"));
    EXPECT_EQ(table->columnDescription(1), QStringLiteral("IP Address"));
}

} // namespace
