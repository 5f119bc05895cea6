// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulated devices' answers: request bytes in, reply bytes out, on a segment of two storage
// servers and one gateway whose clocks read 2024-05-01 12:34:56.
#include "protocol/value_codec.h"
#include "sim/sim_segment.h"
#include "sim_hex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Start instant in milliseconds for every ManualClock here. The date and time entries in the
// expected replies are what the devices read at this instant, unless a step advances the clock
// first.
constexpr std::int64_t kMay1st123456 = 1714566896000;
constexpr std::uint32_t kRequester = 0x0A4D0002; // 10.77.0.2

// Storage server "NAS-One", fixed address 10.77.0.11.
DeviceState storageOne()
{
    // The default DeviceState is filled in field by field. storageTwo and gateway both start from
    // this one, so anything set here carries over to them unless they overwrite it.
    DeviceState s;
    s.mac = {0x02, 0x4B, 0x53, 0x00, 0x00, 0x01};
    // address is where the device answers from and what a reply reports as its source. ip is the
    // configured address it reports. SimSegmentSources changes only address and sees the source
    // follow it.
    s.address = 0x0A4D000B;
    s.name = "NAS-One";
    s.workgroup = "LAB";
    s.ipMode = MODE_FIXED;
    s.ip = 0x0A4D000B;
    s.netmask = 0xFFFFFF00;
    s.gateway = 0x0A4D0001;
    return s;
}

// Storage server "Archive" on DHCP, firmware 1.00.
DeviceState storageTwo()
{
    // Derived from storageOne, so it keeps the workgroup, netmask and gateway. Only the last MAC
    // byte, the name, the firmware and the mode differ, and address and ip move together to the
    // same value.
    DeviceState s = storageOne();
    s.mac[5] = 0x02;
    s.address = s.ip = 0x0A4D000C;
    s.name = "Archive";
    s.firmware = {0x10, 0x00};
    s.ipMode = MODE_DHCP;
    return s;
}

// Gateway "Gate" on PPPoE with its DHCP server on.
DeviceState gateway()
{
    // Also built from storageOne, so the WAN-side netmask and gateway and the workgroup are shared
    // with the storage servers. Only the fields below are gateway-specific.
    DeviceState s = storageOne();
    s.kind = DeviceKind::Gateway;
    s.mac[5] = 0x03;
    s.address = s.ip = 0x0A4D000D;
    s.name = "Gate";
    s.model = "KG-4";
    s.firmware = {0x20, 0x0A};
    s.ipMode = MODE_PPPOE;
    s.pppoeUser = "kim";
    s.pppoePassword = "pw";
    s.pptpServer = 0x0A090909;
    s.lanIp = 0xC0A80801;
    s.lanNetmask = 0xFFFFFF00;
    // The LAN-side MAC is separate from mac and differs from it in the fifth byte as well as the
    // last. The information reply is expected to carry both.
    s.lanMac = {0x02, 0x4B, 0x53, 0x00, 0x01, 0x03};
    s.lanIpMode = MODE_FIXED;
    s.dhcpServer = true;
    s.dhcpStart = 0xC0A80864;
    s.dhcpEnd = 0xC0A808C7;
    return s;
}

// One exchange: the clock is advanced, then the request is sent to the whole segment, and the
// collected replies are compared with the expected list.
struct Step
{
    std::string request;
    std::vector<std::string> replies; // in device order
    std::int64_t advanceFirst = 0;    // milliseconds the clocks run before the request
};

// The steps of one case share a single segment, so a write in an earlier step is visible to the
// reads after it. Separate cases never see each other's writes.
struct Case
{
    const char* name;
    std::vector<Step> steps;
};

// Recurring entries.
const std::string NAS_ONE = "0110 4E41532D4F6E65 000000000000000000";
// The recurring entries are spliced into requests and replies as hex text. Spaces inside them only
// aid reading, because every hex string is normalised before it is compared.
const std::string ARCHIVE = "0110 41726368697665 000000000000000000";
const std::string GATE = "0110 47617465 000000000000000000000000";
const std::string LAB = "0910 4C4142 00000000000000000000000000";
const std::string MODEL = "1110 4B472D34 000000000000000000000000";
const std::string MAY_1ST = "0308 3035303132303234";
const std::string AT_123456 = "0406 313233343536";
const std::string LOGIN_ADMINISTRATOR = "0B10 41646D696E6973747261746F72 000000";
// The gateway's own address, netmask and gateway entries, in the order its replies put them. The
// configuration, information and read-after-write cases all reuse them.
const std::string GATEWAY_NETWORK = "05040A4D000D 0704FFFFFF00 06040A4D0001";

// An empty reply list means no device may answer. That covers logouts, unknown types, requests for
// a MAC that is not on the segment, and packets that look like another device's reply. For the
// write cases, the second step reads back what the first stored.
const Case kCases[] = {
    {"discoveryEveryDeviceAnswersNameThenWorkgroup",
     {{"000000000000 0000 0000 0100 0000 0000",
       {"024B53000001 5376 0100 0100 0000 0000" + NAS_ONE + LAB,
        "024B53000002 5376 0100 0100 0000 0000" + ARCHIVE + LAB,
        "024B53000003 5376 0100 0100 0000 0000" + GATE + LAB}}}},
    {"loginWithTheFixedFieldsAccepted",
     {{"024B53000001 436C 0200 0300 0000 0000 0A10 6B65737472656C 000000000000000000" +
           LOGIN_ADMINISTRATOR,
       {"024B53000001 5376 0300 0300 0000 0000"}}}},
    {"loginWithWrongPasswordRefused",
     {{"024B53000001 436C 0200 0300 0000 0000 0A10 6B65737472656C31 0000000000000000" +
           LOGIN_ADMINISTRATOR,
       {"024B53000001 5376 0300 0300 0100 0000"}}}},
    {"loginWithUnpaddedPasswordRefused",
     {{"024B53000001 436C 0200 0300 0000 0000 0A07 6B65737472656C" + LOGIN_ADMINISTRATOR,
       {"024B53000001 5376 0300 0300 0100 0000"}}}},
    {"loginWithoutEntriesRefusedAndSequenceWraps",
     {{"024B53000001 436C 0F27 0300 0000 0000", {"024B53000001 5376 0000 0300 0100 0000"}}}},
    {"storageConfigurationFixedAddressIsMode0",
     {{"024B53000001 436C 0400 0200 0000 0000",
       {"024B53000001 5376 0500 0200 0000 0000" + NAS_ONE + MAY_1ST + AT_123456 +
        "080100 05040A4D000B 0704FFFFFF00 06040A4D0001"}}}},
    {"storageConfigurationDhcpIsMode1",
     {{"024B53000002 436C 0400 0200 0000 0000",
       {"024B53000002 5376 0500 0200 0000 0000" + ARCHIVE + MAY_1ST + AT_123456 +
        "080101 05040A4D000C 0704FFFFFF00 06040A4D0001"}}}},
    {"gatewayConfigurationInItsOrder",
     {{"024B53000003 436C 0400 0200 0000 0000",
       {"024B53000003 5376 0500 0200 0000 0000" + MODEL + GATE + MAY_1ST + AT_123456 +
        "080103 12046B696D00 1303707700 14040A090909 150100 160100" + GATEWAY_NETWORK +
        "1704C0A80801 1904FFFFFF00 180400000000 1C0101 1D04C0A80864 1E04C0A808C7"}}}},
    {"storageInformation",
     {{"024B53000002 436C 0800 0500 0000 0000",
       {"024B53000002 5376 0900 0500 0000 0000" + ARCHIVE + LAB +
        "02021000 0C06024B53000002 080101 05040A4D000C 0704FFFFFF00 06040A4D0001"}}}},
    {"gatewayInformationWithLanBlock",
     {{"024B53000003 436C 0800 0500 0000 0000",
       {"024B53000003 5376 0900 0500 0000 0000" + MODEL + GATE + LAB +
        "0202200A 0C06024B53000003 080103" + GATEWAY_NETWORK +
        "1B06024B53000103 1A0102 1704C0A80801 1904FFFFFF00 180400000000"}}}},
    {"logoutUnanswered", {{"024B53000001 436C 0600 0A00 0000 0000", {}}}},
    {"unknownTypeUnanswered", {{"024B53000001 436C 0600 0700 0000 0000", {}}}},
    {"requestForAnotherDeviceUnanswered", {{"024B53000009 436C 0400 0200 0000 0000", {}}}},
    {"anotherSimulatorsReplyUnanswered", {{"000000000000 5376 0100 0100 0000 0000", {}}}},
    {"clockRunsBetweenReads",
     {{"024B53000001 436C 0400 0200 0000 0000",
       {"024B53000001 5376 0500 0200 0000 0000" + NAS_ONE + MAY_1ST + "0406 313233353537" +
        "080100 05040A4D000B 0704FFFFFF00 06040A4D0001"},
       61000}}},
    {"storageWriteWithoutRestartChangesWhatIsRead",
     {{"024B53000001 436C 0600 0400 0000 0000"
       "0110 4261636B75702D31 0000000000000000 0308 3132333132303235 0406 323335393030"
       "080101 05040A4D0063 0704FFFF0000 06040A4D00FE 100100",
       {"024B53000001 5376 0700 0400 0000 0000"}},
      {"024B53000001 436C 0800 0200 0000 0000",
       {"024B53000001 5376 0900 0200 0000 0000"
        "0110 4261636B75702D31 0000000000000000 0308 3132333132303235 0406 323335393030"
        "080101 05040A4D000B 0704FFFFFF00 06040A4D0001"}}}},
    {"writeWithoutDateKeepsClockAndBadDateIsSkipped",
     {{"024B53000001 436C 0600 0400 0000 0000" + NAS_ONE + "0308 3133333232303235" +
           "080102 05040A4D000B 0704FFFFFF00 06040A4D0001 100100",
       {"024B53000001 5376 0700 0400 0000 0000"}},
      {"024B53000001 436C 0800 0200 0000 0000",
       {"024B53000001 5376 0900 0200 0000 0000" + NAS_ONE + MAY_1ST + AT_123456 +
        "080100 05040A4D000B 0704FFFFFF00 06040A4D0001"}}}},
    {"gatewayWriteChangesEveryField",
     {{"024B53000003 436C 0A00 0400 0000 0000"
       "0110 45646765 000000000000000000000000 0308 3037303432303234 0406 303830303030"
       "080104 05040A4D0021 0704FFFFFF00 06040A4D0001 100100 12026100 130100 14040A0A0A0A"
       "1504626F6200 1603787900 1C0100 1704C0A80901 1904FFFF0000 1804C0A809FE 1D04C0A80902"
       "1E04C0A80910",
       {"024B53000003 5376 0B00 0400 0000 0000"}},
      {"024B53000003 436C 0C00 0200 0000 0000",
       {"024B53000003 5376 0D00 0200 0000 0000" + MODEL +
        "0110 45646765 000000000000000000000000 0308 3037303432303234 0406 303830303030"
        "080104 12026100 130100 14040A0A0A0A 1504626F6200 1603787900" +
        GATEWAY_NETWORK +
        "1704C0A80901 1904FFFF0000 1804C0A809FE 1C0100"
        "1D04C0A80902 1E04C0A80910"}}}},
    {"storageTakesOnlyItsFieldsFromAGatewayShapedWrite",
     {{"024B53000002 436C 0600 0400 0000 0000" + ARCHIVE +
           "080103 05040A4D000C 0704FFFFFF00 06040A4D0001 100100 12026100 1704C0A80901",
       {"024B53000002 5376 0700 0400 0000 0000"}},
      {"024B53000002 436C 0800 0500 0000 0000",
       {"024B53000002 5376 0900 0500 0000 0000" + ARCHIVE + LAB +
        "02021000 0C06024B53000002 080101 05040A4D000C 0704FFFFFF00 06040A4D0001"}}}},
};

// gtest uses this overload to name a failing parameter, so failures print the case name instead of
// a byte dump of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class SimDeviceAnswers : public ::testing::TestWithParam<Case>
{
};

TEST_P(SimDeviceAnswers, RepliesAsOnTheWire)
{
    // A new clock and segment for each case, so a case's writes and clock advances never leak into
    // another case.
    ManualClock clock(kMay1st123456);
    SimSegment segment(clock);
    // Devices are added in the same order as Step::replies lists their answers, and the comparison
    // depends on that order.
    segment.add(storageOne());
    segment.add(storageTwo());
    segment.add(gateway());

    int stepNumber = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++stepNumber));
        // The clock moves before the request is handled. In clockRunsBetweenReads, 61000 ms shifts
        // the time entry by 61 seconds, while the date entry stays the same.
        clock.advance(step.advanceFirst);
        const Bytes request = fromHex(step.request);
        // kRequester is not any device's own address. A request whose sender is one of the
        // segment's devices gets no reply (see SimSegmentSources).
        const auto replies =
            segment.handle(request.data(), static_cast<int>(request.size()), kRequester);
        std::vector<std::string> got;
        for (const SimReply& reply : replies)
            got.push_back(hexText(reply.bytes));
        std::vector<std::string> expected;
        for (const std::string& reply : step.replies)
            expected.push_back(hexText(fromHex(reply)));
        // The whole vectors are compared, so a missing, extra or reordered reply fails as well as
        // a wrong byte.
        EXPECT_EQ(got, expected);
    }
}

// Each test name is taken from the case name, so every name in kCases must be unique and consist
// only of characters gtest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Table, SimDeviceAnswers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The address a device reports: on a fixed address what was written, on DHCP (and on a
// gateway's WAN side on PPPoE or PPTP) what it was given, which it answers from too. A write
// to a given address is kept for when the device is on a fixed address again.
const Lease kWritten{0x0A4D0063, 0xFFFF0000, 0x0A4DFFFE};   // 10.77.0.99/16 via 10.77.255.254
const Lease kGiven{0x0A4D000B, 0xFFFFFF00, 0x0A4D0001};     // 10.77.0.11/24 via 10.77.0.1
const Lease kRewritten{0x0A4E0005, 0xFFFFFF00, 0x0A4E0001}; // 10.78.0.5/24 via 10.78.0.1
// The hex carries kRewritten's three values, as the IP, netmask and gateway entries that the write
// cases append.
const std::string REWRITTEN = "05040A4E0005 0704FFFFFF00 06040A4E0001";

// One device, one start mode and optional writes, then the address triple that both read replies
// must carry.
struct LeaseCase
{
    const char* name;
    DeviceKind kind;
    // The ipMode the device starts in, before any of the writes run.
    std::uint8_t mode;
    Lease reported;                       // in the configuration and the information reply alike
    std::vector<std::string> writes = {}; // the entries of each set-configuration, in turn
};

// storageWriteToDhcpKeepsTheAddressAndReportsTheLease starts fixed and writes a mode entry plus
// REWRITTEN. The reads must still report kGiven, while the stored triple becomes kRewritten. The
// back-to-fixed cases then add a second write, after which the kept kRewritten is reported.
const LeaseCase kLeaseCases[] = {
    {"storageFixedReportsTheWrittenAddress", DeviceKind::Storage, MODE_FIXED, kWritten},
    {"storageDhcpReportsItsLease", DeviceKind::Storage, MODE_DHCP, kGiven},
    {"storageWriteToDhcpKeepsTheAddressAndReportsTheLease",
     DeviceKind::Storage,
     MODE_FIXED,
     kGiven,
     {"080101" + REWRITTEN}},
    {"storageBackToFixedReportsTheKeptAddress",
     DeviceKind::Storage,
     MODE_FIXED,
     kRewritten,
     {"080101" + REWRITTEN, "080102"}},
    {"gatewayStaticReportsTheWrittenAddress", DeviceKind::Gateway, MODE_FIXED, kWritten},
    {"gatewayDhcpReportsItsLease", DeviceKind::Gateway, MODE_DHCP, kGiven},
    {"gatewayPppoeReportsTheProvidersAddress", DeviceKind::Gateway, MODE_PPPOE, kGiven},
    {"gatewayPptpReportsTheProvidersAddress", DeviceKind::Gateway, MODE_PPTP, kGiven},
    {"gatewayWriteToPptpKeepsTheAddressAndReportsTheProviders",
     DeviceKind::Gateway,
     MODE_FIXED,
     kGiven,
     {"080104" + REWRITTEN}},
    {"gatewayBackToStaticReportsTheKeptAddress",
     DeviceKind::Gateway,
     MODE_PPPOE,
     kRewritten,
     {REWRITTEN, "080102"}},
};

void PrintTo(const LeaseCase& c, std::ostream* os)
{
    *os << c.name;
}

class SimDeviceLease : public ::testing::TestWithParam<LeaseCase>
{
};

// Pulls the three IPv4 entries with the given tags out of a reply. A tag that is absent becomes 0
// in its slot, so a missing entry shows up as a mismatch in that field instead of a crash.
Lease addressIn(const Bytes& reply, std::uint8_t ip, std::uint8_t netmask, std::uint8_t gateway)
{
    const int length = int(reply.size());
    return {FindIPv4(reply.data(), length, ip).value_or(0),
            FindIPv4(reply.data(), length, netmask).value_or(0),
            FindIPv4(reply.data(), length, gateway).value_or(0)};
}

TEST_P(SimDeviceLease, ReportedInBothRepliesWrittenOneKept)
{
    const LeaseCase& c = GetParam();
    ManualClock clock(kMay1st123456);
    // Starting from gateway() fills the LAN fields. The per-case kind then decides whether they
    // are expected in the replies.
    DeviceState state = gateway(); // a storage server ignores the LAN side
    state.kind = c.kind;
    state.mac = {0x02, 0x4B, 0x53, 0x00, 0x00, 0x01};
    // The fields are deliberately split apart. The answering address and the lease hold kGiven,
    // while ip, netmask and gateway hold kWritten, so each expected triple shows which of the two
    // the device reported.
    state.address = kGiven.ip;
    state.ipMode = c.mode;
    state.ip = kWritten.ip;
    state.netmask = kWritten.netmask;
    state.gateway = kWritten.gateway;
    state.lease = kGiven;
    // The LAN triple is captured before any write. None of the writes carry LAN entries, so the
    // gateway must report this unchanged after all of them.
    const Lease lan{state.lanIp, state.lanNetmask, state.lanGateway};
    SimDevice device(clock, state);

    // Sends one request straight to the device, bypassing the segment. The result is empty Bytes
    // when there is no answer, which then fails the size assertion below.
    const auto reply = [&](const std::string& hex) {
        const Bytes request = fromHex(hex);
        const auto answer = device.handle(request.data(), int(request.size()));
        return answer ? answer->bytes : Bytes{};
    };
    for (const std::string& write : c.writes) {
        // Each write is sent with 100100 appended and must get exactly this acknowledgement. An
        // unexpected reply fails the case before the reads.
        EXPECT_EQ(hexText(reply("024B53000001 436C 0100 0400 0000 0000" + write + "100100")),
                  hexText(fromHex("024B53000001 5376 0200 0400 0000 0000")));
    }
    // revision counts the writes that were applied, so it must equal the number of writes sent. A
    // case with no writes stays at 0.
    EXPECT_EQ(device.revision(), int(c.writes.size()));
    // The two reads differ in a single header field. The lease comment above names them the
    // configuration and the information reply, and both must report the same triple.
    for (const char* read :
         {"024B53000001 436C 0300 0200 0000 0000", "024B53000001 436C 0300 0500 0000 0000"}) {
        SCOPED_TRACE(read);
        const Bytes bytes = reply(read);
        // Guards against an empty or header-only answer before the tags are searched.
        ASSERT_GT(bytes.size(), std::size_t(kHeaderSize));
        EXPECT_EQ(addressIn(bytes, TAG_IP, TAG_NETMASK, TAG_GATEWAY), c.reported);
        if (c.kind == DeviceKind::Gateway) {
            EXPECT_EQ(addressIn(bytes, TAG_LAN_IP, TAG_LAN_NETMASK, TAG_LAN_GATEWAY), lan);
        }
    }
    // Every case that writes, writes the same address.
    const DeviceState& now = device.state();
    // Whatever the reply reports, the stored ip, netmask and gateway keep the last written
    // address. That is kWritten when nothing was written, and REWRITTEN's values after any write.
    EXPECT_EQ((Lease{now.ip, now.netmask, now.gateway}), c.writes.empty() ? kWritten : kRewritten);
}

INSTANTIATE_TEST_SUITE_P(Table, SimDeviceLease, ::testing::ValuesIn(kLeaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A written clock starts on the written second, whatever the host clock's fraction, and runs.
struct ClockCase
{
    // Name the test takes from its case.
    const char* name;
    // Milliseconds the clock runs after the write, before the date and time are read.
    std::int64_t sinceWrite; // milliseconds
    const char* date;
    const char* time;
};

// The write sets 23:59:00. At 999 ms the second has not rolled over, even though the host clock is
// then 1.699 s past its own second. At 1000 ms it reads 23:59:01, and 61000 ms later it reads
// 00:00:01 on the next day.
const ClockCase kClockCases[] = {
    {"justWritten", 0, "12312025", "235900"},
    {"stillTheWrittenSecond", 999, "12312025", "235900"},
    {"nextSecond", 1000, "12312025", "235901"},
    {"intoTheNextYear", 61000, "01012026", "000001"},
};

void PrintTo(const ClockCase& c, std::ostream* os)
{
    *os << c.name;
}

class SimDeviceWrittenClock : public ::testing::TestWithParam<ClockCase>
{
};

TEST_P(SimDeviceWrittenClock, ReadsAsWrittenPlusTheTimeSince)
{
    const ClockCase& c = GetParam();
    // The offset of 700 ms puts the host clock mid-second. If the written clock followed the
    // host's second boundaries, it would roll over after only 300 ms, and stillTheWrittenSecond
    // would fail.
    ManualClock clock(kMay1st123456 + 700); // 0.7 s into the host's second
    SimDevice device(clock, storageOne());
    const Bytes write = fromHex("024B53000001 436C 0100 0400 0000 0000"
                                "0308 3132333132303235 0406 323335393030 100100");
    // The write must be answered. This write carries only the date entry, the time entry and
    // 100100.
    ASSERT_TRUE(device.handle(write.data(), int(write.size())));
    clock.advance(c.sinceWrite);
    EXPECT_EQ(device.dateText(), c.date);
    EXPECT_EQ(device.timeText(), c.time);
}

INSTANTIATE_TEST_SUITE_P(Table, SimDeviceWrittenClock, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
