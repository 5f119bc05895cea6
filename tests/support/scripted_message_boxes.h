// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes for tests: each one is answered from a queue of answers at once, and its text,
// caption and buttons are kept in the order shown.
#pragma once

#include "platform/message_boxes.h"

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

class ScriptedMessageBoxes : public MessageBoxes
{
public:
    struct Shown
    {
        QString text;
        QString caption;
        MessageButtons buttons;
        QWidget* owner;
        std::chrono::steady_clock::time_point at; // when it was shown
    };

    // Answers in order; when they run out, OK boxes answer IDOK and Yes/No boxes IDNO.
    void Answer(int answer) { m_answers.push_back(answer); }
    // Runs while a box is "open", as the user's time in front of it.
    void WhileOpen(std::function<void()> action) { m_whileOpen = std::move(action); }

    const std::vector<Shown>& shown() const { return m_shown; }
    void Clear() { m_shown.clear(); }

    // Answered at once, before Open returns, as a user who had the answer ready.
    void Open(QWidget* owner, const QString& text, const QString& caption, MessageButtons buttons,
              Answered answered) override;

private:
    int take(const QString& text, const QString& caption, MessageButtons buttons, QWidget* owner);

    std::deque<int> m_answers;
    std::vector<Shown> m_shown;
    std::function<void()> m_whileOpen;
};
