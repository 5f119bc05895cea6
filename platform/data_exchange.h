// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving values between a dialog's members and its controls, in one direction per pass.
#pragma once

#include <string>

class CDialog;

class CDataExchange
{
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate)
        : m_dialog(dialog), m_saveAndValidate(saveAndValidate)
    {
    }

    CDialog& dialog() const { return m_dialog; }
    // True: controls to members, with checks. False: members to controls.
    bool saveAndValidate() const { return m_saveAndValidate; }
    // A check failed: the rest of the pass does nothing.
    bool failed() const { return m_failed; }
    void Fail() { m_failed = true; }

private:
    CDialog& m_dialog;
    bool m_saveAndValidate;
    bool m_failed = false;
};

// An edit's text and a member, in wire bytes. With a limit, the edit refuses typing beyond it,
// and reading a longer text (one that came from elsewhere) fails: string 61716 names the
// limit, and the edit gets the focus with its text selected.
void DDX_Text(CDataExchange* exchange, int id, std::string& value, int maxBytes = 0);

// Points `control` at the dialog's control `id`.
template <typename Control> void DDX_Control(CDataExchange* exchange, int id, Control*& control);
