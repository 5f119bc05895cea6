// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Field movement and value reading of the address control.
#include "platform/ip_address_ctrl.h"

#include "platform/ip_address_fields.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

// The control is a frame painted like an edit box, holding four borderless fields with dot labels
// between them. Each field reports its edits and key presses back to this control.
CIPAddressCtrl::CIPAddressCtrl(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    // One validator serves all four fields. It admits up to three decimal digits, so a field can
    // hold a value above 255 until NormalisedField clamps it.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            auto* dot = new QLabel(QStringLiteral("."), this);
            dot->setAlignment(Qt::AlignCenter);
            layout->addWidget(dot);
        }
        auto* field = new QLineEdit(this);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setMaxLength(3);
        field->setValidator(digits);
        // Tab leaves the whole control; the fields are reached by typing, arrows or the mouse.
        field->setFocusPolicy(Qt::ClickFocus);
        // The filter lets eventFilter see each field's focus-out and key presses before the field
        // handles them.
        field->installEventFilter(this);
        field->setMinimumWidth(0);
        // The index is captured so onEdited knows which field changed. textEdited fires for user
        // edits only, not for setText, so SetAddress and normalising never trigger a move.
        connect(field, &QLineEdit::textEdited, this, [this, i] { onEdited(i); });
        layout->addWidget(field, 1);
        m_fields[static_cast<std::size_t>(i)] = field;
    }
    // Focus given to the control itself lands in the first field.
    setFocusProxy(m_fields[0]);
}

void CIPAddressCtrl::SetAddress(std::uint32_t address)
{
    // Example: 0xC0A80001 gives the texts 192, 168, 0 and 1, most significant byte first.
    const AddressFields fields = FieldsFromAddress(address);
    for (std::size_t i = 0; i < 4; ++i) {
        m_fields[i]->setText(fields[i]);
    }
}

std::uint32_t CIPAddressCtrl::GetAddress() const
{
    AddressFields fields;
    for (std::size_t i = 0; i < 4; ++i) {
        fields[i] = m_fields[i]->text();
    }
    return AddressFromFields(fields);
}

bool CIPAddressCtrl::IsBlank() const
{
    return std::all_of(m_fields.begin(), m_fields.end(),
                       [](const QLineEdit* field) { return field->text().isEmpty(); });
}

void CIPAddressCtrl::ClearAddress()
{
    for (QLineEdit* field : m_fields) {
        field->clear();
    }
}

void CIPAddressCtrl::SetAccessibleLabel(const QString& label)
{
    setAccessibleName(label);
    for (int i = 0; i < 4; ++i) {
        m_fields[static_cast<std::size_t>(i)]->setAccessibleName(
            QStringLiteral("%1 %2").arg(label).arg(i + 1));
    }
}

void CIPAddressCtrl::changeEvent(QEvent* event)
{
    // A disabled control keeps showing its address, only greyed.
    if (event->type() == QEvent::EnabledChange) {
        setBackgroundRole(isEnabled() ? QPalette::Base : QPalette::Window);
    }
    QFrame::changeEvent(event);
}

// Gives the field's position 0 to 3, or -1 for any object that is not one of the four fields.
int CIPAddressCtrl::indexOf(QObject* field) const
{
    for (int i = 0; i < 4; ++i) {
        if (m_fields[static_cast<std::size_t>(i)] == field) {
            return i;
        }
    }
    return -1;
}

// Out-of-range indexes are ignored, so callers may pass index + 1 from the last field or index - 1
// from the first without checking.
void CIPAddressCtrl::moveTo(int index, bool selectAll, bool atEnd)
{
    if (index < 0 || index > 3) {
        return;
    }
    QLineEdit* field = m_fields[static_cast<std::size_t>(index)];
    field->setFocus(Qt::OtherFocusReason);
    if (selectAll) {
        field->selectAll();
    } else {
        field->setCursorPosition(atEnd ? static_cast<int>(field->text().size()) : 0);
    }
}

void CIPAddressCtrl::onEdited(int index)
{
    QLineEdit* field = m_fields[static_cast<std::size_t>(index)];
    // A third digit normalises the field, e.g. "300" becomes "255". Focus then goes to the next
    // field with its text selected, so typing replaces it; on the last field moveTo ignores index
    // 4 and the focus stays.
    if (field->text().size() == 3) {
        field->setText(NormalisedField(field->text()));
        moveTo(index + 1, true);
    }
}

bool CIPAddressCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // Objects other than the four fields go to the base filter untouched.
    const int index = indexOf(watched);
    if (index < 0) {
        return QFrame::eventFilter(watched, event);
    }
    QLineEdit* field = m_fields[static_cast<std::size_t>(index)];
    if (event->type() == QEvent::FocusOut) {
        // Leaving a field clamps its text, e.g. "007" becomes "7". The event still reaches the
        // field, because the function returns false below.
        field->setText(NormalisedField(field->text()));
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const int cursor = field->cursorPosition();
    const bool noSelection = !field->hasSelectedText();
    // A dot (from either dot key, whatever its key code) or a space moves on.
    if (key->text() == QLatin1String(".") || key->text() == QLatin1String(" ")) {
        // A dot in an empty field or in the last field moves nowhere, but it is still consumed, so
        // it never reaches the field's text.
        if (!field->text().isEmpty() && index < 3) {
            moveTo(index + 1, true);
        }
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Backspace:
        // Backspace at the very start of a field with nothing selected moves to the end of the
        // previous field. The key is consumed, so no character is deleted.
        if (cursor == 0 && noSelection && index > 0) {
            moveTo(index - 1, false, true);
            return true;
        }
        return false;
    case Qt::Key_Left:
        if (cursor == 0 && noSelection && index > 0) {
            moveTo(index - 1, false, true);
            return true;
        }
        return false;
    case Qt::Key_Right:
        // Right at the end of the text, with nothing selected, moves to the start of the next
        // field.
        if (cursor == field->text().size() && noSelection && index < 3) {
            moveTo(index + 1, false);
            return true;
        }
        return false;
    default:
        return false;
    }
}
