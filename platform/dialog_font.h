// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The font a dialog is set in: the face its template names where the platform has it, and
// otherwise the platform's font for the language's script.
#pragma once

#include "platform/dialog_template.h"
#include "platform/language.h"

#include <QFont>
#include <QStringList>

// Faces in the order they are tried, per character.
QStringList DialogFontFamilies(const FontChoice& choice, Language language);
QFont DialogFont(const FontChoice& choice, Language language);
