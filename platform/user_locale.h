// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface language and the wire code page of this run. They are kept on the application
// object, so every dialog, edit and string load sees the same choice, as a process locale would.
#pragma once

#include "platform/language.h"
#include "platform/wire_code_page.h"

#include <QLocale>
#include <QTranslator>
#include <QVariant>

#include <memory>
#include <vector>

class UserLocale
{
public:
    // Installs the translations of `language` (ours and the toolkit's own) on the application.
    UserLocale(Language language, const WireCodePage& codePage);
    // Gives back the choice that was in force before.
    ~UserLocale();
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QVariant m_previousLanguage;
    QVariant m_previousCodePage;
};

// English and code page 1252 while no UserLocale is installed.
Language CurrentLanguage();
WireCodePage CurrentCodePage();
// The interface language's conventions: its numbers (3,480 in English, 3.480 in German) and
// its order of texts.
QLocale CurrentLocale();
