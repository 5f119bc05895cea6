// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help launcher.
#include "help_launcher.h"

#include "help_choice.h"
#include "platform/url_opener.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

HelpLauncher::HelpLauncher(UrlOpener& opener, QString folder, Environment environment)
    : m_opener(opener), m_folder(std::move(folder)), m_environment(std::move(environment))
{
}

void HelpLauncher::OnHelpButton()
{
    const std::string locale = WindowsLocaleCode(MessagesLocale(m_environment));
    const std::string path = HelpFilePath(m_folder.toStdString(), locale, [](const std::string& p) {
        return QFileInfo(QString::fromStdString(p)).isFile();
    });
    // The path goes to the opener whole, never through a shell, so blanks and quotes in the
    // folder's name stay part of it.
    m_opener.open(QString::fromStdString(path));
}

void HelpLauncher::OnHelpIndex()
{
    m_opener.open(QDir(m_folder).filePath(QString::fromLatin1(kHelpIndexFile)));
}

std::string ProcessEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}
