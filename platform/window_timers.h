// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Timers of one window by numeric identifier. Each fires again and again until killed;
// setting a running one starts its interval anew.
#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <memory>

class QTimer;

class WindowTimers : public QObject
{
    Q_OBJECT

public:
    explicit WindowTimers(std::function<void(int id)> onTimer, QObject* parent = nullptr);
    ~WindowTimers() override;

    void Set(int id, int milliseconds);
    void Kill(int id);
    bool IsRunning(int id) const;

private:
    std::function<void(int)> m_onTimer;
    std::map<int, std::unique_ptr<QTimer>> m_timers;
};
