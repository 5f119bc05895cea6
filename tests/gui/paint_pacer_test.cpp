// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window painted at most once a frame: the first change at once, a burst of changes a frame at
// a time, and the last change of a burst still painted.
#include "platform/paint_pacer.h"
#include "user_actions.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Long enough that a busy machine's slow loop cannot pass for pacing.
constexpr int kFrameMs = 50;
constexpr int kBurstMs = 500;

class CountingWindow : public QWidget
{
public:
    int value = 0;
    int painted = -1;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        painted = value;
        ++paints;
    }
};

TEST(PaintPacer, FirstChangeAtOnceABurstOnceAFrameItsLastChangeToo)
{
    CountingWindow window;
    window.resize(120, 80);
    new PaintPacer(window, kFrameMs);
    ASSERT_TRUE(Activate(window));
    QTest::qWait(2 * kFrameMs);

    window.value = 1;
    window.update();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.painted, 1) << "a change after a quiet spell waits for nothing";

    const int before = window.paints;
    QElapsedTimer burst;
    burst.start();
    while (burst.elapsed() < kBurstMs) {
        ++window.value;
        window.update();
        QCoreApplication::processEvents();
    }
    EXPECT_LE(window.paints - before, kBurstMs / kFrameMs + 2)
        << window.value << " changes in the burst";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.painted == window.value; }, 20 * kFrameMs))
        << "the last change is painted at the end of its frame";
}

} // namespace
