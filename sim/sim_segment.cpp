// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A network segment of simulated devices.
#include "sim_segment.h"

SimDevice& SimSegment::add(DeviceState state, DeviceKnobs knobs)
{
    // One generator per device, from the seed and the device's place: a device's faults do not
    // depend on how much the others were asked.
    std::seed_seq seed{m_seed, std::uint32_t(m_devices.size())};
    m_devices.push_back(std::make_unique<SimDevice>(m_clock, std::move(state), std::move(knobs),
                                                    std::mt19937(seed)));
    m_byAddress.emplace(m_devices.back()->state().address, m_devices.back().get());
    return *m_devices.back();
}

std::vector<SimReply> SimSegment::handle(const std::uint8_t* datagram, int length,
                                         std::uint32_t fromAddress)
{
    std::vector<SimReply> replies;
    // Broadcast replies come back to the segment; a device never answers one of ours.
    if (findByAddress(fromAddress))
        return replies;
    for (const auto& device : m_devices) {
        if (auto reply = device->handle(datagram, length))
            replies.push_back(std::move(*reply));
    }
    return replies;
}

SimDevice* SimSegment::findByAddress(std::uint32_t address) const
{
    const auto found = m_byAddress.find(address);
    return found != m_byAddress.end() ? found->second : nullptr;
}
