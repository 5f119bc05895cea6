// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Help button and F1: the user's language's help page, or the index of all languages, handed
// to the desktop's opener as a separate process.
#pragma once

#include <QString>

#include <functional>
#include <string>

class UrlOpener;

class HelpLauncher
{
public:
    using Environment = std::function<std::string(const char*)>;

    // `folder` holds the pages; `environment` reads the locale variables.
    HelpLauncher(UrlOpener& opener, QString folder, Environment environment);

    // The page of the user's language, English when there is none.
    void OnHelpButton();
    // F1: the page named after the program, which links to every language.
    void OnHelpIndex();

private:
    UrlOpener& m_opener;
    QString m_folder;
    Environment m_environment;
};

// The locale variables of this process.
std::string ProcessEnvironment(const char* name);
