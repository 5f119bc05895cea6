// A network segment of simulated devices: hands every datagram to each device and collects
// their answers. No sockets: `harrier-sim` puts it on a UDP port, `harrier --demo` calls it
// in-process.
#pragma once

#include "sim_clock.h"
#include "sim_device.h"

#include <cstdint>
#include <memory>
#include <vector>

class SimSegment
{
public:
    explicit SimSegment(const SimClock& clock) : m_clock(clock) {}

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
    std::vector<std::unique_ptr<SimDevice>> m_devices;
};
