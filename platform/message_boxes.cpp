// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes on the toolkit's dialog.
#include "platform/message_boxes.h"

#include "platform/command_ids.h"

#include <QMessageBox>

int QtMessageBoxes::Show(QWidget* owner, const QString& text, const QString& caption,
                         MessageButtons buttons)
{
    QMessageBox box(QMessageBox::Warning, caption, text,
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::Ok,
                    owner);
    if (owner != nullptr) {
        box.setWindowModality(Qt::WindowModal);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return buttons == MessageButtons::YesNo ? IDNO : IDOK;
    }
}
