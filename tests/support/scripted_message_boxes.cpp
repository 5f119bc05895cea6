// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The test stand-in for message boxes.
#include "support/scripted_message_boxes.h"

#include "platform/command_ids.h"

// Records the box and gets its answer through take before returning. The callback runs only when
// one was given, so a null Answered is skipped.
void ScriptedMessageBoxes::Open(QWidget* owner, const QString& text, const QString& caption,
                                MessageButtons buttons, Answered answered)
{
    const int answer = take(text, caption, buttons, owner);
    if (answered)
        answered(answer);
}

int ScriptedMessageBoxes::take(const QString& text, const QString& caption, MessageButtons buttons,
                               QWidget* owner)
{
    // The box is recorded before the WhileOpen action runs, so that action already finds it in
    // shown().
    m_shown.push_back({text, caption, buttons, owner, std::chrono::steady_clock::now()});
    if (m_whileOpen) {
        m_whileOpen();
    }
    if (!m_answers.empty()) {
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // With no queued answer left, Yes/No boxes say IDNO. Every other button kind says IDOK.
    return buttons == MessageButtons::YesNo ? IDNO : IDOK;
}
