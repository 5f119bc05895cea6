// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window painted at most once a frame, however often its widgets change.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Widgets repaint as soon as the event loop is idle. A burst of replies adds rows every few
// milliseconds and would repaint the list, its scroll bar and its count hundreds of times a
// second, more than any screen shows, with the time the replies need. A change after a quiet
// spell is painted at once; changes within a frame of the last paint are painted together at the
// end of that frame.
class PaintPacer : public QObject
{
public:
    static constexpr int kFrameMs = 16;

    explicit PaintPacer(QWidget& window, int frameMs = kFrameMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    const int m_frameMs;
    QElapsedTimer m_sincePaint;
    QTimer m_frameEnd;
    // The update request we post at the end of a frame: always painted.
    bool m_owed = false;
};
