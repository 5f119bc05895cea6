// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A network segment of simulated devices: hands every datagram to each device and collects
// their answers. No sockets: `harrier-sim` puts it on a UDP port, `harrier --demo` calls it
// in-process.
#pragma once

#include "sim_clock.h"
#include "sim_device.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class SimSegment
{
public:
    // `seed` decides every device's random faults; the same seed replays the same run.
    explicit SimSegment(const SimClock& clock, std::uint32_t seed = 0)
        : m_clock(clock), m_seed(seed)
    {
    }

    // Adds a device; the reference stays valid as long as the segment.
    SimDevice& add(DeviceState state, DeviceKnobs knobs = {});

    // The replies to one datagram that arrived from `fromAddress` (host order), in device order.
    std::vector<SimReply> handle(const std::uint8_t* datagram, int length,
                                 std::uint32_t fromAddress);

    const std::vector<std::unique_ptr<SimDevice>>& devices() const { return m_devices; }
    // The device that answers from `address`, or none.
    SimDevice* findByAddress(std::uint32_t address) const;

private:
    const SimClock& m_clock;
    std::uint32_t m_seed;
    std::vector<std::unique_ptr<SimDevice>> m_devices;
    // The first device of each address: every reply of a large segment looks its sender up.
    std::unordered_map<std::uint32_t, SimDevice*> m_byAddress;
};
