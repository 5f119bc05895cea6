// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One discovered server: what the list shows and what requests to it need.
#pragma once

#include <cstdint>
#include <string>

struct ServerEntry
{
    // Running request number; may exceed 9999 until a reply brings it back into range.
    std::int32_t sequence = 1;
    std::int32_t selected = 0;
    std::uint32_t address = 0; // host order
    std::uint8_t mac[6] = {};
    // Where its discovery reply arrived: requests to it leave by this interface only.
    std::uint32_t interfaceIndex = 0;
    // As its discovery reply named them, in bytes of the wire code page.
    std::string name;
    std::string workgroup;
};
