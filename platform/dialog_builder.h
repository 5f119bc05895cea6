// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds a dialog's controls from its template in the interface language: texts translated,
// measures in pixels of the dialog font, focus order, radio sets, mnemonics and accessible names.
#pragma once

#include "platform/dialog_template.h"

#include <QString>

#include <functional>
#include <vector>

class QButtonGroup;
class QDialog;
class QWidget;

// Where a group box's title starts, and the air on either side of it, in pixels.
constexpr int kGroupTitleLeft = 7;
constexpr int kGroupTitlePadding = 2;

struct BuiltControls
{
    std::vector<QWidget*> controls; // in template order
    std::vector<QButtonGroup*> radioGroups;
};

// `clicked` is called with the identifier of a push button, radio button or check box that
// the user pressed.
BuiltControls BuildDialogControls(QDialog& dialog, const DialogTemplate& dialogTemplate,
                                  std::function<void(int id)> clicked);

// A template's caption or control text in the interface language.
QString TemplateText(int templateNumber, const char* english);

// "&Name" -> "Name"; "&&" stands for one "&".
QString StripMnemonic(const QString& text);
