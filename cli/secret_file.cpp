// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a password file.
#include "cli/secret_file.h"

#include <QFile>

std::string DropOneLineEnd(std::string text)
{
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    else if (text.ends_with('\n'))
        text.pop_back();
    return text;
}

std::optional<std::string> ReadSecretFile(const QString& path, std::FILE* standardInput,
                                          QString& error)
{
    QFile file;
    const bool opened = path == QLatin1String("-")
                            ? file.open(standardInput, QIODevice::ReadOnly)
                            : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // One byte more than allowed tells a long input from one that just fits. A pipe may hand
    // the bytes over in pieces; each round takes at least one byte or ends.
    QByteArray bytes;
    while (bytes.size() <= kMaxSecretBytes) {
        const QByteArray piece = file.read(kMaxSecretBytes + 1 - bytes.size());
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > kMaxSecretBytes) {
        error = QStringLiteral("%1 holds more than %2 bytes").arg(path).arg(kMaxSecretBytes);
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return DropOneLineEnd(bytes.toStdString());
}
