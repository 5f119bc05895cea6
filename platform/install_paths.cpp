// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run-time lookup of the installed data.
#include "install_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString HelpFolderFor(const QString& programFolder, const QString& pageName)
{
    const QDir folder(programFolder);
    if (QFileInfo(folder.filePath(pageName)).isFile())
        return QDir::cleanPath(folder.absolutePath());
    // Relative to the executable, not to a prefix fixed at build time, so the same package
    // works from /usr, /usr/local, /opt or an unpacked archive.
    return QDir::cleanPath(folder.absoluteFilePath(QLatin1String(kInstalledHelpFolder)));
}

QString HelpFolder(const QString& pageName)
{
    // The path of the executable itself, symbolic links resolved: a link in /usr/local/bin to
    // an installation in /opt still finds the pages of /opt.
    return HelpFolderFor(QCoreApplication::applicationDirPath(), pageName);
}
