// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The name of each message type, as logs and harrier-cli's --verbose write it.
#pragma once

#include "protocol/message.h"

#include <cstdint>

// None for a type outside the protocol.
constexpr const char* MessageTypeName(std::uint16_t type)
{
    switch (type) {
    case MSG_DISCOVER:
        return "discover";
    case MSG_GET_CONFIG:
        return "get-config";
    case MSG_LOGIN:
        return "login";
    case MSG_SET_CONFIG:
        return "set-config";
    case MSG_GET_INFO:
        return "get-info";
    case MSG_LOGOUT:
        return "logout";
    default:
        return nullptr;
    }
}
