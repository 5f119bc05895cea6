// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When a discovery asks again: three copies on a quiet segment, up to five while copies still
// find servers, all of them the same 16 bytes.
#include "core/discovery_rounds.h"
#include "wire_bytes.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace std::chrono_literals;

namespace {

const TimePoint kStart = TimePoint{} + 1000h;

struct Round
{
    const char* name;
    // After copy n (1-based), whether it found a server not listed before.
    std::vector<bool> foundAfterCopy;
    std::vector<Duration> expectedAt;
};

std::ostream& operator<<(std::ostream& out, const Round& c)
{
    return out << c.name;
}

class DiscoveryRoundsTest : public ::testing::TestWithParam<Round>
{
};

TEST_P(DiscoveryRoundsTest, AsksAgainWhileCopiesStillFindServers)
{
    const Round& c = GetParam();
    DiscoveryRounds rounds(DiscoveryRounds::WizardSchedule());
    std::vector<Outgoing> sent{rounds.start(kStart)};
    std::vector<Duration> at{0ms};
    for (int step = 0; step < 20; ++step) {
        if (c.foundAfterCopy.at(sent.size() - 1))
            rounds.serverFound();
        const auto wake = rounds.nextWake();
        if (!wake)
            break;
        if (auto copy = rounds.onTime(*wake)) {
            sent.push_back(*copy);
            at.push_back(std::chrono::duration_cast<Duration>(*wake - kStart));
        }
    }
    EXPECT_EQ(at, c.expectedAt);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].bytes, fromHex("00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00"));
        EXPECT_EQ(sent[i].interfaceIndex, 0u);
        EXPECT_EQ(sent[i].copy, static_cast<int>(i) + 1);
    }
    EXPECT_FALSE(rounds.nextWake());
}

INSTANTIATE_TEST_SUITE_P(
    Segments, DiscoveryRoundsTest,
    ::testing::Values(
        Round{"QuietSegmentGetsThree", {false, false, false, false, false}, {0ms, 1s, 3s}},
        Round{"FindsOnlyEarlyGetsThree", {true, true, false, true, true}, {0ms, 1s, 3s}},
        Round{"ThirdCopyStillFindsOneMore", {true, true, true, false, false}, {0ms, 1s, 3s, 5s}},
        Round{"LossySegmentGetsFive", {true, true, true, true, true}, {0ms, 1s, 3s, 5s, 7s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DiscoveryRounds, ACommandLineWaitHoldsEveryCopy)
{
    const auto schedule = DiscoveryRounds::WithinWait(3s);
    EXPECT_EQ(schedule, (DiscoveryRounds::Schedule{0ms, 666ms, 2s, 2333ms, 2666ms}));
    for (std::size_t i = 1; i < DiscoveryRounds::kFirmCopies; ++i)
        EXPECT_GT(schedule[i] - schedule[i - 1], i > 1 ? schedule[i - 1] - schedule[i - 2] : 0ms);
}

TEST(DiscoveryRounds, StoppedSendsNothingMore)
{
    DiscoveryRounds rounds(DiscoveryRounds::WizardSchedule());
    rounds.start(kStart);
    rounds.stop();
    EXPECT_FALSE(rounds.nextWake());
    EXPECT_FALSE(rounds.onTime(kStart + 1h));
}

} // namespace
