// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four numbers of an IPv4 address control and the host-order value they stand for.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

using AddressFields = std::array<QString, 4>;

// A blank field reads as 0, so a blank control reads as 0 like 0.0.0.0; a field above 255
// reads as 255.
std::uint32_t AddressFromFields(const AddressFields& fields);
AddressFields FieldsFromAddress(std::uint32_t address);
bool FieldsBlank(const AddressFields& fields);

// What a field shows once it holds three digits or loses the focus: its number, at most 255.
QString NormalisedField(const QString& field);
