// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the table's value types.
#include "cli/setting_value.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Matches three groups of one or two digits split by `separator`, the last group up to
// `lastDigits` digits, and stores the captured texts unpadded and unchecked for range. On no match
// `target` keeps its old value and the message names `shape`. With ':' and 2, 12:5:9 gives {12, 5,
// 9}.
QString clock(std::optional<ClockTexts>& target, const QString& value, QChar separator,
              const char* shape, int lastDigits)
{
    // The separator is escaped with a backslash so ':' or '/' matches literally. The pattern is
    // built per call because the separator and digit count vary, unlike the static patterns below.
    const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})\\%1(\\d{1,2})\\%1(\\d{1,%2})$").arg(separator).arg(lastDigits));
    const auto match = pattern.match(value);
    if (!match.hasMatch())
        return QStringLiteral("takes %1").arg(QLatin1String(shape));
    target = ClockTexts{match.captured(1), match.captured(2), match.captured(3)};
    return {};
}

// Scripts write ISO 8601 (date +%F); people write the date as the wizard shows it.
QString dateOf(std::optional<ClockTexts>& target, const QString& value)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const auto match = iso.match(value); match.hasMatch()) {
        // The ISO form is reordered to the month, day, year order that the slash form and the
        // clock fields use, so YYYY-MM-DD lands as {MM, DD, YYYY}.
        target = ClockTexts{match.captured(2), match.captured(3), match.captured(1)};
        return {};
    }
    // Anything not in ISO form falls back to MM/DD/YYYY, so the message names both shapes.
    return clock(target, value, QLatin1Char('/'), "MM/DD/YYYY or YYYY-MM-DD", 4);
}

// A time without seconds is on the minute.
QString timeOf(std::optional<ClockTexts>& target, const QString& value)
{
    static const QRegularExpression minutes(QStringLiteral("^(\\d{1,2}):(\\d{1,2})$"));
    if (const auto match = minutes.match(value); match.hasMatch()) {
        // Seconds become 00, so 9:05 stores {9, 05, 00}; a three-part time falls through to
        // clock().
        target = ClockTexts{match.captured(1), match.captured(2), QStringLiteral("00")};
        return {};
    }
    return clock(target, value, QLatin1Char(':'), "HH:MM:SS or HH:MM", 2);
}

// Stores a choice's code in whichever kind of field the row has.
void storeCode(const Setting& setting, CliRequest& request, int code)
{
    // The row's field must hold one of these two member pointers; std::get throws
    // std::bad_variant_access for any other kind.
    if (const auto* field = std::get_if<RestartChoice CliRequest::*>(&setting.field))
        request.*(*field) = RestartChoice(code);
    else
        request.*std::get<std::optional<std::uint8_t> CliRequest::*>(setting.field) =
            std::uint8_t(code);
}

// The same for text fields. An empty value is stored too, which IsSet reads as unset for a plain
// QString field.
void storeText(const Setting& setting, CliRequest& request, const QString& value)
{
    if (const auto* field = std::get_if<QString CliRequest::*>(&setting.field))
        request.*(*field) = value;
    else
        request.*std::get<std::optional<QString> CliRequest::*>(setting.field) = value;
}

// Both types write an int field of the request. Seconds takes a decimal and stores milliseconds,
// while Count takes only a whole number. Both bounds are inclusive and come from the row's least
// and most.
QString number(const Setting& setting, CliRequest& request, const QString& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    int& field = request.*std::get<int CliRequest::*>(setting.field);
    if (setting.type == ValueType::Seconds) {
        // isfinite also rejects NaN, which would pass both range comparisons because any
        // comparison with NaN is false.
        if (!ok || !std::isfinite(number) || number < setting.least || number > setting.most)
            return QStringLiteral("takes seconds from %1 to %2")
                .arg(setting.least)
                .arg(setting.most);
        // Rounded to the nearest millisecond: 1.5 stores 1500 and 0.0004 stores 0.
        field = static_cast<int>(std::lround(number * 1000));
        return {};
    }
    // toInt fails on a fraction such as 2.5, so a Count is never rounded.
    const int whole = value.toInt(&ok);
    if (!ok || whole < setting.least || whole > setting.most)
        return QStringLiteral("takes a whole number from %1 to %2")
            .arg(setting.least)
            .arg(setting.most);
    field = whole;
    return {};
}

} // namespace

// Walks the choices in table order and returns the first whose name or `also` spelling equals
// `text` exactly, case included. A document never matches a choice marked not inDocument.
std::optional<int> ChoiceCode(const Setting& setting, const QString& text, Source source)
{
    for (const Choice& choice : setting.choices) {
        if (source == Source::Document && !choice.inDocument)
            continue;
        if (text == QLatin1String(choice.name) ||
            (choice.also && text == QLatin1String(choice.also)))
            return choice.code;
    }
    return std::nullopt;
}

// Lists only the main names, never the `also` spellings. The command line lists every choice and a
// document lists only those it takes. One name stands alone; three read as "a, b or c".
QString ChoiceWords(const Setting& setting, Source source)
{
    QStringList names;
    for (const Choice& choice : setting.choices)
        if (source == Source::CommandLine || choice.inDocument)
            names << QLatin1String(choice.name);
    const QString last = names.takeLast();
    return names.isEmpty() ? last
                           : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// Each case reads the member pointer kind that its type implies, so a row's type and field must
// agree or std::get throws. Success returns an empty string and leaves the value in the request.
QString ReadSetting(const Setting& setting, CliRequest& request, const QString& text, Source source)
{
    switch (setting.type) {
    case ValueType::Flag:
        // On the command line a flag is there or not; a document says true or false.
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            return QStringLiteral("takes true or false");
        // Only the exact lowercase words count.
        request.*std::get<bool CliRequest::*>(setting.field) = text == QLatin1String("true");
        return {};
    case ValueType::Text:
        storeText(setting, request, text);
        return {};
    case ValueType::CodePage:
        // Any nonempty name passes here; this function does not check whether it names a code
        // page.
        if (text.isEmpty())
            return QStringLiteral("takes a code page name");
        storeText(setting, request, text);
        return {};
    case ValueType::PasswordFile:
        if (text.isEmpty())
            return source == Source::CommandLine
                       ? QStringLiteral("takes a file name, or - for standard input")
                       : QStringLiteral("takes a file name");
        storeText(setting, request, text);
        return {};
    case ValueType::Address: {
        // The field is overwritten even on failure, so a bad address leaves it empty rather than
        // keeping an earlier value.
        auto& field = request.*std::get<std::optional<std::uint32_t> CliRequest::*>(setting.field);
        field = ParseDottedAddress(text);
        return field ? QString() : QStringLiteral("takes a dotted address such as 192.168.1.10");
    }
    case ValueType::Date:
        // Unlike Address, a bad date or time leaves the field as it was, because clock() assigns
        // only on a match.
        return dateOf(request.*std::get<std::optional<ClockTexts> CliRequest::*>(setting.field),
                      text);
    case ValueType::Time:
        return timeOf(request.*std::get<std::optional<ClockTexts> CliRequest::*>(setting.field),
                      text);
    case ValueType::Choice:
    // Boolean goes through the row's choices, not through the true/false rule of Flag.
    case ValueType::Boolean:
        if (const auto code = ChoiceCode(setting, text, source)) {
            storeCode(setting, request, *code);
            return {};
        }
        return QStringLiteral("takes ") + ChoiceWords(setting, source);
    case ValueType::Seconds:
    case ValueType::Count:
        return number(setting, request, text);
    case ValueType::Mac:
        break;
    }
    // Reached only by Mac, whose case breaks out of the switch instead of returning.
    return QStringLiteral("is no value of the request");
}
