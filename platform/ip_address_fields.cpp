// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing the address control's fields.
#include "platform/ip_address_fields.h"

#include <algorithm>

namespace {

// Text that does not parse as an integer gives 0, and an empty field is such text. Parsed values
// are clamped, so "999" gives 255.
int fieldValue(const QString& field)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? std::clamp(value, 0, 255) : 0;
}

} // namespace

std::uint32_t AddressFromFields(const AddressFields& fields)
{
    std::uint32_t address = 0;
    for (const QString& field : fields) {
        // Each field shifts the earlier ones up one byte, so the fields "10", "0", "0", "1" give
        // 0x0A000001.
        address = (address << 8) | static_cast<std::uint32_t>(fieldValue(field));
    }
    return address;
}

AddressFields FieldsFromAddress(std::uint32_t address)
{
    AddressFields fields;
    for (int i = 0; i < 4; ++i) {
        // Field i takes byte 3 - i, through shifts of 24, 16, 8 and 0.
        fields[static_cast<std::size_t>(i)] = QString::number((address >> (24 - 8 * i)) & 0xFF);
    }
    return fields;
}

bool FieldsBlank(const AddressFields& fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [](const QString& field) { return field.isEmpty(); });
}

QString NormalisedField(const QString& field)
{
    // An empty field stays empty rather than becoming "0", so a blank control stays blank when the
    // focus passes through it.
    return field.isEmpty() ? field : QString::number(fieldValue(field));
}
