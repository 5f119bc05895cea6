// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The servers of `harrier --demo` and `--demo-devices N`: numbered 1 to N down the list, on
// consecutive usable addresses, and every one of them answers the wizard's discovery.
#include "app/demo_segment.h"
#include "protocol/value_codec.h"
#include "sim/device_generator.h"
#include "wire_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string expectedName(const DeviceState& state, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s-%03d",
                  state.kind == DeviceKind::Gateway ? "Gateway" : "Storage", number);
    return name;
}

struct Case
{
    const char* name;
    int count; // 0: the five servers of --demo
    int gateways;
};

const Case kCases[] = {
    {"DemoShowsThreeStorageServersAndTwoGateways", 0, 2},
    {"DemoDevicesAcrossSubnetBoundaries", 600, 200},
    {"DemoDevicesAtTheLimit", 4000, 1333},
};

class DemoNumbering : public ::testing::TestWithParam<Case>
{
};

TEST_P(DemoNumbering, NamesMacsAndAddressesRunWithoutAGap)
{
    const Case& c = GetParam();
    const std::vector<DeviceSetup> devices =
        c.count > 0 ? DemoSegment::MixedDevices(c.count) : DemoSegment::DefaultDevices();
    ASSERT_EQ(int(devices.size()), c.count > 0 ? c.count : 5);
    int gateways = 0;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const DeviceState& state = devices[i].state;
        const int number = int(i) + 1;
        SCOPED_TRACE(state.name);
        gateways += state.kind == DeviceKind::Gateway;
        EXPECT_EQ(state.name, expectedName(state, number));
        EXPECT_EQ(state.mac[5] | state.mac[4] << 8 | state.mac[3] << 16, number);
        // The next usable address: one on, or past a subnet's broadcast and own address.
        if (i > 0) {
            const std::uint32_t step = state.address - devices[i - 1].state.address;
            EXPECT_TRUE(step == 1 || (step == 3 && (state.address & 0xFF) == 1)) << step;
        }
    }
    EXPECT_EQ(gateways, c.gateways);
}

TEST_P(DemoNumbering, EveryServerAnswersTheDiscovery)
{
    const Case& c = GetParam();
    const std::vector<DeviceSetup> devices =
        c.count > 0 ? DemoSegment::MixedDevices(c.count) : DemoSegment::DefaultDevices();
    const DemoSegment demo(devices);
    SystemClock clock;
    SimSegment segment(clock);
    for (const DeviceSetup& device : devices)
        segment.add(device.state, device.knobs);
    const Bytes discovery = fromHex("000000000000 0000 0000 0100 0000 0000");
    // The demo's wizard asks from its own address, which no server may hold.
    const std::uint32_t wizard = demo.AddressesOf(0).at(0).address;
    EXPECT_EQ(segment.handle(discovery.data(), int(discovery.size()), wizard).size(),
              devices.size());
}

INSTANTIATE_TEST_SUITE_P(Table, DemoNumbering, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DemoNumbering, TheFirstServersAreStorageStorageGatewayStorageGateway)
{
    const std::vector<DeviceSetup> devices = DemoSegment::DefaultDevices();
    std::vector<std::string> shown;
    for (const DeviceSetup& device : devices)
        shown.push_back(device.state.name + " " + FormatIPv4(device.state.address));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Storage-001 192.168.1.21", "Storage-002 192.168.1.22",
                                        "Gateway-003 192.168.1.23", "Storage-004 192.168.1.24",
                                        "Gateway-005 192.168.1.25"}));
}

} // namespace
