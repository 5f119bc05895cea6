// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A made-up mixed segment.
#include "device_generator.h"

#include <cstdio>

namespace {

// Locally administered addresses ("KS" and "KT" behind 02), numbered from 1.
MacAddress numberedMac(std::uint8_t second, int number)
{
    // The number's low three bytes fill the last three octets, high byte first: number 300 (0x12C)
    // gives 00-01-2C there, and the first device ends in 00-00-01.
    return {0x02,
            0x4B,
            second,
            std::uint8_t(number >> 16),
            std::uint8_t(number >> 8),
            std::uint8_t(number)};
}

std::string numberedName(const char* stem, int number)
{
    // The stem is followed by a dash and the number padded to at least three digits, so 7 gives
    // "Storage-007" and 1234 gives "Storage-1234"; anything past 31 characters is cut by snprintf.
    char name[32];
    std::snprintf(name, sizeof name, "%s-%03d", stem, number);
    return name;
}

} // namespace

std::vector<DeviceSetup> GenerateDevices(int count, std::uint32_t firstAddress,
                                         std::uint32_t netmask, const DeviceDefaults& defaults)
{
    // Numbers 3, 6, 9, … are gateways, the rest storage servers; a count below 1 gives an empty
    // list and so no devices.
    std::vector<DeviceKind> kinds;
    for (int number = 1; number <= count; ++number)
        kinds.push_back(number % 3 == 0 ? DeviceKind::Gateway : DeviceKind::Storage);
    return GenerateDevices(kinds, firstAddress, netmask, defaults);
}

std::vector<DeviceSetup> GenerateDevices(const std::vector<DeviceKind>& kinds,
                                         std::uint32_t firstAddress, std::uint32_t netmask,
                                         const DeviceDefaults& defaults)
{
    std::vector<DeviceSetup> devices;
    devices.reserve(kinds.size());
    const std::uint32_t hostBits = ~netmask;
    // A subnet of one or two addresses has no subnet or broadcast address to pass over.
    const auto reserved = [&](std::uint32_t a) {
        return hostBits > 1 && ((a & hostBits) == 0 || (a & hostBits) == hostBits);
    };
    std::uint32_t address = firstAddress;
    int gateways = 0;
    // Skipped addresses take no device number, so after a skip the addresses run ahead of the
    // numbers in names and hardware addresses.
    for (int number = 1; number <= int(kinds.size()); ++number, ++address) {
        while (reserved(address))
            ++address;
        DeviceSetup setup;
        DeviceState& s = setup.state;
        const bool gateway = kinds[std::size_t(number - 1)] == DeviceKind::Gateway;
        // Any kind other than Gateway is made a storage server.
        s.kind = gateway ? DeviceKind::Gateway : DeviceKind::Storage;
        s.address = s.ip = address;
        s.netmask = netmask;
        s.gateway = (address & netmask) | 1;
        s.mac = numberedMac(0x53, number);
        s.name = numberedName(gateway ? "Gateway" : "Storage", number);
        s.adminName = defaults.adminName;
        s.adminPassword = defaults.adminPassword;
        // The file and command line give seconds, the knobs hold milliseconds: 20 becomes 20000.
        setup.knobs.restartMilliseconds = defaults.restartSeconds * 1000;
        setup.knobs.random = defaults.random;
        if (!gateway) {
            // Odd-numbered storage servers take a fixed address, even-numbered ones DHCP.
            s.ipMode = number % 2 ? MODE_FIXED : MODE_DHCP;
        } else {
            // Every connection type in turn.
            s.ipMode = static_cast<std::uint8_t>(MODE_DHCP + ++gateways % 4);
            s.firmware = {0x20, 0x0A};
            s.pppoeUser = "user" + std::to_string(number);
            s.pptpServer = s.gateway;
            s.lanIp = 0xC0A80001 | std::uint32_t(number % 250) << 8; // 192.168.X.1
            s.lanNetmask = 0xFFFFFF00;
            s.lanMac = numberedMac(0x54, number);
            s.lanIpMode = MODE_FIXED;
            s.dhcpServer = true;
            s.dhcpStart = (s.lanIp & 0xFFFFFF00) | 100;
            s.dhcpEnd = (s.lanIp & 0xFFFFFF00) | 199;
        }
        devices.push_back(std::move(setup));
    }
    return devices;
}
