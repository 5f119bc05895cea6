// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Radio buttons and check boxes that take a click anywhere in their rectangle, not only on
// their mark and text, as the dialogs' templates lay them out wider than their texts.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

class WholeAreaRadioButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class WholeAreaCheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
