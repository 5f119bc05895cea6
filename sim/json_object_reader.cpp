// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed reading of one JSON object of the device file.
#include "json_object_reader.h"

#include <QRegularExpression>
#include <QStringList>

#include <arpa/inet.h>

std::optional<std::uint32_t> ParseIPv4Text(const QString& text)
{
    in_addr address{};
    if (inet_pton(AF_INET, text.toLatin1().constData(), &address) != 1)
        return std::nullopt;
    return ntohl(address.s_addr);
}

// The error string belongs to the caller and is written through the reference, so it must outlive
// the reader; several readers can share one string and the first failure among them is the one
// kept.
JsonObjectReader::JsonObjectReader(const QJsonObject& object, QString where, QString& error)
    : m_object(object), m_where(std::move(where)), m_error(error)
{
}

void JsonObjectReader::fail(const char* key, const QString& why)
{
    // Later failures are dropped, so the text always names the first problem found and ok() turns
    // false at that point.
    if (m_error.isEmpty())
        m_error = QStringLiteral("%1, \"%2\": %3").arg(m_where, QLatin1String(key), why);
}

void JsonObjectReader::require(std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        // Stopping at the first missing key matches fail(), which would drop the rest anyway.
        if (!has(key)) {
            fail(key, QStringLiteral("missing"));
            return;
        }
    }
}

QJsonValue JsonObjectReader::take(const char* key, QJsonValue::Type type, const char* typeName)
{
    // The key counts as seen even when absent or of the wrong type, so finish() does not report it
    // a second time as unknown.
    m_seen.insert(QLatin1String(key));
    const QJsonValue value = m_object.value(QLatin1String(key));
    // An absent key is not an error; optional keys simply keep their defaults.
    if (value.isUndefined())
        return value;
    // A JSON null has its own type, so "key": null is refused as the wrong type rather than read
    // as absent.
    if (value.type() != type) {
        fail(key, QStringLiteral("expected %1").arg(QLatin1String(typeName)));
        // Returning undefined on a wrong type makes every typed reader leave its field unchanged.
        return QJsonValue(QJsonValue::Undefined);
    }
    return value;
}

void JsonObjectReader::text(const char* key, std::string& field)
{
    const QJsonValue value = take(key, QJsonValue::String, "a text");
    if (!value.isUndefined())
        field = value.toString().toStdString();
}

void JsonObjectReader::address(const char* key, std::uint32_t& field)
{
    const char* const expected = "an address such as \"10.70.1.1\"";
    const QJsonValue value = take(key, QJsonValue::String, expected);
    if (value.isUndefined())
        return;
    if (auto parsed = ParseIPv4Text(value.toString()))
        field = *parsed;
    else
        fail(key, QStringLiteral("expected %1").arg(QLatin1String(expected)));
}

void JsonObjectReader::mac(const char* key, MacAddress& field)
{
    const char* const expected = "a hardware address such as \"02-4B-53-00-00-01\"";
    const QJsonValue value = take(key, QJsonValue::String, expected);
    if (value.isUndefined())
        return;
    if (auto parsed = ParseMac(value.toString().toStdString()))
        field = *parsed;
    else
        fail(key, QStringLiteral("expected %1").arg(QLatin1String(expected)));
}

void JsonObjectReader::boolean(const char* key, bool& field)
{
    const QJsonValue value = take(key, QJsonValue::Bool, "true or false");
    if (!value.isUndefined())
        field = value.toBool();
}

std::optional<int> JsonObjectReader::wholeNumber(const char* key, int lowest, int highest)
{
    const QJsonValue value = take(key, QJsonValue::Double, "a number");
    if (value.isUndefined())
        return std::nullopt;
    const double number = value.toDouble();
    // JSON numbers arrive as doubles; the range test runs before the cast, because casting a
    // double outside int's range is undefined. With a range of 0 to 10, 2.5 is refused and 3.0 is
    // read as 3.
    if (number < lowest || number > highest || number != static_cast<int>(number)) {
        fail(key, QStringLiteral("expected a whole number from %1 to %2").arg(lowest).arg(highest));
        return std::nullopt;
    }
    return static_cast<int>(number);
}

void JsonObjectReader::finish()
{
    // This must come after every typed read, because a key counts as known only once take() has
    // recorded it; only the first unknown key is reported.
    for (const QString& key : m_object.keys()) {
        if (!m_seen.contains(key)) {
            fail(key.toLatin1().constData(), QStringLiteral("unknown key"));
            return;
        }
    }
}
