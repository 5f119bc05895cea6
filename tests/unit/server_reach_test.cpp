// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a server's web page can be reached from the interface it was found on.
#include "core/server_reach.h"

#include <gtest/gtest.h>

namespace {

// Each row feeds ReachOf one server address and the interface's own addresses. known says whether
// any result is expected, and the two strings are what the formatters must print for the address
// the server was matched against.
struct Case
{
    const char* name;
    std::uint32_t server;
    std::vector<InterfaceAddress> own;
    bool known;
    bool reachable;
    const char* foundOn; // address/prefix named in the tooltip
    const char* network;
};

// Two addresses on one interface, so a server outside the first one's network can still be matched
// by the second, as subnetOfTheSecondAddress expects.
const std::vector<InterfaceAddress> kOffice = {{"eth0", 0xC0A80714, 24}, {"eth0", 0x0A000001, 8}};

// A /32 prefix leaves a network that holds only the interface's own address, so even the
// neighbouring server is unreachable there.
const Case kCases[] = {
    {"sameSubnet", 0xC0A80733, kOffice, true, true, "192.168.7.20/24", "192.168.7.0/24"},
    {"subnetOfTheSecondAddress", 0x0AFFFFFE, kOffice, true, true, "10.0.0.1/8", "10.0.0.0/8"},
    {"factoryAddressElsewhere", 0xC0A8000A, kOffice, true, false, "192.168.7.20/24",
     "192.168.7.0/24"},
    {"noAddressYet", 0x00000000, kOffice, true, false, "192.168.7.20/24", "192.168.7.0/24"},
    {"pointToPointPrefix",
     0xC0A80715,
     {{"eth0", 0xC0A80714, 32}},
     true,
     false,
     "192.168.7.20/32",
     "192.168.7.20/32"},
    {"interfaceGone", 0xC0A80733, {}, false, false, "", ""},
};

class Reach : public ::testing::TestWithParam<Case>
{
};

TEST_P(Reach, FollowsTheInterfacesNetworks)
{
    const Case& c = GetParam();
    const auto reach = ReachOf(c.server, c.own);
    // ASSERT ends the test when presence differs, so the fields below are never read from an empty
    // result.
    ASSERT_EQ(reach.has_value(), c.known);
    if (!reach)
        return;
    EXPECT_EQ(reach->reachable, c.reachable);
    EXPECT_EQ(FormatInterfaceAddress(reach->foundOn), c.foundOn);
    EXPECT_EQ(FormatNetwork(reach->foundOn), c.network);
}

// Each instantiation is named after its case, so names must stay unique.
INSTANTIATE_TEST_SUITE_P(ServerReach, Reach, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
