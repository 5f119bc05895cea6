// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the keys of one JSON object of the device file into typed fields. It keeps the first
// error, naming where and which key, and treats keys nobody asked for as errors.
#pragma once

#include "sim_device.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

// "10.70.1.1" in host order.
std::optional<std::uint32_t> ParseIPv4Text(const QString& text);

class JsonObjectReader
{
public:
    // `where` starts every error text, such as "device 3".
    JsonObjectReader(const QJsonObject& object, QString where, QString& error);

    bool ok() const { return m_error.isEmpty(); }
    bool has(const char* key) const { return m_object.contains(QLatin1String(key)); }
    const QString& where() const { return m_where; }
    void fail(const char* key, const QString& why);
    // Fails on the first of `keys` that the object lacks.
    void require(std::initializer_list<const char*> keys);

    // The value of `key`, or an undefined value when it is absent or (an error) of another type.
    QJsonValue take(const char* key, QJsonValue::Type type, const char* typeName);

    // Each leaves `field` as it is when the key is absent or its value is refused.
    void text(const char* key, std::string& field);
    void address(const char* key, std::uint32_t& field);
    void mac(const char* key, MacAddress& field);
    void boolean(const char* key, bool& field);
    template <typename Int> void integer(const char* key, Int& field, int lowest, int highest)
    {
        if (const std::optional<int> value = wholeNumber(key, lowest, highest))
            field = static_cast<Int>(*value);
    }

    // Unknown keys are errors: a misspelt knob would otherwise be silently ignored.
    void finish();

private:
    std::optional<int> wholeNumber(const char* key, int lowest, int highest);

    QJsonObject m_object;
    QString m_where;
    QString& m_error;
    QSet<QString> m_seen;
};
