// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Installing and reading the run's language and code page.
#include "platform/user_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// CurrentLanguage and CurrentCodePage read the choice back from these two properties of the
// application object.
constexpr const char* kLanguageProperty = "harrierLanguage";
constexpr const char* kCodePageProperty = "harrierCodePage";

} // namespace

UserLocale::UserLocale(Language language, const WireCodePage& codePage)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Kept so the destructor can put them back: an earlier UserLocale's choice returns when this
    // one goes, if they are destroyed in reverse order of creation.
    m_previousLanguage = app->property(kLanguageProperty);
    m_previousCodePage = app->property(kCodePageProperty);
    app->setProperty(kLanguageProperty, static_cast<int>(language));
    // Only the name is stored; CurrentCodePage opens a converter from it again at each call.
    app->setProperty(kCodePageProperty, QString::fromStdString(codePage.name()));

    // English installs no translator, but the properties above are still set.
    if (language == Language::English) {
        return;
    }
    const QString code = QString::fromLatin1(InfoOf(language).code);
    auto own = std::make_unique<QTranslator>();
    // A translation that does not load is left out, and its texts stay as written in the source.
    if (own->load(QStringLiteral(":/i18n/harrier_%1.qm").arg(code))) {
        m_translators.push_back(std::move(own));
    }
    // The toolkit's own texts: Yes and No of a message box, the edit's context menu.
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_translators.push_back(std::move(toolkit));
    }
    // Installed only after both loads, so only translators that loaded are installed.
    for (const auto& translator : m_translators) {
        QCoreApplication::installTranslator(translator.get());
    }
}

UserLocale::~UserLocale()
{
    // Removed here, before the member vector frees them once the destructor body has run.
    for (const auto& translator : m_translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
    QCoreApplication* app = QCoreApplication::instance();
    app->setProperty(kLanguageProperty, m_previousLanguage);
    app->setProperty(kCodePageProperty, m_previousCodePage);
}

Language CurrentLanguage()
{
    const QCoreApplication* app = QCoreApplication::instance();
    const QVariant value = app != nullptr ? app->property(kLanguageProperty) : QVariant();
    // With no application or no property set, the answer is English.
    return value.isValid() ? static_cast<Language>(value.toInt()) : Language::English;
}

WireCodePage CurrentCodePage()
{
    const QCoreApplication* app = QCoreApplication::instance();
    const QVariant value = app != nullptr ? app->property(kCodePageProperty) : QVariant();
    if (value.isValid()) {
        // A stored name that no longer opens falls through to the Western European pages below.
        if (auto page = WireCodePage::Open(value.toString().toStdString())) {
            return *page;
        }
    }
    // Start-up has made sure one of these converts; ISO-8859-1 is built into iconv.
    if (auto page = WireCodePage::Open("CP1252")) {
        return *page;
    }
    return *WireCodePage::Open("ISO-8859-1");
}

QLocale CurrentLocale()
{
    // Built from the code of the language in force, so it changes with the installed UserLocale.
    return QLocale(QString::fromLatin1(InfoOf(CurrentLanguage()).code));
}
