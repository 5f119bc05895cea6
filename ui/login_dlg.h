// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The administrator login on template 129: a name and a password, passed on unchecked; the
// server decides whether they are right.
#pragma once

#include "platform/dialog.h"

#include <string>

class CLoginDlg : public CDialog
{
    Q_OBJECT

public:
    explicit CLoginDlg(QWidget* owner = nullptr);
    ~CLoginDlg() override;

    // Wire bytes as typed, at most 127 of each; read when OK is pressed.
    std::string password;
    std::string adminName;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
