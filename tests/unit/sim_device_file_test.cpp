// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulator's device file, its made-up segments and its log lines.
#include "sim/datagram_log.h"
#include "sim/device_file.h"
#include "sim/device_generator.h"
#include "sim/sim_segment.h"
#include "wire_bytes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <set>

namespace {

// An instant in milliseconds. With the host clock at 0, the example file's first device gets it as
// its clock offset, and its date and time texts are checked against it.
constexpr std::int64_t kMay1st123456 = 1714566896000;

QByteArray exampleFile()
{
    // SIM_EXAMPLE_FILE is a path supplied at build time. EXPECT is used rather than ASSERT because
    // this helper returns a value; a failed open yields empty bytes, and the parse that follows
    // then fails.
    QFile file(QStringLiteral(SIM_EXAMPLE_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The host clock stands at 0, so an offset parsed from an absolute dateTime equals that instant in
// milliseconds.
TEST(SimDeviceFile, ExampleReadsWithItsClockPasswordsAndFaults)
{
    ManualClock clock(0);
    std::vector<DeviceSetup> devices;
    QString error;
    DeviceDefaults defaults;
    // The command-line default loses to the file's own top-level password. Devices that name their
    // own password keep theirs.
    defaults.adminPassword = "from-the-command-line";
    ASSERT_TRUE(ParseDeviceFile(exampleFile(), clock, defaults, devices, error))
        << error.toStdString();
    ASSERT_EQ(devices.size(), 3u);

    const DeviceState& nas = devices[0].state;
    EXPECT_EQ(nas.kind, DeviceKind::Storage);
    EXPECT_EQ(nas.address, 0x0A460101u);
    EXPECT_EQ(nas.adminPassword, "kestrel"); // the file's top level beats the option
    EXPECT_EQ(nas.clockOffset, kMay1st123456);
    EXPECT_EQ(devices[1].state.adminPassword, "archive-secret");
    EXPECT_EQ(devices[1].state.ipMode, MODE_DHCP);
    EXPECT_EQ(devices[1].knobs.delayMilliseconds, 1500);
    EXPECT_TRUE(devices[1].knobs.duplicate);
    EXPECT_TRUE(devices[1].knobs.answerLogout);
    EXPECT_EQ(devices[1].state.clockOffset, -90000);
    EXPECT_EQ(devices[1].state.ip, 0x0A460232u);
    // Lease, missed requests and faults are read per device. Devices without them get the defaults
    // shown in the later tests.
    EXPECT_EQ(devices[1].state.lease, (Lease{0x0A460102, 0xFFFF0000, 0x0A46FFFE}));
    EXPECT_EQ(devices[1].knobs.missedRequests, (std::vector<MissedRequests>{{MSG_SET_CONFIG, 1}}));

    const DeviceState& gate = devices[2].state;
    EXPECT_EQ(gate.kind, DeviceKind::Gateway);
    EXPECT_EQ(gate.ipMode, MODE_PPPOE);
    EXPECT_EQ(gate.firmware[1], 0x0A);
    EXPECT_EQ(gate.lanMac[0], 0x02);
    EXPECT_EQ(gate.dhcpEnd, 0xC0A808C7u);
    EXPECT_EQ(gate.lease, (Lease{0x64400C22, 0xFFFFFFFF, 0x64400001}));
    EXPECT_EQ(devices[2].knobs.restartMilliseconds, 5000);
    EXPECT_EQ(devices[2].knobs.ignoredTypes, std::vector<std::uint16_t>{MSG_LOGOUT});

    // A device added to a segment shows its clock as host time plus its offset. At host time 0
    // this is the instant of kMay1st123456.
    SimSegment segment(clock);
    segment.add(nas);
    EXPECT_EQ(segment.devices()[0]->dateText(), "05012024");
    EXPECT_EQ(segment.devices()[0]->timeText(), "123456");
}

// With no password in the file or on the device, the command-line default is used. The admin name
// defaults to Administrator.
TEST(SimDeviceFile, CommandLinePasswordServesDevicesThatNameNone)
{
    ManualClock clock(kMay1st123456);
    std::vector<DeviceSetup> devices;
    QString error;
    DeviceDefaults defaults;
    defaults.adminPassword = "s3cret";
    ASSERT_TRUE(ParseDeviceFile(R"({"devices":[{"kind":"storage","address":"10.70.1.1",
                                    "mac":"02-4B-53-00-00-01"}]})",
                                clock, defaults, devices, error))
        << error.toStdString();
    EXPECT_EQ(devices[0].state.adminPassword, "s3cret");
    EXPECT_EQ(devices[0].state.adminName, "Administrator");
    EXPECT_EQ(devices[0].state.clockOffset, 0); // no dateTime: the host's clock
}

// A dump read back and dumped again is the same text: nothing is lost on the way.
TEST(SimDeviceFile, StateDumpReadsBackUnchanged)
{
    // The first dump is compared as text with the dump of its own reparse. Any field that the
    // writer emits but the parser drops, or the other way round, changes the text.
    ManualClock clock(kMay1st123456);
    std::vector<DeviceSetup> devices;
    QString error;
    ASSERT_TRUE(ParseDeviceFile(exampleFile(), clock, {}, devices, error));
    SimSegment segment(clock);
    for (DeviceSetup& d : devices)
        segment.add(d.state, d.knobs);
    // Devices are added with their knobs, so faults and delays are included in the dump.
    const QByteArray dump = WriteDeviceFile(segment, clock);

    std::vector<DeviceSetup> again;
    ASSERT_TRUE(ParseDeviceFile(dump, clock, {}, again, error)) << error.toStdString();
    SimSegment second(clock);
    for (DeviceSetup& d : again)
        second.add(d.state, d.knobs);
    EXPECT_EQ(WriteDeviceFile(second, clock).toStdString(), dump.toStdString());
}

// One invalid key on an otherwise valid storage device. The error must name the offending key.
struct BadFile
{
    const char* name;
    const char* device; // the one device's keys after kind, address and mac
    const char* named;  // a word the error must contain
};

// The errors cover unknown keys, malformed addresses and macs, modes a storage server cannot take,
// wrong JSON types, unknown faults, and the range and shape checks on missRequests entries.
const BadFile kBadFiles[] = {
    {"unknownKey", R"("nmae":"x")", "nmae"},
    {"badAddressText", R"("gateway":"10.70.1")", "gateway"},
    {"badMac", R"("lanMac":"02-4B")", "lanMac"},
    {"storageCannotBePppoe", R"("ipMode":"pppoe")", "ipMode"},
    {"wrongType", R"("answerLogout":"yes")", "answerLogout"},
    {"unknownFault", R"("faults":{"refuseLogon":true})", "refuseLogon"},
    {"unknownMalformation", R"("faults":{"malformed":"garbled"})", "malformed"},
    {"firmwareNotTwoBytes", R"("firmware":"1.25")", "firmware"},
    {"badDateTime", R"("dateTime":"yesterday")", "dateTime"},
    {"leaseNotAnAddress", R"("leaseGateway":"10.70.255")", "leaseGateway"},
    {"clockOffsetAsText", R"("clockOffsetSeconds":"-90")", "clockOffsetSeconds"},
    {"clockOffsetBeyondAHundredYears", R"("clockOffsetSeconds":-4e9)", "clockOffsetSeconds"},
    {"missRequestsNotAList", R"("faults":{"missRequests":{"type":4,"count":1}})", "missRequests"},
    {"missRequestsEntryNotAnObject", R"("faults":{"missRequests":[4]})", "missRequests"},
    {"missRequestsWithoutCount", R"("faults":{"missRequests":[{"type":4}]})", "count"},
    {"missRequestsNegativeCount", R"("faults":{"missRequests":[{"type":4,"count":-1}]})", "count"},
    {"missRequestsTypeBeyondTwoBytes", R"("faults":{"missRequests":[{"type":65536,"count":1}]})",
     "type"},
    {"missRequestsUnknownKey", R"("faults":{"missRequests":[{"type":4,"count":1,"times":2}]})",
     "times"},
};

// Prints only the case name, so failure output does not dump the raw key text.
void PrintTo(const BadFile& c, std::ostream* os)
{
    *os << c.name;
}

class SimDeviceFileErrors : public ::testing::TestWithParam<BadFile>
{
};

TEST_P(SimDeviceFileErrors, NameTheKey)
{
    // The bad keys are joined after a valid kind, address and mac, so only they can cause the
    // failure.
    const std::string text = std::string(R"({"devices":[{"kind":"storage","address":"10.70.1.1",)"
                                         R"("mac":"02-4B-53-00-00-01",)") +
                             GetParam().device + "}]}";
    ManualClock clock(0);
    std::vector<DeviceSetup> devices;
    QString error;
    EXPECT_FALSE(ParseDeviceFile(QByteArray::fromStdString(text), clock, {}, devices, error));
    EXPECT_TRUE(error.contains(QLatin1String(GetParam().named))) << error.toStdString();
    // Devices are numbered from 1 in errors. The single device here must be named "device 1".
    EXPECT_TRUE(error.contains(QLatin1String("device 1"))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, SimDeviceFileErrors, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// One device of a file: a storage server with `keys` after its kind, address and mac.
std::vector<DeviceSetup> oneDevice(const std::string& keys, const SimClock& clock)
{
    // No comma is added when keys is empty, which leaves a device with just its three required
    // keys.
    const std::string text = R"({"devices":[{"kind":"storage","address":"10.70.1.1",)"
                             R"("mac":"02-4B-53-00-00-01")" +
                             (keys.empty() ? std::string() : "," + keys) + "}]}";
    std::vector<DeviceSetup> devices;
    QString error;
    EXPECT_TRUE(ParseDeviceFile(QByteArray::fromStdString(text), clock, {}, devices, error))
        << error.toStdString();
    return devices;
}

// "clockOffsetSeconds" sets the clock against the host's, so a test need not know the time;
// the state dump tells how far off the clock stands.
struct ClockOffsetCase
{
    const char* name;
    const char* keys;
    std::int64_t hostRuns; // milliseconds between reading the file and looking
    const char* date;
    const char* time;
    double dumpedOffset;
};

// Traced: 12:34:56 less 90 s gives 123326. Plus 41120 s, which is 11 h 25 m 20 s, gives 24:00:16,
// so the next day at 000016. An offset of -0.25 s shows 123455, since the displayed second is the
// earlier one.
const ClockOffsetCase kClockOffsets[] = {
    {"ninetySecondsBehind", R"("clockOffsetSeconds":-90)", 0, "05012024", "123326", -90},
    {"stillBehindAsTheHostClockRuns", R"("clockOffsetSeconds":-90)", 61000, "05012024", "123427",
     -90},
    {"aheadIntoTheNextDay", R"("clockOffsetSeconds":41120)", 0, "05022024", "000016", 41120},
    {"toTheMillisecond", R"("clockOffsetSeconds":-0.25)", 0, "05012024", "123455", -0.25},
    // A state file carries both: the offset keeps the clock where it ran since.
    {"offsetBeatsTheDateTime", R"("dateTime":"2020-01-01T00:00:00","clockOffsetSeconds":-90)", 0,
     "05012024", "123326", -90},
    {"dateTimeAloneIsTheHostsOffset", R"("dateTime":"2024-05-01T12:33:26")", 1000, "05012024",
     "123327", -90},
    {"neitherIsTheHostsClock", "", 0, "05012024", "123456", 0},
};

// Prints only the case name in failure output.
void PrintTo(const ClockOffsetCase& c, std::ostream* os)
{
    *os << c.name;
}

class SimDeviceFileClock : public ::testing::TestWithParam<ClockOffsetCase>
{
};

TEST_P(SimDeviceFileClock, RunsOffTheHostClockAndIsDumped)
{
    const ClockOffsetCase& c = GetParam();
    ManualClock clock(kMay1st123456);
    const auto devices = oneDevice(c.keys, clock);
    ASSERT_EQ(devices.size(), 1u);
    SimSegment segment(clock);
    // The clock is advanced after the device is added. Date and time are therefore read while the
    // host runs on.
    const SimDevice& device = segment.add(devices[0].state, devices[0].knobs);
    clock.advance(c.hostRuns);
    EXPECT_EQ(device.dateText(), c.date);
    EXPECT_EQ(device.timeText(), c.time);
    // Takes the first device of the dump and reads its offset as a double, so fractional seconds
    // such as -0.25 survive.
    const QJsonObject dumped = QJsonDocument::fromJson(WriteDeviceFile(segment, clock))
                                   .object()[QStringLiteral("devices")][0]
                                   .toObject();
    EXPECT_EQ(dumped[QStringLiteral("clockOffsetSeconds")].toDouble(), c.dumpedOffset);
}

INSTANTIATE_TEST_SUITE_P(Table, SimDeviceFileClock, ::testing::ValuesIn(kClockOffsets),
                         [](const auto& info) { return std::string(info.param.name); });

// The lease, the clock's offset and the requests still to miss come back from a state dump as
// they went in, and the dump shows what the device has used up meanwhile.
TEST(SimDeviceFile, LeaseClockAndMissedRequestsReadBackFromTheDump)
{
    ManualClock clock(kMay1st123456);
    // Only the lease address and netmask are named, not the lease gateway. The offset is given in
    // fractional seconds.
    const auto devices = oneDevice(R"("ipMode":"dhcp","ip":"10.70.2.99","leaseIp":"10.70.1.7",)"
                                   R"("leaseNetmask":"255.255.255.0","clockOffsetSeconds":-90.5,)"
                                   R"("faults":{"missRequests":[{"type":4,"count":2},)"
                                   R"({"type":2,"count":1}],"missReplies":[{"type":4,"count":3}]})",
                                   clock);
    ASSERT_EQ(devices.size(), 1u);
    const DeviceState& read = devices[0].state;
    EXPECT_EQ(read.ip, 0x0A460263u);
    // Unnamed parts of the lease are the device's netmask and gateway as it starts.
    EXPECT_EQ(read.lease, (Lease{0x0A460107, 0xFFFFFF00, 0}));
    // -90.5 s is stored as -90500 ms.
    EXPECT_EQ(read.clockOffset, -90500);
    // The requests to miss keep their listed order. Type 4 reads as MSG_SET_CONFIG and type 2 as
    // MSG_GET_CONFIG.
    EXPECT_EQ(devices[0].knobs.missedRequests,
              (std::vector<MissedRequests>{{MSG_SET_CONFIG, 2}, {MSG_GET_CONFIG, 1}}));

    SimSegment segment(clock);
    SimDevice& device = segment.add(devices[0].state, devices[0].knobs);
    const Bytes readConfiguration = fromHex("024B53000001 436C 0100 0200 0000 0000");
    // handle returns false because this request is missed, which uses up the single
    // get-configuration miss before the dump.
    EXPECT_FALSE(device.handle(readConfiguration.data(), int(readConfiguration.size())));
    const QByteArray dump = WriteDeviceFile(segment, clock);
    clock.advance(5000); // read back later, the clock still as far behind
    std::vector<DeviceSetup> again;
    QString error;
    // The dump is read back 5 s later. The offset, not a fixed clock reading, keeps the device
    // exactly as far behind.
    ASSERT_TRUE(ParseDeviceFile(dump, clock, {}, again, error)) << error.toStdString();
    EXPECT_EQ(again[0].state.ip, read.ip);
    EXPECT_EQ(again[0].state.lease, read.lease);
    EXPECT_EQ(again[0].state.clockOffset, read.clockOffset);
    // The used-up get-configuration entry is gone from the dump, and the set-configuration count
    // is unchanged.
    EXPECT_EQ(again[0].knobs.missedRequests, (std::vector<MissedRequests>{{MSG_SET_CONFIG, 2}}));
    EXPECT_EQ(again[0].knobs.missedReplies, (std::vector<MissedRequests>{{MSG_SET_CONFIG, 3}}));
}

// Without lease keys a device holds its segment address and the netmask and gateway it starts
// with.
TEST(SimDeviceFile, LeaseDefaultsToWhatTheDeviceStartsWith)
{
    ManualClock clock(kMay1st123456);
    const auto devices = oneDevice(
        R"("ipMode":"dhcp","ip":"10.70.2.99","netmask":"255.255.255.0","gateway":"10.70.1.254")",
        clock);
    ASSERT_EQ(devices.size(), 1u);
    // The lease address is the device's segment address, 0x0A460101, not its ip. The lease mask
    // and gateway are the configured netmask and gateway.
    EXPECT_EQ(devices[0].state.lease, (Lease{0x0A460101, 0xFFFFFF00, 0x0A4601FE}));
}

TEST(SimDeviceFile, SegmentWideMistakesRefused)
{
    // These are refused in order: invalid JSON, an empty device list, two devices sharing one mac,
    // an unknown kind, and a device without an address.
    const char* const files[] = {
        "not json",
        R"({"devices":[]})",
        R"({"devices":[{"kind":"storage","address":"10.70.1.1","mac":"02-4B-53-00-00-01"},
                       {"kind":"gateway","address":"10.70.1.2","mac":"02-4B-53-00-00-01"}]})",
        R"({"devices":[{"kind":"router","address":"10.70.1.1","mac":"02-4B-53-00-00-01"}]})",
        R"({"devices":[{"kind":"storage","mac":"02-4B-53-00-00-01"}]})",
    };
    ManualClock clock(0);
    for (const char* file : files) {
        std::vector<DeviceSetup> devices;
        QString error;
        EXPECT_FALSE(ParseDeviceFile(file, clock, {}, devices, error)) << file;
        // Each refusal must come with a non-empty error.
        EXPECT_FALSE(error.isEmpty()) << file;
    }
}

// New servers of one batch answer from the same factory address; their macs tell them apart.
TEST(SimDeviceFile, DevicesMayShareAnAddress)
{
    ManualClock clock(0);
    std::vector<DeviceSetup> devices;
    QString error;
    EXPECT_TRUE(ParseDeviceFile(
        R"({"devices":[{"kind":"storage","address":"192.168.0.10","mac":"02-4B-53-00-00-01"},
                       {"kind":"storage","address":"192.168.0.10","mac":"02-4B-53-00-00-02"}]})",
        clock, {}, devices, error))
        << error.toStdString();
    EXPECT_EQ(devices.size(), 2u);
}

TEST(SimDeviceGenerator, MixedDevicesOnDistinctUsableAddresses)
{
    const auto devices = GenerateDevices(300, 0x0A0000FA, 0xFFFFFF00, {}); // from 10.0.0.250
    ASSERT_EQ(devices.size(), 300u);
    std::set<std::uint32_t> addresses;
    std::set<MacAddress> macs;
    int gateways = 0;
    for (const DeviceSetup& d : devices) {
        addresses.insert(d.state.address);
        macs.insert(d.state.mac);
        // Every third device is a gateway, which makes 100 of the 300.
        gateways += d.state.kind == DeviceKind::Gateway;
        EXPECT_NE(d.state.address & 0xFF, 0u);
        EXPECT_NE(d.state.address & 0xFF, 0xFFu);
        EXPECT_LE(d.state.name.size(), 14u);
        // With empty defaults, each generated device gets the same built-in admin password.
        EXPECT_EQ(d.state.adminPassword, "kestrel");
    }
    EXPECT_EQ(addresses.size(), 300u);
    EXPECT_EQ(macs.size(), 300u);
    EXPECT_EQ(gateways, 100);
    // .250 to .254 are devices 0 to 4. .255 and the next .0 are skipped, so device 5 lands on
    // 10.0.1.1.
    EXPECT_EQ(devices[5].state.address, 0x0A000101u); // .250 to .254, then past .255 and .0
}

TEST(SimLog, EntriesDecodedAndPasswordsMasked)
{
    const Bytes login = fromHex("024B53000001 436C 0200 0300 0000 0000"
                                "0A10 6B65737472656C 000000000000000000"
                                "0B10 41646D696E6973747261746F72 000000"
                                "1304 70773100 0510 0A4D");
    // The header gives the type name, sequence and mac. Each entry becomes an object with its
    // decoded value.
    const QJsonObject line = DescribeDatagram(login.data(), int(login.size()));
    EXPECT_EQ(line[QStringLiteral("typeName")].toString(), QStringLiteral("login"));
    EXPECT_EQ(line[QStringLiteral("sequence")].toInt(), 2);
    EXPECT_EQ(line[QStringLiteral("mac")].toString(), QStringLiteral("02-4B-53-00-00-01"));
    const QJsonArray entries = line[QStringLiteral("entries")].toArray();
    ASSERT_EQ(entries.size(), 4);
    // Password values are replaced by ***, while the user name is shown as text.
    EXPECT_EQ(entries[0].toObject()[QStringLiteral("value")].toString(), QStringLiteral("***"));
    EXPECT_EQ(entries[1].toObject()[QStringLiteral("value")].toString(),
              QStringLiteral("Administrator"));
    EXPECT_EQ(entries[2].toObject()[QStringLiteral("value")].toString(), QStringLiteral("***"));
    EXPECT_EQ(entries[3].toObject()[QStringLiteral("cut")].toInt(), 2);
    // The secret bytes appear nowhere in the line.
    const QByteArray text = QJsonDocument(line).toJson();
    EXPECT_FALSE(text.contains("kestrel"));
    EXPECT_FALSE(text.contains("6B65737472656C"));
    EXPECT_FALSE(text.contains("pw1"));
}

} // namespace
