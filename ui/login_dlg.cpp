// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every login starts again from the default name and an empty password.
#include "ui/login_dlg.h"

#include "res/resource_ids.h"

namespace {

// The texts are read into buffers of 128 bytes, so at most 127 arrive.
constexpr int kLoginTextBuffer = 128;
constexpr const char* kDefaultAdminName = "Administrator";

} // namespace

CLoginDlg::CLoginDlg(QWidget* owner) : CDialog(IDD_LOGIN, owner) {}

CLoginDlg::~CLoginDlg() = default;

bool CLoginDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ADMIN_NAME, kDefaultAdminName);
    SetDlgItemText(IDC_ADMIN_PASSWORD, "");
    return true;
}

void CLoginDlg::OnOK()
{
    password = GetDlgItemText(IDC_ADMIN_PASSWORD, kLoginTextBuffer);
    adminName = GetDlgItemText(IDC_ADMIN_NAME, kLoginTextBuffer);
    CDialog::OnOK();
}
