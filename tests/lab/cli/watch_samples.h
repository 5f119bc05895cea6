// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Samples of watch's metrics, read as Prometheus's text format has them.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

// A sample of a page in Prometheus's text format: of the server `mac`, or the one without labels.
inline QString sample(const QString& page, const QString& name, const QString& mac = {})
{
    const QString labels =
        mac.isEmpty() ? QString() : QStringLiteral("\\{[^}]*mac=\"%1\"[^}]*\\}").arg(mac);
    const QRegularExpression re(QStringLiteral("^%1%2 (\\S+)$").arg(name, labels),
                                QRegularExpression::MultilineOption);
    const auto match = re.match(page);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The same sample of the metrics file at `path`; empty while there is none.
inline QString metric(const QString& path, const QString& name, const QString& mac = {})
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? sample(QString::fromUtf8(file.readAll()), name, mac)
                                          : QString();
}
