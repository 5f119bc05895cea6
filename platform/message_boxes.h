// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes: a text and a caption with the warning icon, answered OK or Yes/No. Dialogs
// show them through this interface, so tests can answer them and read what was shown.
#pragma once

#include <QString>

#include <functional>

class QWidget;

enum class MessageButtons { Ok, YesNo };

class MessageBoxes
{
public:
    // Hears IDOK, IDYES or IDNO.
    using Answered = std::function<void(int answer)>;

    virtual ~MessageBoxes() = default;
    // Opens a box over `owner` and returns at once, running no loop of its own: whatever
    // arrives meanwhile is handled by the program's one loop. `answered`, when given, hears the
    // answer once the box has closed; it is not called when the owner goes first.
    virtual void Open(QWidget* owner, const QString& text, const QString& caption,
                      MessageButtons buttons, Answered answered) = 0;
};

// The platform's own message box.
class QtMessageBoxes : public MessageBoxes
{
public:
    void Open(QWidget* owner, const QString& text, const QString& caption, MessageButtons buttons,
              Answered answered) override;
};
