// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether settings read back show an unanswered write, for both models.
#include "core/settings_check.h"
#include "protocol/message.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace std::chrono_literals;

namespace {

SystemSettings clock(const char* name, const char* hour, const char* minute)
{
    return {name, "01", "15", "2026", hour, minute, "00"};
}

StorageSettings storage()
{
    return {clock("NAS-01", "10", "30"), MODE_FIXED, 0x0A460101, 0xFFFF0000, 0x0A460001};
}

GatewaySettings gateway()
{
    GatewaySettings settings;
    settings.system = clock("GW-02", "10", "30");
    settings.wanMode = MODE_PPPOE;
    settings.pppoeUser = "dsl";
    settings.pppoePassword = "pw";
    settings.dhcpServerEnabled = DHCPD_ON;
    return settings;
}

struct Case
{
    const char* name;
    std::function<AnySettings()> before;
    std::function<void(AnySettings&)> edit;
    std::function<void(AnySettings&)> serverShows; // applied to `before`
    bool withClock;
    Duration sinceWrite;
    WriteCheck expected;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

void rename(AnySettings& s)
{
    std::visit([](auto& v) { v.system.name = "NEW-NAME"; }, s);
}
void nothing(AnySettings&) {}

class SettingsCheckTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(SettingsCheckTest, TellsInPlaceFromUntouchedFromOther)
{
    const Case& c = GetParam();
    const AnySettings before = c.before();
    AnySettings written = before;
    c.edit(written);
    AnySettings found = before;
    c.serverShows(found);
    EXPECT_EQ(CheckWrite(written, before, found, c.withClock, c.sinceWrite), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Models, SettingsCheckTest,
    ::testing::Values(
        Case{"StorageRenamed", storage, rename, rename, false, 10s, WriteCheck::InPlace},
        Case{"StorageUntouched", storage, rename, nothing, false, 10s, WriteCheck::Untouched},
        Case{"StorageSomethingElse", storage, rename,
             [](AnySettings& s) { std::get<StorageSettings>(s).gateway = 1; }, false, 10s,
             WriteCheck::Other},
        Case{"StorageClockTickedIsNoChange", storage, rename,
             [](AnySettings& s) {
                 rename(s);
                 std::get<StorageSettings>(s).system.minute = "31";
             },
             false, 10s, WriteCheck::InPlace},
        Case{"GatewayPppoeUser", gateway,
             [](AnySettings& s) { std::get<GatewaySettings>(s).pppoeUser = "dsl-2"; },
             [](AnySettings& s) { std::get<GatewaySettings>(s).pppoeUser = "dsl-2"; }, false, 10s,
             WriteCheck::InPlace},
        Case{"GatewayDhcpServerAnyNonZeroIsOn", gateway, nothing,
             [](AnySettings& s) { std::get<GatewaySettings>(s).dhcpServerEnabled = 7; }, false, 10s,
             WriteCheck::InPlace},
        Case{"ClockWrittenAndRunningOn", storage,
             [](AnySettings& s) { std::get<StorageSettings>(s).system.hour = "14"; },
             [](AnySettings& s) {
                 std::get<StorageSettings>(s).system.hour = "14";
                 std::get<StorageSettings>(s).system.minute = "31";
             },
             true, 60s, WriteCheck::InPlace},
        Case{"ClockWrittenButOld", storage,
             [](AnySettings& s) { std::get<StorageSettings>(s).system.hour = "14"; },
             [](AnySettings& s) { std::get<StorageSettings>(s).system.minute = "31"; }, true, 60s,
             WriteCheck::Untouched},
        Case{"ClockAcrossMidnight", storage,
             [](AnySettings& s) {
                 std::get<StorageSettings>(s).system = {"NAS-01", "12", "31", "2026",
                                                        "23",     "59", "30"};
             },
             [](AnySettings& s) {
                 std::get<StorageSettings>(s).system = {"NAS-01", "01", "01", "2027",
                                                        "00",     "00", "20"};
             },
             true, 50s, WriteCheck::InPlace},
        Case{"ModelChanged", storage, nothing, [](AnySettings& s) { s = gateway(); }, false, 10s,
             WriteCheck::Other}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
