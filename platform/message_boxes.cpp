// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes on the toolkit's dialog.
#include "platform/message_boxes.h"

#include "platform/command_ids.h"

#include <QMessageBox>

void QtMessageBoxes::Open(QWidget* owner, const QString& text, const QString& caption,
                          MessageButtons buttons, Answered answered)
{
    const bool yesNo = buttons == MessageButtons::YesNo;
    auto* box =
        new QMessageBox(QMessageBox::Warning, caption, text,
                        yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    // The box is the context: gone with its owner, it answers nothing.
    QObject::connect(box, &QMessageBox::finished, box, [box, yesNo, answered](int) {
        if (!answered)
            return;
        switch (box->standardButton(box->clickedButton())) {
        case QMessageBox::Yes:
            answered(IDYES);
            break;
        case QMessageBox::No:
            answered(IDNO);
            break;
        default:
            // Escape and the close box: the safe answer.
            answered(yesNo ? IDNO : IDOK);
        }
    });
    box->open();
}
