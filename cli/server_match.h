// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The servers a discovery found, as shown, and which of them the SERVER argument names.
#pragma once

#include "protocol/mac_address.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct FoundServer
{
    std::uint32_t address = 0; // host order
    MacAddress mac = {};
    QString name;
    QString workgroup;
    QString interfaceName;
    // Whether this computer can reach the server's address: unknown when the interface's
    // addresses are not; else the network the interface is on, for the message.
    std::optional<bool> reachable;
    QString network;
    bool noOwnAddress = false; // found on a port of this computer that has no IPv4 address
};

// "00:11:22:33:44:55" or "00-11-22-33-44-55", any case.

// The rows of `servers` that `text` names: by mac, else by dotted address, else by name
// (ASCII letters in any case). Several rows mean the choice is not the program's to make.
std::vector<int> MatchServers(const std::vector<FoundServer>& servers, const QString& text);
