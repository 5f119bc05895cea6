// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// String table look-up through the installed translations, keyed by the English text and the
// number as its comment.
#include "platform/load_string.h"

#include "res/string_table.h"

#include <QCoreApplication>

QString LoadString(int number)
{
    const char* english = EnglishString(number);
    if (english == nullptr) {
        return QString();
    }
    const QByteArray comment = QByteArray::number(number);
    return QCoreApplication::translate(kStringTableContext, english, comment.constData())
        .left(kStringBufferSize - 1);
}
