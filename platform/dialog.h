// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A dialog built from a numbered template in the interface language and shown modal to its
// owner. Controls are reached by identifier; the derived dialog overrides the handlers.
#pragma once

#include "platform/command_ids.h"
#include "platform/message_boxes.h"

#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CDataExchange;
class CEdit;
class CIPAddressCtrl;
class CListCtrl;
class QButtonGroup;

class CDialog : public QDialog
{
    Q_OBJECT

public:
    // Creates no window yet: that happens in DoModal (or Create).
    explicit CDialog(int templateNumber, QWidget* owner = nullptr);
    ~CDialog() override;

    int templateNumber() const { return m_templateNumber; }

    // Builds the dialog over its owner (the given one, else the active modal window), runs
    // OnInitDialog and a modal loop, in which posted events and timers keep being delivered.
    // Returns the code given to EndDialog: IDOK, IDCANCEL, or -1 for an unknown template.
    int DoModal();
    // Builds the dialog over its owner and runs OnInitDialog like DoModal, then shows it modal
    // to its owner and returns at once: the answer comes through finished(). False for an
    // unknown template.
    bool Open();
    // Modal loops of DoModal running now, nested ones counted: the program itself runs one.
    static int RunningLoops();
    // Builds the controls and runs OnInitDialog without showing the window or running a loop.
    bool Create();
    void EndDialog(int result);

    QWidget* GetDlgItem(int id) const;
    CEdit* GetEdit(int id) const;
    CIPAddressCtrl* GetAddressCtrl(int id) const;
    CListCtrl* GetListCtrl(int id) const;

    // Texts in bytes of the wire code page.
    void SetDlgItemText(int id, std::string_view bytes);
    // What a buffer of `capacity` bytes receives: at most capacity - 1 bytes, whole characters;
    // 0 means no limit.
    std::string GetDlgItemText(int id, int capacity = 0) const;

    void EnableDlgItem(int id, bool enable);
    bool IsDlgItemEnabled(int id) const;
    // A radio button checked this way leaves the others of its set alone, as only a click
    // unchecks them; unchecking is allowed too.
    void CheckDlgButton(int id, bool checked);
    bool IsDlgButtonChecked(int id) const;
    // Takes back the user's last edit in edit `id`.
    void UndoEdit(int id);

    // Controls to members (false) or members to controls and checks (true). False when a check
    // failed: its message was shown and its control has the focus.
    bool UpdateData(bool saveAndValidate = true);

    // A message box over this dialog; `answered`, when given, hears the answer once it closed.
    void MessageBox(const QString& text, const QString& caption,
                    MessageButtons buttons = MessageButtons::Ok,
                    MessageBoxes::Answered answered = {});
    // Message boxes of this dialog and the dialogs that it owns; the platform's own by default.
    void SetMessageBoxes(MessageBoxes* boxes) { m_messageBoxes = boxes; }
    MessageBoxes& messageBoxes() const;

protected:
    // Runs the data exchange into the controls. True gives the focus to the first tab stop.
    virtual bool OnInitDialog();
    // Reads the controls back, and ends the dialog with IDOK when that succeeded.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* exchange);
    // A push button, radio button or check box was clicked: IDOK and IDCANCEL go to OnOK and
    // OnCancel, other identifiers to the handler bound to them.
    virtual void OnCommand(int id);
    void BindClicked(int id, std::function<void()> handler);

    // Escape and the close box.
    void reject() override;

private:
    bool build();

    int m_templateNumber;
    bool m_built = false;
    std::map<int, QWidget*> m_controls;
    std::vector<QButtonGroup*> m_radioGroups;
    std::map<int, std::function<void()>> m_clickHandlers;
    MessageBoxes* m_messageBoxes = nullptr;
    QtMessageBoxes m_platformBoxes;
};
