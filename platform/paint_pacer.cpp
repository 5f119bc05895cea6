// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints held back to one a frame.
#include "platform/paint_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

PaintPacer::PaintPacer(QWidget& window, int frameMs)
    : QObject(&window), m_window(window), m_frameMs(frameMs)
{
    m_frameEnd.setSingleShot(true);
    m_frameEnd.setTimerType(Qt::PreciseTimer);
    connect(&m_frameEnd, &QTimer::timeout, this, [this] {
        m_owed = true;
        // The toolkit asks once and waits for this request before it asks again; the regions
        // changed meanwhile are all painted by it.
        QCoreApplication::postEvent(&m_window, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    });
    window.installEventFilter(this);
}

bool PaintPacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window || event->type() != QEvent::UpdateRequest)
        return false;
    if (m_owed || !m_sincePaint.isValid() || m_sincePaint.elapsed() >= m_frameMs) {
        m_owed = false;
        m_frameEnd.stop();
        m_sincePaint.restart();
        return false;
    }
    if (!m_frameEnd.isActive())
        m_frameEnd.start(int(m_frameMs - m_sincePaint.elapsed()));
    return true;
}
