// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The details view.
#include "details_dlg.h"

#include "core/details_rows.h"
#include "platform/list_ctrl.h"
#include "platform/load_string.h"
#include "platform/user_locale.h"
#include "res/core_strings.h"
#include "res/resource_ids.h"

namespace {

constexpr QRect kListGeometry(10, 10, 350, 197);
constexpr int kDetailsMargin = 10;

} // namespace

CDetailsDlg::CDetailsDlg(const std::uint8_t* reply, int length, QWidget* owner)
    : CDialog(IDD_DETAILS, owner), m_reply(reply), m_length(length)
{
}

CDetailsDlg::~CDetailsDlg() = default;

bool CDetailsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CListCtrl* list = GetListCtrl(IDC_DETAILS_LIST);
    list->setGeometry(kListGeometry);
    list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    list->InsertColumn(0, LoadString(IDS_STATUS), Qt::AlignLeft, 150);
    list->InsertColumn(1, LoadString(IDS_VALUE), Qt::AlignLeft, 200);

    const WireCodePage codePage = CurrentCodePage();
    for (const DetailsRow& row : BuildDetailsRows(m_reply, m_length, codePage.windowsNumber())) {
        // An empty cell's label has no number, and no number loads an empty text.
        const int index =
            list->InsertItem(list->GetItemCount(), LoadString(StringNumberOf(row.label)));
        list->SetItemText(index, 1,
                          row.valueString != CoreMessage::None
                              ? LoadString(StringNumberOf(row.valueString))
                              : codePage.Decode(row.value));
    }

    // The list's pixel size is fixed; the window fits it with the Close button centred below.
    QWidget* close = GetDlgItem(IDOK);
    const int width = kListGeometry.right() + 1 + kDetailsMargin;
    close->move((width - close->width()) / 2, kListGeometry.bottom() + 1 + kDetailsMargin);
    setFixedSize(width, close->geometry().bottom() + 1 + kDetailsMargin);
    return true;
}
