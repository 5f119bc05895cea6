// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The string table and template texts against the English catalogue, every translation
// catalogue against it, and strings loaded by number in the interface language.
#include "platform/dialog_template.h"
#include "platform/language.h"
#include "platform/load_string.h"
#include "platform/user_locale.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <set>

// Test names say which language, not its bytes.
void PrintTo(const LanguageInfo& info, std::ostream* out)
{
    *out << info.name;
}

namespace {

// One message as read from a translation file: its translation text, and finished, which is false
// when the translation element carried any type attribute (for example type="unfinished").
struct Message
{
    QString translation;
    bool finished = true;
};

// (context, source, comment) -> translation
using Key = std::tuple<QString, QString, QString>;
using Catalogue = std::map<Key, Message>;

// What read returns: the language attribute of the TS element, the messages keyed by (context,
// source, comment), and how many messages repeated a key already seen; a repeat overwrites the
// earlier message.
struct ReadCatalogue
{
    QString language;
    Catalogue messages;
    int duplicates = 0;
};

// Streams the named file from HARRIER_TRANSLATIONS_DIR and builds the key of each message while
// its children are read, storing it only when the message element closes.
ReadCatalogue read(const QString& file)
{
    ReadCatalogue out;
    QFile input(QStringLiteral(HARRIER_TRANSLATIONS_DIR "/") + file);
    // An unreadable file gives an empty catalogue, which callers notice as no messages.
    if (!input.open(QIODevice::ReadOnly)) {
        return out;
    }
    QXmlStreamReader xml(&input);
    QString context;
    Key key;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // The context is filled in here because its name element comes before the context's
            // messages and stays in force until the next name.
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                std::get<0>(key) = context;
                // Counted before the assignment, since the assignment would make every key look
                // present.
                out.duplicates += out.messages.count(key) != 0 ? 1 : 0;
                out.messages[key] = message;
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            out.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Reset at each message so that a message without a comment does not inherit the
            // previous message's comment or translation.
            key = {};
            message = {};
        } else if (name == QLatin1String("source")) {
            std::get<1>(key) = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            std::get<2>(key) = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Only an absent or empty type counts as finished.
            message.finished = type.isEmpty();
            message.translation = xml.readElementText();
        }
    }
    // A parse error fails the test but still returns what was read up to that point.
    EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

// Creates one QCoreApplication on first call and keeps it for the rest of the process; the static
// argc and argv outlive it, as QCoreApplication requires.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "resources_catalogue_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// What the code looks up: the string table and every caption and control text.
std::set<Key> keysOfTheCode()
{
    // A set, so a text used twice under one context and comment collapses into one key, as it does
    // in a catalogue.
    std::set<Key> keys;
    for (const StringEntry& entry : EnglishStringTable()) {
        // Every string table entry shares one context, so the comment is what tells apart entries
        // with the same English text.
        keys.insert({QString::fromUtf8(kStringTableContext), QString::fromUtf8(entry.text.english),
                     QString::fromUtf8(entry.text.comment)});
    }
    for (const int number : TemplateNumbers()) {
        const DialogTemplate& dialog = *FindEnglishTemplate(number);
        const QString context = QString::fromUtf8(TemplateContext(number));
        // Dialog captions and control texts are keyed with an empty comment under their template's
        // context.
        keys.insert({context, QString::fromUtf8(dialog.caption), QString()});
        for (const ControlTemplate& control : dialog.controls) {
            // Controls without text have nothing to translate and get no key.
            if (*control.text != '\0') {
                keys.insert({context, QString::fromUtf8(control.text), QString()});
            }
        }
    }
    return keys;
}

// Set equality fails both on a text the code uses but the catalogue lacks and on a catalogue entry
// the code no longer uses.
TEST(EnglishCatalogue, HoldsExactlyTheTextsOfTheCode)
{
    const ReadCatalogue english = read(QStringLiteral("english.ts"));
    std::set<Key> catalogued;
    for (const auto& [key, message] : english.messages) {
        catalogued.insert(key);
        EXPECT_EQ(message.translation, std::get<1>(key));
    }
    EXPECT_EQ(catalogued, keysOfTheCode());
    EXPECT_EQ(english.duplicates, 0);
}

// Each entry's comment must be the decimal form of its number, and the numbers must come in this
// order: 101, then 103 up to IDS_NO_ADDRESS_HERE without gaps, then IDS_FIELD_TOO_LONG.
TEST(StringTable, NumbersAreTheCataloguesComments)
{
    std::vector<int> numbers;
    for (const StringEntry& entry : EnglishStringTable()) {
        EXPECT_EQ(std::to_string(entry.number), entry.text.comment);
        numbers.push_back(entry.number);
    }
    std::vector<int> expected = {101};
    for (int number = 103; number <= IDS_NO_ADDRESS_HERE; ++number) {
        expected.push_back(number);
    }
    expected.push_back(IDS_FIELD_TOO_LONG);
    EXPECT_EQ(numbers, expected);
}

// Counts non-overlapping matches of an ampersand followed by any other character; "&About
// Kestrel..." and "Kestrel のバージョン情報(&A)..." both give 1.
int mnemonics(const QString& text)
{
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("&[^&]"))));
}

// Words that stay as they are in translations: protocol names, the product, separators.
const std::set<QString> kSameInEveryLanguage = {
    QStringLiteral("/"),       QStringLiteral(":"),
    QStringLiteral("DHCP"),    QStringLiteral("TCP/IP"),
    QStringLiteral("Kestrel"), QStringLiteral("&OK"),
    QStringLiteral("O&K"),     QStringLiteral("GPL-3.0-or-later"),
};

// Words that a language shares with English, looked at one by one.
const std::map<std::string, std::set<QString>> kSameInLanguage = {
    {"da", {"Filter", "Gateway", "Status", "System", "Version"}},
    {"de",
     {"&Details", "&Name", "Name", "Filter", "Gateway", "Status", "System", "Version",
      "Kestrel Version 2.0"}},
    {"es", {"Error"}},
    {"fr", {"Version"}},
    {"it", {"Gateway", "Password"}},
    {"nb", {"Filter", "Gateway", "Status", "System"}},
    {"nl", {"&Details", "&Help", "Filter", "Gateway", "Status"}},
    {"pt", {"Gateway"}},
    {"sv", {"Filter", "Gateway", "Status", "System", "Version"}},
};

// Runs once for each language but English, named by its code.
class TranslationCatalogue : public ::testing::TestWithParam<LanguageInfo>
{
};

TEST_P(TranslationCatalogue, IsCompleteAndTranslated)
{
    const LanguageInfo& info = GetParam();
    const ReadCatalogue english = read(QStringLiteral("english.ts"));
    const ReadCatalogue translated = read(QStringLiteral("harrier_%1.ts").arg(info.code));
    // Stops this language's test at once, since every later check would fail on a missing file.
    ASSERT_FALSE(translated.messages.empty()) << "no catalogue for " << info.code;
    // Only the first two characters of the code must begin the TS language attribute.
    EXPECT_TRUE(translated.language.startsWith(QString::fromLatin1(info.code).left(2)))
        << translated.language.toStdString();
    // Together with the lookup of every English key below, equal sizes mean both catalogues hold
    // the same keys.
    EXPECT_EQ(translated.messages.size(), english.messages.size());
    EXPECT_EQ(translated.duplicates, 0);

    // Looked up once; may be end when the language has no words of its own left in English.
    const auto sameAllowed = kSameInLanguage.find(info.code);
    for (const auto& [key, englishMessage] : english.messages) {
        const auto found = translated.messages.find(key);
        const std::string where =
            std::get<0>(key).toStdString() + " \"" + std::get<1>(key).toStdString() + "\"";
        ASSERT_NE(found, translated.messages.end()) << "missing " << where;
        const QString& text = found->second.translation;
        EXPECT_TRUE(found->second.finished) << "unfinished " << where;
        EXPECT_FALSE(text.trimmed().isEmpty()) << "empty " << where;
        // A translation must keep as many mnemonics, %1 placeholders and line breaks as its
        // English source.
        EXPECT_EQ(mnemonics(text), mnemonics(std::get<1>(key))) << "mnemonic of " << where;
        EXPECT_EQ(text.count(QStringLiteral("%1")), std::get<1>(key).count(QStringLiteral("%1")))
            << where;
        EXPECT_EQ(text.count(QLatin1Char('\n')), std::get<1>(key).count(QLatin1Char('\n')))
            << where;
        // A text equal to its source passes only if it is in the list for every language or in
        // this language's list.
        if (text == std::get<1>(key)) {
            const bool allowed =
                kSameInEveryLanguage.count(text) != 0 ||
                (sameAllowed != kSameInLanguage.end() && sameAllowed->second.count(text) != 0);
            EXPECT_TRUE(allowed) << "left in English: " << where;
        }
    }
}

// Alt and a letter must lead to one control only.
TEST_P(TranslationCatalogue, MnemonicsWithinADialogDiffer)
{
    const LanguageInfo& info = GetParam();
    application();
    // The locale holds for the whole test body, so translate below returns this language's texts.
    const UserLocale locale(info.language, ChooseWireCodePage("", "", info.codePage));
    for (const int number : TemplateNumbers()) {
        std::map<QChar, QString> seen;
        for (const ControlTemplate& control : FindEnglishTemplate(number)->controls) {
            // Controls with the kNoPrefix style bit are skipped; their ampersands are not taken as
            // mnemonics.
            if ((control.style & kNoPrefix) != 0) {
                continue;
            }
            const QString text = QCoreApplication::translate(TemplateContext(number), control.text);
            // Only the first mnemonic of a text is checked.
            const auto match = QRegularExpression(QStringLiteral("&([^&])")).match(text);
            if (!match.hasMatch()) {
                continue;
            }
            // Lowercased, so "&Apply" and "&abort" in one dialog count as a clash.
            const QChar letter = match.captured(1).at(0).toLower();
            EXPECT_EQ(seen.count(letter), 0u) << number << ": \"" << text.toStdString()
                                              << "\" and \"" << seen[letter].toStdString() << "\"";
            seen[letter] = text;
        }
    }
}

// Every language in AllLanguages order except English.
std::vector<LanguageInfo> translatedLanguages()
{
    std::vector<LanguageInfo> out;
    for (const LanguageInfo& info : AllLanguages()) {
        if (info.language != Language::English) {
            out.push_back(info);
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(, TranslationCatalogue, ::testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return std::string(info.param.code); });

struct StringCase
{
    Language language;
    int number;
    const char* text; // UTF-8
};

// Expected LoadString results; a number with no string, such as 102 or 99999, loads as an empty
// text.
const StringCase kStrings[] = {
    {Language::English, IDS_WARNING, "Warning"},
    {Language::English, IDS_ABOUTBOX, "&About Kestrel..."},
    {Language::English, IDS_RESTART_QUESTION,
     "The server configuration has been changed, you need to restart the server for changes to "
     "take effect. \nRestart the server now?"},
    {Language::German, IDS_WARNING, "Warnung"},
    {Language::German, IDS_NAME, "Name"},
    {Language::German, IDS_SUBNET_MASK, "Subnetzmaske"},
    {Language::Japanese, IDS_WARNING, "警告"},
    {Language::Japanese, IDS_NAME, "名前"},
    {Language::Japanese, IDS_ABOUTBOX, "Kestrel のバージョン情報(&A)..."},
    {Language::German, 102, ""}, // there is no string 102
    {Language::Japanese, 99999, ""},
};

TEST(LoadString, TextsByNumberInTheInterfaceLanguage)
{
    application();
    for (const StringCase& c : kStrings) {
        // Each case sets its language for one iteration only; the locale is destroyed before the
        // next case.
        const UserLocale locale(c.language, ChooseWireCodePage("", "", 1252));
        EXPECT_EQ(LoadString(c.number), QString::fromUtf8(c.text))
            << InfoOf(c.language).code << " " << c.number;
    }
    // With no UserLocale alive, LoadString falls back to English.
    EXPECT_EQ(LoadString(IDS_WARNING), QStringLiteral("Warning")); // locales are gone again
}

TEST(LoadString, EveryTextFitsItsBuffer)
{
    application();
    for (const LanguageInfo& info : AllLanguages()) {
        const UserLocale locale(info.language, ChooseWireCodePage("", "", info.codePage));
        for (const StringEntry& entry : EnglishStringTable()) {
            // Strictly less, so a text of exactly kStringBufferSize characters fails.
            EXPECT_LT(LoadString(entry.number).size(), kStringBufferSize);
            EXPECT_FALSE(LoadString(entry.number).isEmpty());
        }
    }
}

} // namespace
