// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes: a text and a caption with the warning icon, answered OK or Yes/No. Dialogs
// show them through this interface, so tests can answer them and read what was shown.
#pragma once

#include <QString>

class QWidget;

enum class MessageButtons { Ok, YesNo };

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box owned by `owner` and returns IDOK, IDYES or IDNO.
    virtual int Show(QWidget* owner, const QString& text, const QString& caption,
                     MessageButtons buttons) = 0;
};

// The platform's own message box.
class QtMessageBoxes : public MessageBoxes
{
public:
    int Show(QWidget* owner, const QString& text, const QString& caption,
             MessageButtons buttons) override;
};
