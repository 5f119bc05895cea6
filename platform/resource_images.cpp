// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures from the program's compiled-in resources.
#include "platform/resource_images.h"

#include "platform/user_locale.h"
#include "res/resource_ids.h"

// Numbers other than the banner and the main frame give a null pixmap. The banner's file is picked
// by the language in force at the call, so it follows whichever UserLocale is installed then.
QPixmap LoadBitmap(int number)
{
    if (number == IDB_BANNER) {
        return QPixmap(CurrentLanguage() == Language::Japanese
                           ? QStringLiteral(":/res/images/banner_ja.png")
                           : QStringLiteral(":/res/images/banner_en.png"));
    }
    if (number == IDR_MAINFRAME) {
        return QPixmap(QStringLiteral(":/res/images/icon_128.png"));
    }
    return QPixmap();
}

QIcon LoadIcon(int number)
{
    // Only the main frame number gives an icon, made from LoadBitmap's picture; any other number
    // gives a null icon.
    return number == IDR_MAINFRAME ? QIcon(LoadBitmap(number)) : QIcon();
}
