// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialog's life: build, initialise, modal loop, end; and control access by identifier.
#include "platform/dialog.h"

#include "platform/data_exchange.h"
#include "platform/dialog_builder.h"
#include "platform/edit_control.h"
#include "platform/ip_address_ctrl.h"
#include "platform/list_ctrl.h"
#include "platform/user_locale.h"
#include "res/dialog_templates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>

CDialog::CDialog(int templateNumber, QWidget* owner)
    : QDialog(owner), m_templateNumber(templateNumber)
{
}

CDialog::~CDialog() = default;

// The dialog is built only once: later calls return true without rebuilding, so Create can be
// called again. A template missing for the current language returns false.
bool CDialog::build()
{
    if (m_built) {
        return true;
    }
    const auto dialogTemplate = LoadDialogTemplate(m_templateNumber, CurrentLanguage());
    if (!dialogTemplate) {
        return false;
    }
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((dialogTemplate->style & kMinimizeBox) != 0) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    // The owner is the given parent, else the active modal widget, else the active window. With an
    // owner the dialog blocks only that window; with none it blocks the whole application.
    QWidget* owner = parentWidget();
    if (owner == nullptr) {
        owner = QApplication::activeModalWidget();
    }
    if (owner == nullptr) {
        owner = QApplication::activeWindow();
    }
    setParent(owner, flags);
    setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);

    // Every button click reaches OnCommand with the template identifier of its control.
    const BuiltControls built =
        BuildDialogControls(*this, *dialogTemplate, [this](int id) { OnCommand(id); });
    // built.controls follows template order, so index i matches dialogTemplate->controls[i].
    // Controls with kNoId get no entry, and GetDlgItem cannot reach them. With a repeated
    // identifier, the later control wins.
    for (std::size_t i = 0; i < built.controls.size(); ++i) {
        const int id = dialogTemplate->controls[i].id;
        if (id != kNoId) {
            m_controls[id] = built.controls[i];
        }
    }
    m_radioGroups = built.radioGroups;
    m_built = true;
    return true;
}

bool CDialog::Create()
{
    if (!build()) {
        return false;
    }
    // The window is not shown yet, so isHidden is tested rather than isVisible, which would be
    // false for every widget. The walk stops when it comes back round to the dialog. When
    // OnInitDialog returns false, the focus it set is left alone.
    if (OnInitDialog()) {
        for (QWidget* widget = nextInFocusChain(); widget != this;
             widget = widget->nextInFocusChain()) {
            if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled() &&
                !widget->isHidden()) {
                widget->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    return true;
}

namespace {
int g_runningLoops = 0;
} // namespace

int CDialog::DoModal()
{
    if (!Create()) {
        return -1;
    }
    // The count is taken around exec so that nested calls add up. It is read through RunningLoops.
    ++g_runningLoops;
    const int result = exec();
    --g_runningLoops;
    return result;
}

bool CDialog::Open()
{
    if (!Create()) {
        return false;
    }
    // open() returns at once; the result code arrives later through finished().
    open();
    return true;
}

int CDialog::RunningLoops()
{
    return g_runningLoops;
}

void CDialog::EndDialog(int result)
{
    done(result);
}

QWidget* CDialog::GetDlgItem(int id) const
{
    // An unknown identifier gives nullptr. The typed getters below also give nullptr when the
    // control has another type.
    const auto found = m_controls.find(id);
    return found != m_controls.end() ? found->second : nullptr;
}

CEdit* CDialog::GetEdit(int id) const
{
    return qobject_cast<CEdit*>(GetDlgItem(id));
}

CIPAddressCtrl* CDialog::GetAddressCtrl(int id) const
{
    return qobject_cast<CIPAddressCtrl*>(GetDlgItem(id));
}

CListCtrl* CDialog::GetListCtrl(int id) const
{
    return qobject_cast<CListCtrl*>(GetDlgItem(id));
}

void CDialog::SetDlgItemText(int id, std::string_view bytes)
{
    QWidget* control = GetDlgItem(id);
    // Edits take the bytes as they are, and buttons get them decoded from the current code page.
    // Any other kind of control, such as a label or a list, is left unchanged.
    if (auto* edit = qobject_cast<CEdit*>(control)) {
        edit->SetBytes(bytes);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(CurrentCodePage().Decode(bytes));
    }
}

std::string CDialog::GetDlgItemText(int id, int capacity) const
{
    QWidget* control = GetDlgItem(id);
    std::string bytes;
    if (const auto* edit = qobject_cast<const CEdit*>(control)) {
        bytes = edit->Bytes();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        bytes = CurrentCodePage().Encode(button->text());
    }
    // Leaves room for a terminator as a C buffer would: a capacity of 16 gives at most 15 bytes,
    // cut at a whole character.
    return capacity > 0 ? CurrentCodePage().ClipBytes(bytes, capacity - 1) : bytes;
}

void CDialog::EnableDlgItem(int id, bool enable)
{
    if (QWidget* control = GetDlgItem(id)) {
        control->setEnabled(enable);
    }
}

bool CDialog::IsDlgItemEnabled(int id) const
{
    const QWidget* control = GetDlgItem(id);
    return control != nullptr && control->isEnabled();
}

void CDialog::CheckDlgButton(int id, bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    if (button == nullptr) {
        return;
    }
    // An exclusive group refuses to uncheck its checked button and unchecks the others when one is
    // checked. Lifting exclusivity for this single setChecked allows both unchecking and leaving
    // the siblings alone; it is restored straight after.
    QButtonGroup* group = button->group();
    if (group != nullptr) {
        group->setExclusive(false);
    }
    button->setChecked(checked);
    if (group != nullptr) {
        group->setExclusive(true);
    }
}

bool CDialog::IsDlgButtonChecked(int id) const
{
    const auto* button = qobject_cast<const QAbstractButton*>(GetDlgItem(id));
    return button != nullptr && button->isChecked();
}

void CDialog::UndoEdit(int id)
{
    if (CEdit* edit = GetEdit(id)) {
        edit->Undo();
    }
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    // A new exchange is made for each call, so a failure from an earlier pass does not carry over.
    CDataExchange exchange(*this, saveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.failed();
}

MessageBoxes& CDialog::messageBoxes() const
{
    // The lookup runs in this order: the set given to this dialog, then the nearest owning
    // CDialog's (searched the same way), then this dialog's platform boxes. The given pointer is
    // not owned.
    if (m_messageBoxes != nullptr) {
        return *m_messageBoxes;
    }
    for (QObject* owner = parent(); owner != nullptr; owner = owner->parent()) {
        if (const auto* dialog = qobject_cast<const CDialog*>(owner)) {
            return dialog->messageBoxes();
        }
    }
    return const_cast<QtMessageBoxes&>(m_platformBoxes);
}

void CDialog::MessageBox(const QString& text, const QString& caption, MessageButtons buttons,
                         MessageBoxes::Answered answered)
{
    messageBoxes().Open(this, text, caption, buttons, std::move(answered));
}

bool CDialog::OnInitDialog()
{
    // The result is not checked: in the loading direction DDX_Text never fails.
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    // When a check fails, the dialog stays open and the offending control keeps the focus.
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnCommand(int id)
{
    if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    } else if (const auto found = m_clickHandlers.find(id); found != m_clickHandlers.end()) {
        found->second();
    }
}

void CDialog::BindClicked(int id, std::function<void()> handler)
{
    // Binding the same identifier again replaces the earlier handler.
    m_clickHandlers[id] = std::move(handler);
}

void CDialog::reject()
{
    // Escape and the close box go through OnCancel, so an override of it sees them just as it sees
    // the Cancel button.
    OnCancel();
}
