// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One widget per template control, placed at its mapped rectangle.
#include "platform/dialog_builder.h"

#include "platform/dialog_font.h"
#include "platform/dialog_units.h"
#include "platform/edit_control.h"
#include "platform/ip_address_ctrl.h"
#include "platform/list_ctrl.h"
#include "platform/resource_images.h"
#include "platform/user_locale.h"
#include "platform/whole_area_buttons.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

QWidget* createControl(QDialog& dialog, int number, const ControlTemplate& control)
{
    // The text is translated in this template's context; a missing or empty text gives an empty
    // string.
    const QString text = TemplateText(number, control.text);
    switch (control.kind) {
    case ControlKind::Icon: {
        auto* icon = new QLabel(&dialog);
        // Every icon control shows the main-frame bitmap, whatever the template text says.
        icon->setPixmap(LoadBitmap(IDR_MAINFRAME));
        icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return icon;
    }
    case ControlKind::StaticText: {
        auto* label = new QLabel(text, &dialog);
        // Plain text, so markup-like template text is shown literally.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::GroupBox: {
        auto* group = new QGroupBox(text, &dialog);
        // The title sits on the frame's top line, so the frame uses the whole template rect.
        const int halfLine = QFontMetrics(dialog.font()).height() / 2;
        group->setStyleSheet(
            QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
                           " margin-top: %1px; }"
                           "QGroupBox::title { subcontrol-origin: margin; left: %2px;"
                           " padding: 0px %3px; }")
                .arg(halfLine)
                .arg(kGroupTitleLeft)
                .arg(kGroupTitlePadding));
        return group;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text, &dialog);
        // With autoDefault, a focused push button takes Enter. setDefault marks the template's
        // default button for when no push button has the focus.
        button->setAutoDefault(true);
        button->setDefault(control.kind == ControlKind::DefaultPushButton);
        return button;
    }
    case ControlKind::Edit: {
        auto* edit = new CEdit(&dialog);
        edit->SetPassword((control.style & kPassword) != 0);
        edit->SetDigitsOnly((control.style & kDigitsOnly) != 0);
        edit->setAlignment(((control.style & kRightAligned) != 0 ? Qt::AlignRight : Qt::AlignLeft) |
                           Qt::AlignVCenter);
        return edit;
    }
    case ControlKind::AutoRadioButton:
        return new WholeAreaRadioButton(text, &dialog);
    case ControlKind::AutoCheckBox:
        return new WholeAreaCheckBox(text, &dialog);
    case ControlKind::IPAddress:
        return new CIPAddressCtrl(&dialog);
    case ControlKind::ListView: {
        auto* list = new CListCtrl(&dialog);
        list->setSelectionMode((control.style & kSingleSelection) != 0
                                   ? QAbstractItemView::SingleSelection
                                   : QAbstractItemView::ExtendedSelection);
        return list;
    }
    }
    return nullptr;
}

Qt::FocusPolicy focusPolicyOf(const ControlTemplate& control)
{
    if (IsTabStop(control)) {
        return Qt::StrongFocus;
    }
    // Radio buttons are reached by the mouse, their mnemonic or the arrow keys, not by Tab.
    return control.kind == ControlKind::AutoRadioButton ? Qt::ClickFocus : Qt::NoFocus;
}

void nameForAssistiveTechnology(QWidget* widget, const QString& name)
{
    // The address control gets its name through its own SetAccessibleLabel instead of
    // setAccessibleName.
    if (auto* address = qobject_cast<CIPAddressCtrl*>(widget)) {
        address->SetAccessibleLabel(name);
    } else {
        widget->setAccessibleName(name);
    }
}

} // namespace

QString TemplateText(int templateNumber, const char* english)
{
    if (english == nullptr || *english == '\0') {
        return QString();
    }
    // Each template number is its own context, so the same English text can be translated
    // differently in each dialog.
    return QCoreApplication::translate(TemplateContext(templateNumber), english);
}

// An ampersand followed by another character is dropped and that character kept: "&Save" becomes
// "Save", and "A&&B" becomes "A&B". A trailing "&" has nothing after it and stays.
QString StripMnemonic(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out += text.at(i);
    }
    return out;
}

BuiltControls BuildDialogControls(QDialog& dialog, const DialogTemplate& dialogTemplate,
                                  std::function<void(int id)> clicked)
{
    // Every rectangle is mapped through the same units, taken from the template's font, so the
    // whole layout scales with that font. The fixed size keeps the dialog from being resized.
    const QFont font = DialogFont(dialogTemplate.font, CurrentLanguage());
    const DialogBaseUnits units = BaseUnitsOf(font);
    dialog.setFont(font);
    dialog.setWindowTitle(TemplateText(dialogTemplate.number, dialogTemplate.caption));
    dialog.setWindowIcon(LoadIcon(IDR_MAINFRAME));
    dialog.setFixedSize(MapDialogSize(dialogTemplate.cx, dialogTemplate.cy, units));

    BuiltControls built;
    const auto& controls = dialogTemplate.controls;
    // Created in template order, so the toolkit's focus chain is the template order too.
    for (const ControlTemplate& control : controls) {
        QWidget* widget = createControl(dialog, dialogTemplate.number, control);
        QRect rect = MapDialogRect(control.rect, units);
        if (control.kind == ControlKind::Icon) {
            // Icons are grown to at least 32 by 32 pixels, whatever the template's rectangle maps
            // to.
            rect.setSize(rect.size().expandedTo(QSize(32, 32)));
        }
        widget->setGeometry(rect);
        widget->setFocusPolicy(focusPolicyOf(control));
        // Each widget that is a QAbstractButton reports its template identifier, kNoId included,
        // and OnCommand sorts them out.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const int id = control.id;
            QObject::connect(button, &QAbstractButton::clicked, &dialog,
                             [clicked, id] { clicked(id); });
        }
        // Object names follow template position: control0, control1, and so on.
        widget->setObjectName(QStringLiteral("control%1").arg(built.controls.size()));
        built.controls.push_back(widget);
    }

    // RadioGroups yields sets of indexes into the template's control list, which are the same
    // indexes as in built.controls. The groups are children of the dialog and go with it.
    for (const std::vector<int>& set : RadioGroups(dialogTemplate)) {
        auto* group = new QButtonGroup(&dialog);
        group->setExclusive(true);
        for (const int index : set) {
            group->addButton(qobject_cast<QAbstractButton*>(built.controls[index]));
        }
        built.radioGroups.push_back(group);
    }

    // This runs as a second pass once every widget exists, because a label or mnemonic target may
    // come later in the template than the control it serves.
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        const ControlTemplate& control = controls[i];
        QWidget* widget = built.controls[i];
        // A control with a label found by LabelOf takes the label's text without its mnemonic.
        // Otherwise it uses its own text, kept as is under kNoPrefix, where an ampersand is
        // literal.
        if (const auto label = LabelOf(dialogTemplate, i)) {
            nameForAssistiveTechnology(
                widget, StripMnemonic(TemplateText(dialogTemplate.number, controls[*label].text)));
        } else if (*control.text != '\0') {
            nameForAssistiveTechnology(
                widget, (control.style & kNoPrefix) != 0
                            ? TemplateText(dialogTemplate.number, control.text)
                            : StripMnemonic(TemplateText(dialogTemplate.number, control.text)));
        }
        // Only static text that processes mnemonics gets a buddy. The buddy makes the label's Alt
        // shortcut move the focus to the target control.
        if (control.kind == ControlKind::StaticText && (control.style & kNoPrefix) == 0) {
            if (const auto target = MnemonicTarget(dialogTemplate, i)) {
                static_cast<QLabel*>(widget)->setBuddy(built.controls[*target]);
            }
        }
    }
    return built;
}
