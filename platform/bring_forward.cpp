// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window brought forward, or marked as needing attention where it may not take the focus.
#include "platform/bring_forward.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

// The hand-over between two starts reports in one category, wherever it happens.
Q_LOGGING_CATEGORY(lcForward, "harrier.instance")

namespace {

// The focus arrives from the window system some time after we ask; a compositor that grants it
// does so within this.
constexpr int kActivationWaitMs = 500;

QWidget* topmostWindow()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (window)
        return window;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* candidate : windows) {
        if (candidate->isVisible() || candidate->isMinimized())
            window = candidate;
    }
    return window;
}

} // namespace

void BringForward()
{
    QWidget* window = topmostWindow();
    if (!window)
        return;
    window->showNormal();
    window->raise();
    // On Wayland Qt asks through xdg-activation where the compositor offers it; a compositor
    // without it, or one that refuses, leaves the focus where it is.
    window->activateWindow();
    QTimer::singleShot(kActivationWaitMs, window, [window] {
        if (window->isActiveWindow()) {
            qCDebug(lcForward) << "came forward";
            return;
        }
        qCDebug(lcForward) << "the window system kept the focus elsewhere; asking for attention";
        QApplication::alert(window);
    });
}
