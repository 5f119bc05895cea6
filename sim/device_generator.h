// `harrier-sim --devices N`: a mixed segment of storage servers and gateways made up on the spot,
// each with its own address and hardware address.
#pragma once

#include "device_file.h"

#include <cstdint>
#include <vector>

constexpr int kMaxGeneratedDevices = 4000;

// `count` devices on consecutive addresses from `firstAddress` (host order), passing over the
// subnet's own address and its broadcast address under `netmask`. Every third one is a gateway.
std::vector<DeviceSetup> GenerateDevices(int count, std::uint32_t firstAddress,
                                         std::uint32_t netmask, const DeviceDefaults& defaults);
