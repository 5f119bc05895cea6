// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The read-only details view of one server, built from its details reply.
#pragma once

#include "platform/dialog.h"

#include <cstdint>

class CDetailsDlg : public CDialog
{
    Q_OBJECT

public:
    // `reply` stays owned by the caller and must outlive the dialog's modal run.
    CDetailsDlg(const std::uint8_t* reply, int length, QWidget* owner = nullptr);
    ~CDetailsDlg() override;

protected:
    bool OnInitDialog() override;

private:
    const std::uint8_t* m_reply;
    int m_length;
};
