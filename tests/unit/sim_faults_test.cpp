// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fault knobs of a simulated device, its random faults, its restart silence, and robustness
// against any bytes.
#include "sim/device_file.h"
#include "sim/sim_segment.h"
#include "sim_hex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>

namespace {

constexpr std::int64_t kMay1st123456 = 1714566896000;
constexpr std::uint32_t kRequester = 0x0A4D0002;

// Concatenates text times copies. A count of 0 or less gives an empty string.
std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// Unlike the storageOne of SimDeviceAnswers, ipMode is left at its default, and address and ip are
// the same value.
DeviceState nasOne()
{
    DeviceState s;
    s.mac = {0x02, 0x4B, 0x53, 0x00, 0x00, 0x01};
    s.address = s.ip = 0x0A4D000B;
    s.name = "NAS-One";
    s.workgroup = "LAB";
    s.netmask = 0xFFFFFF00;
    s.gateway = 0x0A4D0001;
    return s;
}

// Addressed to every device on the segment. Every device added answers it unless a knob or fault
// silences that device.
const std::string DISCOVER = "000000000000 0000 0000 0100 0000 0000";
const std::string DISCOVERY_REPLY = "024B53000001 5376 0100 0100 0000 0000"
                                    "0110 4E41532D4F6E65 000000000000000000"
                                    "0910 4C4142 00000000000000000000000000";
// The same accepted login that SimDeviceAnswers uses.
const std::string LOGIN = "024B53000001 436C 0200 0300 0000 0000"
                          "0A10 6B65737472656C 000000000000000000"
                          "0B10 41646D696E6973747261746F72 000000";
// Writes only a name entry plus 100100. READ_NAME then reads the device's information, so a
// follow-up can show whether the name changed.
const std::string RENAME = "024B53000001 436C 0600 0400 0000 0000"
                           "0110 52656E616D6564 000000000000000000 100100";
const std::string READ_NAME = "024B53000001 436C 0800 0500 0000 0000";

// One knob setting, the reply it must shape, and optionally a second request whose reply shows
// whether the first request took effect.
struct KnobCase
{
    const char* name;
    // Applied to default-constructed knobs, so each case changes only what its lambda sets.
    std::function<void(DeviceKnobs&)> set;
    std::string request;
    std::string reply; // empty: no reply
    // Expected reply delay in milliseconds, and the number of copies the reply must be sent as.
    int delay = 0;
    int copies = 1;
    std::string followUp = {}; // a second request, whose reply must start with `followUpStart`
    std::string followUpStart = {};
};

// The setStatus cases pair the refused RENAME with READ_NAME, whose reply must still start with
// the old name. acceptedWriteIsApplied expects the new one. cutEntryEndsOneByteShort drops the
// last two hex characters, which is one byte, and that works only because DISCOVERY_REPLY ends on
// a hex digit.
const KnobCase kKnobs[] = {
    {"refusedLoginIsStatus1", [](DeviceKnobs& k) { k.refuseLogin = true; }, LOGIN,
     "024B53000001 5376 0300 0300 0100 0000"},
    {"setStatus1IsNotApplied", [](DeviceKnobs& k) { k.setStatus = 1; }, RENAME,
     "024B53000001 5376 0700 0400 0100 0000", 0, 1, READ_NAME,
     "024B53000001 5376 0900 0500 0000 0000 0110 4E41532D4F6E65"},
    {"setStatus2IsNotApplied", [](DeviceKnobs& k) { k.setStatus = 2; }, RENAME,
     "024B53000001 5376 0700 0400 0200 0000", 0, 1, READ_NAME,
     "024B53000001 5376 0900 0500 0000 0000 0110 4E41532D4F6E65"},
    {"acceptedWriteIsApplied", [](DeviceKnobs&) {}, RENAME, "024B53000001 5376 0700 0400 0000 0000",
     0, 1, READ_NAME, "024B53000001 5376 0900 0500 0000 0000 0110 52656E616D6564"},
    {"ignoredTypeUnansweredOthersStillAnswered",
     [](DeviceKnobs& k) { k.ignoredTypes = {MSG_GET_INFO}; }, READ_NAME, "", 0, 1, DISCOVER,
     DISCOVERY_REPLY},
    {"delayedReply", [](DeviceKnobs& k) { k.delayMilliseconds = 1500; }, DISCOVER, DISCOVERY_REPLY,
     1500},
    {"duplicatedReply", [](DeviceKnobs& k) { k.duplicate = true; }, DISCOVER, DISCOVERY_REPLY, 0,
     2},
    {"wrongSequenceRepeatsTheRequests", [](DeviceKnobs& k) { k.wrongSequence = true; }, LOGIN,
     "024B53000001 5376 0200 0300 0000 0000"},
    {"replyMacOfAnotherDevice",
     [](DeviceKnobs& k) { k.replyMac = MacAddress{0x02, 0x4B, 0x53, 0, 0, 0x02}; }, LOGIN,
     "024B53000002 5376 0300 0300 0000 0000"},
    {"cutEntryEndsOneByteShort", [](DeviceKnobs& k) { k.malformed = Malformation::CutEntry; },
     DISCOVER, DISCOVERY_REPLY.substr(0, DISCOVERY_REPLY.size() - 2)},
    {"cutEntryOnAnEmptyPayloadIsAnEntryWithoutValue",
     [](DeviceKnobs& k) { k.malformed = Malformation::CutEntry; }, LOGIN,
     "024B53000001 5376 0300 0300 0000 0000 0110"},
    {"zeroTagFirst", [](DeviceKnobs& k) { k.malformed = Malformation::ZeroTag; }, DISCOVER,
     "024B53000001 5376 0100 0100 0000 0000"
     "0010 4E41532D4F6E65 000000000000000000"
     "0910 4C4142 00000000000000000000000000"},
    {"oversizedNameOf255Bytes", [](DeviceKnobs& k) { k.malformed = Malformation::OversizedName; },
     DISCOVER,
     "024B53000001 5376 0100 0100 0000 0000 01FF" + repeated("4E", 255) +
         "0910 4C4142 00000000000000000000000000"},
    {"logoutAnsweredWhenAsked", [](DeviceKnobs& k) { k.answerLogout = true; },
     "024B53000001 436C 0A00 0A00 0000 0000", "024B53000001 5376 0B00 0A00 0000 0000"},
};

void PrintTo(const KnobCase& c, std::ostream* os)
{
    *os << c.name;
}

class SimDeviceKnobs : public ::testing::TestWithParam<KnobCase>
{
};

TEST_P(SimDeviceKnobs, ShapeTheReply)
{
    const KnobCase& c = GetParam();
    ManualClock clock(kMay1st123456);
    SimSegment segment(clock);
    DeviceKnobs knobs;
    // Each case's lambda sets its knobs before the device is added, so the knobs are in force from
    // the first request.
    c.set(knobs);
    segment.add(nasOne(), knobs);

    const Bytes request = fromHex(c.request);
    const auto replies = segment.handle(request.data(), int(request.size()), kRequester);
    // An empty expected reply demands that no reply entry is returned at all, not just an empty
    // one.
    if (c.reply.empty()) {
        EXPECT_TRUE(replies.empty());
    } else {
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(hexText(replies[0].bytes), hexText(fromHex(c.reply)));
        EXPECT_EQ(replies[0].delayMilliseconds, c.delay);
        EXPECT_EQ(replies[0].copies, c.copies);
        // Every reply must leave from nasOne's address, including a reply sent under another
        // device's MAC with replyMac.
        EXPECT_EQ(replies[0].source, 0x0A4D000Bu);
    }
    if (!c.followUp.empty()) {
        const Bytes next = fromHex(c.followUp);
        const auto more = segment.handle(next.data(), int(next.size()), kRequester);
        ASSERT_EQ(more.size(), 1u);
        // Only a prefix is compared: the normalised followUpStart's length is cut from the start
        // of the reply's hex, so the fields that follow may hold anything.
        EXPECT_EQ(hexText(more[0].bytes).substr(0, hexText(fromHex(c.followUpStart)).size()),
                  hexText(fromHex(c.followUpStart)));
    }
}

INSTANTIATE_TEST_SUITE_P(Knobs, SimDeviceKnobs, ::testing::ValuesIn(kKnobs),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts reply entries, not copies. An unanswered request gives 0.
int answers(SimSegment& segment, const std::string& hex)
{
    const Bytes request = fromHex(hex);
    return int(segment.handle(request.data(), int(request.size()), kRequester).size());
}

// Requests lost on their way: the device hears nothing, changes nothing and answers nothing,
// for the first requests of a type that reach it.
struct MissCase
{
    const char* name;
    std::vector<MissedRequests> missed;
    // Each request is paired with whether it must be answered. Requests that go unanswered must
    // also leave the state unchanged.
    std::vector<std::pair<std::string, bool>> requests; // each with whether it is answered
    // The expected final revision, meaning the number of writes applied in the end.
    int writes;                                         // applied in the end
};

const std::string RENAME_ANOTHER = "024B53000002 436C 0600 0400 0000 0000"
                                   "0110 52656E616D6564 000000000000000000 100100";

// Only requests that reach nasOne count toward a miss. RENAME_ANOTHER targets a MAC that is not on
// the segment, so the following RENAME is still the missed one. With a count of 2, two renames
// vanish before the third applies, and a miss set for login does not use up the write's miss.
const MissCase kMissCases[] = {
    {"firstWriteNeverHeardSecondApplied",
     {{MSG_SET_CONFIG, 1}},
     {{RENAME, false}, {RENAME, true}},
     1},
    {"otherTypesHeardMeanwhile",
     {{MSG_SET_CONFIG, 1}},
     {{LOGIN, true}, {READ_NAME, true}, {RENAME, false}, {READ_NAME, true}, {RENAME, true}},
     1},
    {"countOfTwoMissesTwo",
     {{MSG_SET_CONFIG, 2}},
     {{RENAME, false}, {RENAME, false}, {RENAME, true}},
     1},
    {"requestsForAnotherDeviceDoNotCount",
     {{MSG_SET_CONFIG, 1}},
     {{RENAME_ANOTHER, false}, {RENAME, false}, {RENAME, true}},
     1},
    {"eachTypeCountsOnItsOwn",
     {{MSG_LOGIN, 1}, {MSG_SET_CONFIG, 1}},
     {{RENAME, false}, {LOGIN, false}, {LOGIN, true}, {RENAME, true}},
     1},
};

void PrintTo(const MissCase& c, std::ostream* os)
{
    *os << c.name;
}

class SimMissedRequests : public ::testing::TestWithParam<MissCase>
{
};

TEST_P(SimMissedRequests, NeverHeardThenHeard)
{
    const MissCase& c = GetParam();
    ManualClock clock(kMay1st123456);
    SimSegment segment(clock);
    DeviceKnobs knobs;
    knobs.missedRequests = c.missed;
    // add returns the segment's device, so its revision and state can be checked after requests go
    // through the segment.
    SimDevice& device = segment.add(nasOne(), knobs);

    int step = 0;
    for (const auto& [request, answered] : c.requests) {
        SCOPED_TRACE("request " + std::to_string(++step));
        // Taken before each request, so an unheard request can be shown to have changed nothing.
        const int revision = device.revision();
        EXPECT_EQ(answers(segment, request), answered ? 1 : 0);
        if (!answered) {
            EXPECT_EQ(device.revision(), revision);
            // An unheard rename must leave the name untouched, not just the revision.
            EXPECT_EQ(device.state().name, nasOne().name);
        }
    }
    EXPECT_EQ(device.revision(), c.writes);
}

INSTANTIATE_TEST_SUITE_P(Table, SimMissedRequests, ::testing::ValuesIn(kMissCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A reply lost on its way: the device did the work, and only the requester never hears so.
TEST(SimMissedReplies, TheWriteTakesButItsReplyIsLost)
{
    ManualClock clock(kMay1st123456);
    SimSegment segment(clock);
    DeviceKnobs knobs;
    knobs.missedReplies = {{MSG_SET_CONFIG, 1}};
    SimDevice& device = segment.add(nasOne(), knobs);
    // Sums the copies of all replies. A reply whose copies is 0 adds nothing, so a lost reply
    // counts as not heard.
    const auto sent = [&segment](const std::string& hex) {
        const Bytes request = fromHex(hex);
        int copies = 0;
        for (const auto& reply : segment.handle(request.data(), int(request.size()), kRequester))
            copies += reply.copies;
        return copies;
    };
    EXPECT_EQ(sent(LOGIN), 1) << "other types answered";
    // The first set-configuration's reply is lost, yet the write is applied.
    EXPECT_EQ(sent(RENAME), 0);
    EXPECT_EQ(device.revision(), 1) << "applied all the same";
    EXPECT_NE(device.state().name, nasOne().name);
    // Only the first reply of the type is lost. The second rename is answered and counts as a
    // second applied write.
    EXPECT_EQ(sent(RENAME), 1);
    EXPECT_EQ(device.revision(), 2);
}

// Random faults over many replies: how many are lost, how many doubled, how long each waits.
// The seed is fixed, so the counts are too; the bounds hold for any seed all the same.
constexpr int kDraws = 1000;

struct RandomCase
{
    const char* name;
    // In order: loss percent, duplicate percent, lowest and highest drawn delay in milliseconds,
    // as SimRandomFaultKeys' allThreeKeys maps the keys.
    RandomFaults faults;
    int fixedDelay;
    std::pair<int, int> lost;    // of kDraws
    std::pair<int, int> doubled; // of those not lost
    std::pair<int, int> delay;   // every reply's wait; a drawn one comes near both ends
};

// At 10% loss over 1000 draws about 100 replies are lost, so the bounds are 60 to 140. About 900
// survive, of which about 90 are doubled, giving bounds of 50 to 130. With both percentages at
// 100, every reply is lost and none is doubled.
const RandomCase kRandomCases[] = {
    {"noneByDefault", {}, 0, {0, 0}, {0, 0}, {0, 0}},
    {"zeroPercentNeverLosesOrDoubles", {0, 0, 0, 0}, 0, {0, 0}, {0, 0}, {0, 0}},
    {"hundredPercentLossLosesEvery", {100, 0, 0, 0}, 0, {kDraws, kDraws}, {0, 0}, {0, 0}},
    {"hundredPercentDuplicateDoublesEvery", {0, 100, 0, 0}, 0, {0, 0}, {kDraws, kDraws}, {0, 0}},
    {"lossBeatsDuplication", {100, 100, 0, 0}, 0, {kDraws, kDraws}, {0, 0}, {0, 0}},
    {"tenPercentEachWithinBinomialBounds", {10, 10, 50, 200}, 0, {60, 140}, {50, 130}, {50, 200}},
    {"drawnDelayAddsToTheFixedOne", {0, 0, 50, 200}, 1000, {0, 0}, {0, 0}, {1050, 1200}},
    {"oneValueRangeIsThatValue", {0, 0, 75, 75}, 0, {0, 0}, {0, 0}, {75, 75}},
};

void PrintTo(const RandomCase& c, std::ostream* os)
{
    *os << c.name;
}

class SimRandomFaults : public ::testing::TestWithParam<RandomCase>
{
};

TEST_P(SimRandomFaults, ShareAndRangeAsSet)
{
    const RandomCase& c = GetParam();
    ManualClock clock(kMay1st123456);
    // The second argument seeds the segment's random draws, so the same seed replays the same
    // faults.
    SimSegment segment(clock, 20240501);
    DeviceKnobs knobs;
    knobs.random = c.faults;
    knobs.delayMilliseconds = c.fixedDelay;
    segment.add(nasOne(), knobs);

    const Bytes discover = fromHex(DISCOVER);
    int lost = 0;
    int doubled = 0;
    // Starting values sit beyond any real delay, so the first reply sets both the shortest and the
    // longest.
    int shortest = kMaxDelayMilliseconds;
    int longest = -1;
    for (int i = 0; i < kDraws; ++i) {
        const auto replies = segment.handle(discover.data(), int(discover.size()), kRequester);
        ASSERT_EQ(replies.size(), 1u); // a lost reply is still reported, with no copies
        const SimReply& reply = replies[0];
        EXPECT_EQ(hexText(reply.bytes), hexText(fromHex(DISCOVERY_REPLY)));
        // A lost reply adds 1 here, and a surviving reply with two copies counts as doubled.
        lost += reply.lost();
        doubled += reply.copies == 2;
        shortest = std::min(shortest, reply.delayMilliseconds);
        longest = std::max(longest, reply.delayMilliseconds);
    }
    EXPECT_GE(lost, c.lost.first);
    EXPECT_LE(lost, c.lost.second);
    EXPECT_GE(doubled, c.doubled.first);
    EXPECT_LE(doubled, c.doubled.second);
    EXPECT_GE(shortest, c.delay.first);
    EXPECT_LE(longest, c.delay.second);
    // A thousand draws reach within a tenth of the range of each end.
    const int tenth = (c.delay.second - c.delay.first) / 10;
    EXPECT_LE(shortest, c.delay.first + tenth);
    EXPECT_GE(longest, c.delay.second - tenth);
}

INSTANTIATE_TEST_SUITE_P(Random, SimRandomFaults, ::testing::ValuesIn(kRandomCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What became of each of `count` discovery replies of device `index` (0 or 1): copies, delay.
std::vector<std::pair<int, int>> fates(std::uint32_t seed, const RandomFaults& faults,
                                       std::size_t index = 0, int count = 200)
{
    ManualClock clock(kMay1st123456);
    SimSegment segment(clock, seed);
    DeviceKnobs knobs;
    knobs.random = faults;
    // The second device differs only in its MAC and its answering address, and gets the same
    // knobs, so only its draws can tell it apart.
    DeviceState second = nasOne();
    second.mac[5] = 2;
    second.address = 0x0A4D000C;
    segment.add(nasOne(), knobs);
    segment.add(second, knobs);
    const Bytes discover = fromHex(DISCOVER);
    std::vector<std::pair<int, int>> result;
    for (int i = 0; i < count; ++i) {
        const SimReply reply =
            segment.handle(discover.data(), int(discover.size()), kRequester).at(index);
        result.emplace_back(reply.copies, reply.delayMilliseconds);
    }
    return result;
}

TEST(SimRandomFaultsSeed, SameSeedReplaysOtherSeedOrDeviceDiffers)
{
    const RandomFaults faults{10, 10, 50, 200};
    // The same seed gives identical fates. Another seed, or the other device under the same seed,
    // must give a different sequence of fates.
    EXPECT_EQ(fates(7, faults), fates(7, faults));
    EXPECT_NE(fates(7, faults), fates(8, faults));
    EXPECT_NE(fates(7, faults, 0), fates(7, faults, 1));
}

// Raising the loss keeps the replies lost before and loses more.
TEST(SimRandomFaultsSeed, HigherLossLosesTheSameRepliesAndMore)
{
    // Both runs use seed 7, so they draw the same sequence of values and differ only in the loss
    // threshold.
    const auto some = fates(7, {10, 0, 0, 0});
    const auto more = fates(7, {20, 0, 0, 0});
    int lostBefore = 0;
    int lostAfter = 0;
    for (std::size_t i = 0; i < some.size(); ++i) {
        // A copy count of 0 marks a lost reply. Every reply lost at 10% must also be lost at 20%.
        if (some[i].first == 0) {
            EXPECT_EQ(more[i].first, 0) << "reply " << i;
        }
        lostBefore += some[i].first == 0;
        lostAfter += more[i].first == 0;
    }
    EXPECT_GT(lostAfter, lostBefore);
}

TEST(SimRandomFaultsSeed, LostWriteIsStillApplied)
{
    ManualClock clock(kMay1st123456);
    // With loss at 100% the seed cannot matter for the outcome.
    SimSegment segment(clock, 1);
    DeviceKnobs knobs;
    knobs.random.lossPercent = 100;
    SimDevice& device = segment.add(nasOne(), knobs);
    const Bytes rename = fromHex(RENAME);
    const auto replies = segment.handle(rename.data(), int(rename.size()), kRequester);
    ASSERT_EQ(replies.size(), 1u);
    // The reply is still returned as an entry, marked lost, while the rename below has already
    // taken effect.
    EXPECT_TRUE(replies[0].lost());
    EXPECT_EQ(device.state().name, "Renamed");
    EXPECT_EQ(device.revision(), 1);
}

// The random faults in a device's "faults", over what the command line set for every device,
// and back out in the state dump.
struct FaultKeysCase
{
    const char* name;
    // JSON text of the device's "faults" object, or nullptr to leave the key out entirely.
    const char* faults; // the device's "faults" object, or none
    RandomFaults commandLine;
    RandomFaults expected;
    // When set, parsing must fail, and the error must name this key.
    const char* refusedKey = nullptr; // the key an error must name
};

// entryBeatsTheCommandLine overrides only the keys it names: loss becomes 0 and the delay range
// becomes 5 to 5, while the duplicate percent of 10 is kept from the command line. The refused
// cases cover values that are out of range, not whole numbers, the wrong JSON type or the wrong
// array length, and a range above the allowed maximum.
const FaultKeysCase kFaultKeys[] = {
    {"commandLineServesDevicesThatNameNone", nullptr, {10, 10, 50, 200}, {10, 10, 50, 200}},
    {"entryBeatsTheCommandLine",
     R"({"lossPercent":0,"delayRangeMs":[5,5]})",
     {10, 10, 50, 200},
     {0, 10, 5, 5}},
    {"allThreeKeys",
     R"({"lossPercent":25,"duplicatePercent":100,"delayRangeMs":[0,300]})",
     {},
     {25, 100, 0, 300}},
    {"lossOverHundred", R"({"lossPercent":101})", {}, {}, "lossPercent"},
    {"lossNotWhole", R"({"lossPercent":2.5})", {}, {}, "lossPercent"},
    {"duplicateNegative", R"({"duplicatePercent":-1})", {}, {}, "duplicatePercent"},
    {"rangeBackwards", R"({"delayRangeMs":[200,50]})", {}, {}, "delayRangeMs"},
    {"rangeAsText", R"({"delayRangeMs":"50-200"})", {}, {}, "delayRangeMs"},
    {"rangeOfOne", R"({"delayRangeMs":[50]})", {}, {}, "delayRangeMs"},
    {"rangeTooLong", R"({"delayRangeMs":[0,600001]})", {}, {}, "delayRangeMs"},
};

void PrintTo(const FaultKeysCase& c, std::ostream* os)
{
    *os << c.name;
}

class SimRandomFaultKeys : public ::testing::TestWithParam<FaultKeysCase>
{
};

TEST_P(SimRandomFaultKeys, ReadCheckedAndDumped)
{
    const FaultKeysCase& c = GetParam();
    // A single storage device, with the "faults" key spliced in before the object and the array
    // are closed.
    std::string text = R"({"devices":[{"kind":"storage","address":"10.70.1.1",)"
                       R"("mac":"02-4B-53-00-00-01")";
    if (c.faults)
        text += std::string(R"(,"faults":)") + c.faults;
    text += "}]}";
    ManualClock clock(kMay1st123456);
    DeviceDefaults defaults;
    // Stands for what the command line set for every device. Devices without their own "faults"
    // key take these values.
    defaults.random = c.commandLine;
    std::vector<DeviceSetup> devices;
    QString error;
    const bool read =
        ParseDeviceFile(QByteArray::fromStdString(text), clock, defaults, devices, error);
    if (c.refusedKey) {
        EXPECT_FALSE(read);
        EXPECT_TRUE(error.contains(QLatin1String(c.refusedKey))) << error.toStdString();
        // The error must also say which device failed, counting from 1.
        EXPECT_TRUE(error.contains(QLatin1String("device 1"))) << error.toStdString();
        return;
    }
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(devices[0].knobs.random, c.expected);

    SimSegment segment(clock);
    segment.add(devices[0].state, devices[0].knobs);
    std::vector<DeviceSetup> again;
    // The dump is reparsed with empty defaults, so the expected faults can only have come from the
    // dump itself.
    ASSERT_TRUE(ParseDeviceFile(WriteDeviceFile(segment, clock), clock, {}, again, error))
        << error.toStdString();
    EXPECT_EQ(again[0].knobs.random, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, SimRandomFaultKeys, ::testing::ValuesIn(kFaultKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SimDeviceRestart, WriteWithRestartSilencesTheDeviceForItsRestartTime)
{
    ManualClock clock(kMay1st123456);
    SimSegment segment(clock);
    DeviceKnobs knobs;
    // 30 seconds of silence after a write that asks for a restart.
    knobs.restartMilliseconds = 30000;
    SimDevice& device = segment.add(nasOne(), knobs);

    // The write is still answered; the silence starts after it.
    EXPECT_EQ(answers(segment, "024B53000001 436C 0600 0400 0000 0000 100101"), 1);
    EXPECT_TRUE(device.isRestarting());
    EXPECT_EQ(answers(segment, DISCOVER), 0);
    // 29999 ms after the write, requests of any type are still unanswered.
    clock.advance(29999);
    EXPECT_EQ(answers(segment, LOGIN), 0);
    // At exactly 30000 ms the device answers again, so the boundary is inclusive.
    clock.advance(1);
    EXPECT_EQ(answers(segment, DISCOVER), 1);
    EXPECT_EQ(answers(segment, LOGIN), 1);
}

TEST(SimDeviceRestart, RefusedWriteDoesNotRestart)
{
    ManualClock clock(kMay1st123456);
    SimSegment segment(clock);
    DeviceKnobs knobs;
    // The write is refused, and no silence follows it.
    knobs.setStatus = STATUS_WRITE_FAILED;
    segment.add(nasOne(), knobs);
    EXPECT_EQ(answers(segment, "024B53000001 436C 0600 0400 0000 0000 100101"), 1);
    EXPECT_EQ(answers(segment, DISCOVER), 1);
}

TEST(SimSegmentSources, EachReplyLeavesFromItsDeviceAndOwnRepliesAreNotAnswered)
{
    ManualClock clock(kMay1st123456);
    SimSegment segment(clock);
    segment.add(nasOne());
    DeviceState other = nasOne();
    other.mac[5] = 2;
    other.address = 0x0A4D000C;
    segment.add(other);

    const Bytes discover = fromHex(DISCOVER);
    const auto replies = segment.handle(discover.data(), int(discover.size()), kRequester);
    // One reply per device, in the order the devices were added, each carrying the address of the
    // device that sent it.
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].source, 0x0A4D000Bu);
    EXPECT_EQ(replies[1].source, 0x0A4D000Cu);
    // A broadcast reply that comes back to the segment from one of its devices.
    EXPECT_TRUE(segment.handle(discover.data(), int(discover.size()), 0x0A4D000C).empty());
}

// Texts at their longest, with a 255-byte name on top, still fit one datagram.
TEST(SimDeviceLimits, LongestTextsStillFitOneDatagram)
{
    ManualClock clock(kMay1st123456);
    SimSegment segment(clock);
    DeviceState state = nasOne();
    state.kind = DeviceKind::Gateway;
    // All six texts are 300 characters. With an oversized name as well, the replies would exceed
    // one datagram unless the device keeps them within the limit.
    state.model = state.workgroup = state.pppoeUser = state.pppoePassword = state.pptpUser =
        state.pptpPassword = std::string(300, 'x');
    DeviceKnobs knobs;
    knobs.malformed = Malformation::OversizedName;
    segment.add(state, knobs);
    // The two reads differ in one header field; both must stay within kMaxDatagram.
    for (const char* request :
         {"024B53000001 436C 0400 0200 0000 0000", "024B53000001 436C 0400 0500 0000 0000"}) {
        const Bytes bytes = fromHex(request);
        const auto replies = segment.handle(bytes.data(), int(bytes.size()), kRequester);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_LE(replies[0].bytes.size(), std::size_t(kMaxDatagram));
    }
}

// Every cut, every spoilt byte and random datagrams addressed to the devices: answered or not,
// never a crash (the sanitizer build watches the reads), never a reply outside 16 to 1024 bytes.
TEST(SimDeviceRobustness, AnyBytesAreSafe)
{
    // Six well-formed requests to start from: discovery, login, rename, two reads and a gateway
    // write that asks for a restart.
    const std::string requests[] = {
        DISCOVER,
        LOGIN,
        RENAME,
        READ_NAME,
        "024B53000001 436C 0400 0200 0000 0000",
        "024B53000003 436C 0A00 0400 0000 0000 0110 45646765 000000000000000000000000"
        "0308 3037303432303234 0406 303830303030 080104 05040A4D0021 100101 12026100 130100"
        "14040A0A0A0A 1504626F6200 1603787900 1C0100 1704C0A80901 1D04C0A80902 1E04C0A80910"};
    std::vector<Bytes> inputs;
    for (const std::string& hex : requests) {
        const Bytes whole = fromHex(hex);
        // Every prefix, from empty to whole, which is size plus one inputs per request.
        for (std::size_t cut = 0; cut <= whole.size(); ++cut)
            inputs.emplace_back(whole.begin(), whole.begin() + long(cut));
        // From byte 12 on, each byte is replaced in turn by each of four values, one change per
        // input.
        for (std::size_t at = 12; at < whole.size(); ++at) {
            for (const std::uint8_t value : {0x00, 0x01, 0x7F, 0xFF}) {
                Bytes spoilt = whole;
                spoilt[at] = value;
                inputs.push_back(spoilt);
            }
        }
    }
    // A fixed seed makes the random datagrams the same on every run.
    std::mt19937 random(20240501);
    for (int i = 0; i < 3000; ++i) {
        // Lengths from 0 up to and including kMaxDatagram.
        Bytes bytes(random() % (kMaxDatagram + 1));
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        if (bytes.size() >= kHeaderSize) {
            // The MAC cycles through the last bytes 1, 2 and 3. Only 1 and 3 are on this segment,
            // so a third of these inputs reach no device.
            const std::uint8_t mac[] = {0x02, 0x4B, 0x53, 0x00, 0x00, std::uint8_t(1 + i % 3)};
            std::copy(std::begin(mac), std::end(mac), bytes.begin());
            // Bytes 10 and 11 are forced to small values, 1 to 10 and 0, instead of left random.
            bytes[10] = static_cast<std::uint8_t>(1 + i % 10);
            bytes[11] = 0;
        }
        inputs.push_back(bytes);
    }

    // Each malformation gets a fresh segment, and every input runs against both devices under it.
    for (const Malformation malformed :
         {Malformation::None, Malformation::OversizedName, Malformation::CutEntry}) {
        ManualClock clock(kMay1st123456);
        SimSegment segment(clock);
        DeviceKnobs knobs;
        knobs.malformed = malformed;
        // No restart silence, so the write inputs cannot mute the devices for the inputs after
        // them.
        knobs.restartMilliseconds = 0;
        DeviceState gateway = nasOne();
        gateway.kind = DeviceKind::Gateway;
        gateway.mac[5] = 3;
        gateway.address = 0x0A4D000D;
        segment.add(nasOne(), knobs);
        segment.add(gateway, knobs);
        // A null pointer with length 0 must give no replies.
        EXPECT_TRUE(segment.handle(nullptr, 0, kRequester).empty());
        for (const Bytes& input : inputs) {
            for (const SimReply& reply :
                 segment.handle(input.data(), int(input.size()), kRequester)) {
                // The ASSERTs stop at the first reply outside the size bounds instead of reporting
                // thousands.
                ASSERT_GE(reply.bytes.size(), std::size_t(kHeaderSize));
                ASSERT_LE(reply.bytes.size(), std::size_t(kMaxDatagram));
            }
        }
    }
}

} // namespace
