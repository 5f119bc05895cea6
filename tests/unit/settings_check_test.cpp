// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether settings read back show an unanswered write, for both models.
#include "core/clock_fields.h"
#include "core/settings_check.h"
#include "protocol/message.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace std::chrono_literals;

namespace {

SystemSettings clock(const char* name, const char* hour, const char* minute)
{
    // Fields run name, month, day, year, hour, minute, second, as the calendar cases below show.
    // Seconds start at zero.
    return {name, "01", "15", "2026", hour, minute, "00"};
}

StorageSettings storage()
{
    // A fixed-mode storage server, so all three addresses are compared unless a case moves it to
    // DHCP.
    return {clock("NAS-01", "10", "30"), MODE_FIXED, 0x0A460101, 0xFFFF0000, 0x0A460001};
}

GatewaySettings gateway()
{
    // A PPPoE gateway with its DHCP server on. Fields not set here keep their defaults.
    GatewaySettings settings;
    settings.system = clock("GW-02", "10", "30");
    settings.wanMode = MODE_PPPOE;
    settings.pppoeUser = "dsl";
    settings.pppoePassword = "pw";
    settings.dhcpServerEnabled = DHCPD_ON;
    return settings;
}

// One write check. before builds the settings as read, edit turns a copy into what was written,
// and serverShows turns another copy into what the server reports back. withClock and reading tell
// CheckWrite whether the clock was written and when the read-back was answered.
struct Case
{
    const char* name;
    std::function<AnySettings()> before;
    std::function<void(AnySettings&)> edit;
    std::function<void(AnySettings&)> serverShows; // applied to `before`
    bool withClock;
    ClockReading reading;
    WriteCheck expected;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    // Names the case when gtest prints a failing parameter, since a Case holds std::function
    // members.
    return out << c.name;
}

void rename(AnySettings& s)
{
    // One lambda renames either model, because both alternatives carry system.name.
    std::visit([](auto& v) { v.system.name = "NEW-NAME"; }, s);
}
// Serves both as a write that changes nothing and as a server that still shows before.
void nothing(AnySettings&) {}

// A read-back right after the write, its reply within a second.
constexpr ClockReading kQuick{0s, 1s};

StorageSettings& st(AnySettings& s)
{
    // std::get throws if the settings hold the other model, so st and gw appear only in cases
    // whose before builds the matching model.
    return std::get<StorageSettings>(s);
}
GatewaySettings& gw(AnySettings& s)
{
    return std::get<GatewaySettings>(s);
}

GatewaySettings fixedGateway()
{
    // A fixed WAN with explicit LAN addresses. Cases move its WAN to server-assigned modes and
    // check which addresses are still compared.
    GatewaySettings settings = gateway();
    settings.wanMode = MODE_FIXED;
    settings.wanAddress = 0xC0A80A02;
    settings.wanNetmask = 0xFFFFFF00;
    settings.wanGateway = 0xC0A80A01;
    settings.lanAddress = 0xC0A80101;
    settings.lanNetmask = 0xFFFFFF00;
    return settings;
}

void lease(std::uint32_t& address, std::uint32_t& mask, std::uint32_t& gatewayAddress)
{
    // Gives the values a server would report after assigning them. Storage and WAN get the same
    // ones, so cases differ only in which fields receive them.
    address = 0x0A00002A;
    mask = 0xFF000000;
    gatewayAddress = 0x0A000001;
}

using Change = std::function<void(AnySettings&)>;

// The server took `write` and then shows `change` on top of it.
Change took(Change write, Change change)
{
    // Captures by value, so the returned Change stays valid after the temporaries passed in are
    // gone. The write is applied before the change, as the server would.
    return [=](AnySettings& s) {
        write(s);
        change(s);
    };
}

const Change toDhcp = [](AnySettings& s) { st(s).ipMode = MODE_DHCP; };
const Change storageLease = [](AnySettings& s) {
    lease(st(s).ipAddress, st(s).subnetMask, st(s).gateway);
};
const Change wanLease = [](AnySettings& s) {
    lease(gw(s).wanAddress, gw(s).wanNetmask, gw(s).wanGateway);
};
const Change toPppoe = [](AnySettings& s) {
    gw(s).wanMode = MODE_PPPOE;
    gw(s).pppoeUser = "dsl-7";
};
const Change toPptp = [](AnySettings& s) {
    gw(s).wanMode = MODE_PPTP;
    gw(s).pptpServer = 0x0A000005;
    gw(s).pptpUser = "vpn";
};
// The same write also changes the LAN address, so a different LAN address read back must still
// count as Other.
const Change wanToDhcpNewLan = [](AnySettings& s) {
    gw(s).wanMode = MODE_DHCP;
    gw(s).lanAddress = 0xC0A80201;
};

class SettingsCheckTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(SettingsCheckTest, TellsInPlaceFromUntouchedFromOther)
{
    const Case& c = GetParam();
    // written and found are both copied from before, so any field neither lambda touches is equal
    // in all three.
    const AnySettings before = c.before();
    AnySettings written = before;
    c.edit(written);
    AnySettings found = before;
    c.serverShows(found);
    // By the table, InPlace means found shows the written change, Untouched means found still
    // shows before, and Other means found shows something else.
    EXPECT_EQ(CheckWrite(written, before, found, c.withClock, c.reading), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Models, SettingsCheckTest,
    ::testing::Values(
        Case{"StorageRenamed", storage, rename, rename, false, kQuick, WriteCheck::InPlace},
        Case{"StorageUntouched", storage, rename, nothing, false, kQuick, WriteCheck::Untouched},
        Case{"StorageSomethingElse", storage, rename,
             [](AnySettings& s) { std::get<StorageSettings>(s).gateway = 1; }, false, kQuick,
             WriteCheck::Other},
        Case{"StorageClockTickedIsNoChange", storage, rename,
             [](AnySettings& s) {
                 // withClock is false, so a minute ticked past the write still counts as InPlace.
                 rename(s);
                 std::get<StorageSettings>(s).system.minute = "31";
             },
             false, kQuick, WriteCheck::InPlace},
        Case{"GatewayPppoeUser", gateway,
             [](AnySettings& s) { std::get<GatewaySettings>(s).pppoeUser = "dsl-2"; },
             [](AnySettings& s) { std::get<GatewaySettings>(s).pppoeUser = "dsl-2"; }, false,
             kQuick, WriteCheck::InPlace},
        Case{"GatewayDhcpServerAnyNonZeroIsOn", gateway, nothing,
             [](AnySettings& s) { std::get<GatewaySettings>(s).dhcpServerEnabled = 7; }, false,
             kQuick, WriteCheck::InPlace},
        Case{"ClockWrittenAndRunningOn", storage,
             [](AnySettings& s) { std::get<StorageSettings>(s).system.hour = "14"; },
             [](AnySettings& s) {
                 // The written 14:30:00 read back as 14:31 with a reading of 59–60 s: the clock
                 // ran on for the time since the write, so InPlace. The next case still shows hour
                 // 10, so Untouched.
                 std::get<StorageSettings>(s).system.hour = "14";
                 std::get<StorageSettings>(s).system.minute = "31";
             },
             true, ClockReading{59s, 60s}, WriteCheck::InPlace},
        Case{"ClockWrittenButOld", storage,
             [](AnySettings& s) { std::get<StorageSettings>(s).system.hour = "14"; },
             [](AnySettings& s) { std::get<StorageSettings>(s).system.minute = "31"; }, true,
             ClockReading{59s, 60s}, WriteCheck::Untouched},
        Case{"ClockAcrossMidnight", storage,
             [](AnySettings& s) {
                 // Written 2026-12-31 23:59:30, read 2027-01-01 00:00:20. That is 50 s later,
                 // across the year's end, inside the 49–50 s reading, so InPlace.
                 std::get<StorageSettings>(s).system = {"NAS-01", "12", "31", "2026",
                                                        "23",     "59", "30"};
             },
             [](AnySettings& s) {
                 std::get<StorageSettings>(s).system = {"NAS-01", "01", "01", "2027",
                                                        "00",     "00", "20"};
             },
             true, ClockReading{49s, 50s}, WriteCheck::InPlace},
        Case{"ModelChanged", storage, nothing, [](AnySettings& s) { s = gateway(); }, false, kQuick,
             WriteCheck::Other},
        // Fields the server assigns itself are not compared; everything else is.
        Case{"StorageDhcpReportsItsLease", storage, toDhcp, took(toDhcp, storageLease), false,
             kQuick, WriteCheck::InPlace},
        Case{"StorageDhcpNeverHeard", storage, toDhcp, nothing, false, kQuick,
             WriteCheck::Untouched},
        Case{"StorageFixedAddressStillCompared", storage,
             [](AnySettings& s) { st(s).ipAddress = 0x0A460102; },
             [](AnySettings& s) { st(s).ipAddress = 0x0A460103; }, false, kQuick,
             WriteCheck::Other},
        Case{"WanDhcpReportsItsLease", fixedGateway,
             [](AnySettings& s) { gw(s).wanMode = MODE_DHCP; },
             took([](AnySettings& s) { gw(s).wanMode = MODE_DHCP; }, wanLease), false, kQuick,
             WriteCheck::InPlace},
        Case{"PppoeWanFromTheProvider", fixedGateway, toPppoe, took(toPppoe, wanLease), false,
             kQuick, WriteCheck::InPlace},
        Case{"PptpWanFromTheProvider", fixedGateway, toPptp, took(toPptp, wanLease), false, kQuick,
             WriteCheck::InPlace},
        Case{"PptpServerStillCompared", fixedGateway, toPptp,
             took(toPptp, [](AnySettings& s) { gw(s).pptpServer = 0x0A000006; }), false, kQuick,
             WriteCheck::Other},
        Case{"LanAddressStillComparedInDhcp", fixedGateway, wanToDhcpNewLan,
             took(wanToDhcpNewLan, [](AnySettings& s) { gw(s).lanAddress = 0xC0A80202; }), false,
             kQuick, WriteCheck::Other},
        Case{"WanFixedAddressStillCompared", fixedGateway,
             [](AnySettings& s) { gw(s).wanAddress = 0xC0A80A03; },
             [](AnySettings& s) { gw(s).wanNetmask = 0xFFFF0000; }, false, kQuick,
             WriteCheck::Other}),
    [](const auto& info) { return std::string(info.param.name); });

// A clock-only write: where the server's clock reads after it, against the window in which the
// server read it. The written clock is 2026-01-15 10:30:00.
struct ClockCase
{
    const char* name;
    long long serverSecondsFromWritten; // the clock read, counted from the written one
    // Holds {earliest, latest}, as read by ClockReadingConclusive in the last test.
    ClockReading reading;
    WriteCheck expected;
};

class ClockCheckTest : public ::testing::TestWithParam<ClockCase>
{
};

TEST_P(ClockCheckTest, InPlaceOnlyWhereTheWrittenClockRanOn)
{
    const ClockCase& c = GetParam();
    const StorageSettings before = storage();
    StorageSettings written = before;
    written.system.minute = "45"; // the server was a quarter of an hour behind
    StorageSettings found = before;
    // ClockSeconds gives an empty result for texts it cannot read. The ASSERT keeps the
    // dereference below valid.
    const auto writtenSeconds = ClockSeconds(written.system);
    ASSERT_TRUE(writtenSeconds);
    // found gets the written clock moved by the case's offset, so every row measures from the same
    // written time.
    ASSERT_TRUE(SetClockSeconds(found.system, *writtenSeconds + c.serverSecondsFromWritten));
    EXPECT_EQ(CheckWrite(written, before, found, true, c.reading), c.expected);
}

// The server's clock `off` seconds behind when the write was lost, read `after` seconds later.
constexpr long long lostWrite(long long off, long long after)
{
    // A lost write leaves the server counting from its own clock, which was off seconds behind.
    // After after seconds it reads after - off from the written time. Example: lostWrite(30, 11) =
    // -19, far from the 10–11 s window.
    return after - off;
}

// Against a 70–75 s window the table accepts 68 to 77 and rejects 67 and 78: two seconds of slack
// on each side. lostWrite(-61, 11) = 72 still lies outside 8–13, so it is Untouched. The last row
// expects Untouched although 40 lies inside its 57 s window.
INSTANTIATE_TEST_SUITE_P(
    Clocks, ClockCheckTest,
    ::testing::Values(
        ClockCase{"RanOnForTheTimeSinceTheWrite", 75, {70s, 75s}, WriteCheck::InPlace},
        ClockCase{"ReadAnywhereInTheWindow", 71, {70s, 75s}, WriteCheck::InPlace},
        ClockCase{"TwoSecondsShortOfTheWindow", 68, {70s, 75s}, WriteCheck::InPlace},
        ClockCase{"ThreeSecondsShortOfTheWindow", 67, {70s, 75s}, WriteCheck::Untouched},
        ClockCase{"TwoSecondsPastTheWindow", 77, {70s, 75s}, WriteCheck::InPlace},
        ClockCase{"ThreeSecondsPastTheWindow", 78, {70s, 75s}, WriteCheck::Untouched},
        ClockCase{"StoodStillSinceTheWrite", 0, {70s, 75s}, WriteCheck::Untouched},
        ClockCase{"LostToAServer30sOff", lostWrite(30, 11), {10s, 11s}, WriteCheck::Untouched},
        ClockCase{"LostToAServer61sOff", lostWrite(61, 11), {10s, 11s}, WriteCheck::Untouched},
        ClockCase{"LostToAServer90sOff", lostWrite(90, 11), {10s, 11s}, WriteCheck::Untouched},
        ClockCase{"LostToAServer119sOff", lostWrite(119, 11), {10s, 11s}, WriteCheck::Untouched},
        ClockCase{"LostToAServer10MinOff", lostWrite(600, 11), {10s, 11s}, WriteCheck::Untouched},
        ClockCase{
            "LostToAServer61sAheadOff", lostWrite(-61, 11), {10s, 11s}, WriteCheck::Untouched},
        // So wide a window could not tell a clock in place from one just past the threshold.
        ClockCase{"TooUncertainAReading", 40, {10s, 67s}, WriteCheck::Untouched}),
    [](const auto& info) { return std::string(info.param.name); });

// Clock texts as seconds and back, across the ends of days, months, years and leap days.
TEST(ClockSeconds, MovesTheTextsAcrossCalendarEnds)
{
    // Each case moves a clock by a number of seconds and expects exact fields. The cases cover a
    // year's end, the 2024 leap day, the end of February 2023, and a step back into 1969.
    struct Case
    {
        SystemSettings from;
        long long by;
        SystemSettings to;
    } cases[] = {
        {{"", "12", "31", "2026", "23", "59", "59"}, 1, {"", "01", "01", "2027", "00", "00", "00"}},
        {{"", "02", "28", "2024", "23", "59", "30"},
         45,
         {"", "02", "29", "2024", "00", "00", "15"}},
        {{"", "03", "01", "2023", "00", "00", "10"},
         -20,
         {"", "02", "28", "2023", "23", "59", "50"}},
        {{"", "01", "15", "2026", "10", "30", "00"},
         600,
         {"", "01", "15", "2026", "10", "40", "00"}},
        {{"", "01", "01", "1970", "00", "00", "00"},
         -1,
         {"", "12", "31", "1969", "23", "59", "59"}},
    };
    for (const Case& c : cases) {
        const auto seconds = ClockSeconds(c.from);
        ASSERT_TRUE(seconds);
        SystemSettings moved = c.from;
        ASSERT_TRUE(SetClockSeconds(moved, *seconds + c.by));
        // The streamed date and step label which case failed.
        EXPECT_EQ(moved, c.to) << c.from.year << c.from.month << c.from.day << " + " << c.by;
    }
    // One second later would need year 10000. SetClockSeconds must refuse and leave the fields
    // untouched, which the comparison with kept checks.
    SystemSettings last{"", "12", "31", "9999", "23", "59", "59"};
    const SystemSettings kept = last;
    EXPECT_FALSE(SetClockSeconds(last, *ClockSeconds(last) + 1)) << "no room for a fifth digit";
    EXPECT_EQ(last, kept);
    // A non-digit month and an empty hour each make ClockSeconds return empty.
    EXPECT_FALSE(ClockSeconds({"", "1x", "01", "2026", "00", "00", "00"}));
    EXPECT_FALSE(ClockSeconds({"", "01", "01", "2026", "", "00", "00"}));
}

TEST(ClockReading, EveryConclusiveWindowIsTighterThanTheThresholdThatWrites)
{
    // Widths around the edge. A reading is conclusive exactly when its width plus two resolutions
    // stays under the write threshold.
    for (const Duration width : {0s, 10s, 50s, 55s, 56s, 60s}) {
        const ClockReading reading{20s, 20s + width};
        EXPECT_EQ(ClockReadingConclusive(reading),
                  reading.latest - reading.earliest + 2 * kClockResolution < kClockWriteThreshold)
            << width.count();
    }
    // A reading whose latest comes before its earliest has a negative width. That width would pass
    // the inequality, yet the reading must not count as conclusive.
    EXPECT_FALSE(ClockReadingConclusive({20s, 10s})) << "a reply before its request";
}

} // namespace
