// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box shows its template and has no behaviour of its own.
#include "ui/about_dlg.h"

#include "res/resource_ids.h"

CAboutDlg::CAboutDlg(QWidget* owner) : CDialog(IDD_ABOUTBOX, owner) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
}

bool CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return true;
}

void CAboutDlg::OnOK()
{
    CDialog::OnOK();
}
