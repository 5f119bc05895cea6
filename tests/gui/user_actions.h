// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user does in the widget tests: typing, and acting inside a dialog's modal loop.
#pragma once

#include "platform/dialog.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

// A result no dialog ends with by itself: the loop was ended because the test hung.
constexpr int kTimedOut = -99;

// Starts `inside` once the modal loop runs and the dialog is the active window, and returns
// what DoModal returned. A dialog still open after ten seconds is ended with kTimedOut.
inline int RunModal(CDialog& dialog, std::function<void()> inside)
{
    QTimer::singleShot(0, &dialog, [&dialog, inside] {
        QApplication::setActiveWindow(&dialog);
        if (QTest::qWaitForWindowActive(&dialog)) {
            inside();
        }
    });
    QTimer::singleShot(10000, &dialog, [&dialog] {
        if (dialog.isVisible()) {
            dialog.EndDialog(kTimedOut);
        }
    });
    return dialog.DoModal();
}

// Types `text` character by character into `widget`, any script, as a keyboard would.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Makes a built dialog the active window without a loop of its own.
inline bool Activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}
