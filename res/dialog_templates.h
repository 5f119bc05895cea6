// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The six dialog templates: English as the tables give them, and each language's copy.
#pragma once

#include "platform/dialog_template.h"
#include "platform/language.h"

#include <optional>
#include <vector>

// 100, 102, 129, 130, 133, 138.
const std::vector<int>& TemplateNumbers();

// The English copy; nothing when there is no template of that number.
const DialogTemplate* FindEnglishTemplate(int number);

// The copy of `language`: the English controls, texts still English (they are translated when
// the dialog is built), with that language's font, sizes, positions and styles.
std::optional<DialogTemplate> LoadDialogTemplate(int number, Language language);

// Translation context of a template's caption and control texts: "Template130".
const char* TemplateContext(int number);
