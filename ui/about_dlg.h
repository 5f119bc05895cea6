// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box: icon, version line, the makers' notice and OK, on template 100.
#pragma once

#include "platform/dialog.h"

class CAboutDlg : public CDialog
{
    Q_OBJECT

public:
    // Owned by whichever window of the program is active when it opens.
    explicit CAboutDlg(QWidget* owner = nullptr);
    ~CAboutDlg() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
};
