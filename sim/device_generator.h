// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `harrier-sim --devices N`: a mixed segment of storage servers and gateways made up on the spot,
// each with its own address and hardware address.
#pragma once

#include "device_file.h"

#include <cstdint>
#include <vector>

// Every host address of a /16, the largest segment the simulator fills.
constexpr int kMaxGeneratedDevices = 65534;

// `count` devices on consecutive addresses from `firstAddress` (host order), passing over the
// subnet's own address and its broadcast address under `netmask`. Every third one is a gateway.
std::vector<DeviceSetup> GenerateDevices(int count, std::uint32_t firstAddress,
                                         std::uint32_t netmask, const DeviceDefaults& defaults);
// The same with the kind of each device given, in order. Devices are numbered from 1 in their
// names and hardware addresses, whatever their kind; gateways take the connection types in turn.
std::vector<DeviceSetup> GenerateDevices(const std::vector<DeviceKind>& kinds,
                                         std::uint32_t firstAddress, std::uint32_t netmask,
                                         const DeviceDefaults& defaults);
