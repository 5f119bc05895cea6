// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `harrier --demo`: the wizard against simulated servers in the same process. Only the
// transport is replaced; the requests go through the real device model and the replies come
// back by the transport's signal, as from the socket.
#pragma once

#include "sim/device_file.h"
#include "sim/sim_clock.h"
#include "sim/sim_segment.h"
#include "transport/device_transport.h"

#include <vector>

class DemoSegment : public DeviceTransport
{
    Q_OBJECT

public:
    explicit DemoSegment(const std::vector<DeviceSetup>& devices, QObject* parent = nullptr);

    // Three storage servers and two gateways, or `count` mixed devices.
    static std::vector<DeviceSetup> DefaultDevices();
    static std::vector<DeviceSetup> MixedDevices(int count);

    bool Open() override;
    bool IsUsable() const override { return true; }
    int SendBroadcast(const std::uint8_t* buffer, int length) override;
    // The simulated segment is one network that never goes away.
    bool SendToServer(unsigned, const std::uint8_t* buffer, int length) override
    {
        SendBroadcast(buffer, length);
        return true;
    }

    std::vector<InterfaceAddress> AddressesOf(unsigned) const override;
    std::string InterfaceName(unsigned) const override { return "demo"; }

private:
    SystemClock m_clock;
    SimSegment m_segment;
};
