// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening addresses with the desktop's default handler.
#include "url_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

bool DesktopUrlOpener::open(const QString& urlOrPath)
{
    // A local path becomes a file URL, so blanks or quotes in it are never parsed as arguments.
    const QUrl url = QDir::isAbsolutePath(urlOrPath) ? QUrl::fromLocalFile(urlOrPath)
                                                     : QUrl(urlOrPath, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}
