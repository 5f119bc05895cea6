// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Font faces by script. Windows sets "MS Sans Serif" in the system's East Asian face on such
// systems; fontconfig's faces for each script take that place here.
#include "platform/dialog_font.h"

namespace {

const char* eastAsianFace(Script script)
{
    switch (script) {
    case Script::Japanese:
        return "Noto Sans CJK JP";
    case Script::Korean:
        return "Noto Sans CJK KR";
    case Script::ChineseSimplified:
        return "Noto Sans CJK SC";
    case Script::ChineseTraditional:
        return "Noto Sans CJK TC";
    default:
        return nullptr;
    }
}

} // namespace

QStringList DialogFontFamilies(const FontChoice& choice, Language language)
{
    const QString face = QString::fromUtf8(choice.face);
    const bool sansSerif = face == QLatin1String("MS Sans Serif");
    const char* eastAsian = eastAsianFace(InfoOf(language).script);

    QStringList families;
    if (!sansSerif || eastAsian == nullptr) {
        families << face;
    }
    if (eastAsian != nullptr) {
        families << QString::fromLatin1(eastAsian);
    }
    families << QStringLiteral("Microsoft Sans Serif") << QStringLiteral("Liberation Sans")
             << QStringLiteral("Arial") << QStringLiteral("Nimbus Sans")
             << QStringLiteral("DejaVu Sans");
    families.removeDuplicates();
    return families;
}

QFont DialogFont(const FontChoice& choice, Language language)
{
    QFont font;
    font.setFamilies(DialogFontFamilies(choice, language));
    font.setPointSize(choice.pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
