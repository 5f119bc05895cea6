// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One IPv4 address of a local interface, as a transport reports it and the reach of a server's
// web page is judged against it.
#pragma once

#include <cstdint>
#include <string>

struct InterfaceAddress
{
    std::string interfaceName;
    std::uint32_t address = 0; // host order
    int prefixLength = 0;
};
