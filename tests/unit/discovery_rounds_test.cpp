// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When a discovery asks again: three copies on a quiet segment, up to seven while copies still
// find servers or were lost, all of them the same 16 bytes.
#include "core/discovery_rounds.h"
#include "wire_bytes.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace std::chrono_literals;

namespace {

// Copy times are recorded as offsets from this point, so its own value enters no expectation.
const TimePoint kStart = TimePoint{} + 1000h;

// What answered a copy.
enum Heard { Nobody, KnownOnly, NewServer };

// One case: what answered each copy, and the offsets from kStart at which copies are expected to
// leave.
struct Round
{
    const char* name;
    // What each copy (in order) drew.
    std::vector<Heard> heard;
    // The first entry is always 0ms for the copy that start() returns, and the vector's size is
    // the number of copies expected.
    std::vector<Duration> expectedAt;
};

// Lets gtest print a case by its name rather than by its members.
std::ostream& operator<<(std::ostream& out, const Round& c)
{
    return out << c.name;
}

class DiscoveryRoundsTest : public ::testing::TestWithParam<Round>
{
};

// After each copy, the answers it drew are reported: NewServer reports answered(false) then
// answered(true), KnownOnly only answered(false), and Nobody reports nothing. The loop then
// follows nextWake until it is empty.
TEST_P(DiscoveryRoundsTest, AsksAgainWhileCopiesStillFindServers)
{
    const Round& c = GetParam();
    DiscoveryRounds rounds(DiscoveryRounds::WizardSchedule());
    // The first copy goes out at kStart itself, which is why the recorded offsets begin with 0ms.
    std::vector<Outgoing> sent{rounds.start(kStart)};
    std::vector<Duration> at{0ms};
    // Twenty steps bound a schedule that never ends; a correct run leaves the loop through the
    // empty nextWake.
    for (int step = 0; step < 20; ++step) {
        // Indexes the copy just sent. If more copies go out than heard has entries, at() throws
        // and the case fails.
        switch (c.heard.at(sent.size() - 1)) {
        case NewServer:
            rounds.answered(false);
            rounds.answered(true);
            break;
        case KnownOnly:
            rounds.answered(false);
            break;
        case Nobody:
            break;
        }
        const auto wake = rounds.nextWake();
        if (!wake)
            break;
        // A wake may send nothing, so only a returned copy is recorded with its offset.
        if (auto copy = rounds.onTime(*wake)) {
            sent.push_back(*copy);
            at.push_back(std::chrono::duration_cast<Duration>(*wake - kStart));
        }
    }
    // Comparing the whole vector checks both the count and the spacing of copies.
    EXPECT_EQ(at, c.expectedAt);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].bytes, fromHex("00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00"));
        EXPECT_EQ(sent[i].interfaceIndex, 0u);
        // Copies are numbered from 1 in send order.
        EXPECT_EQ(sent[i].copy, static_cast<int>(i) + 1);
    }
    EXPECT_FALSE(rounds.nextWake());
}

// Traced example: in LostCopiesInARow, copy 1 finds a server, copies 2 to 4 hear nothing while
// servers are listed, copy 5 finds one and copy 6 only known ones, giving six copies at 0, 1, 3,
// 4, 5 and 6 s.
INSTANTIATE_TEST_SUITE_P(
    Segments, DiscoveryRoundsTest,
    ::testing::Values(
        Round{"EmptySegmentGetsThree", {Nobody, Nobody, Nobody, Nobody}, {0ms, 1s, 3s}},
        Round{"QuietSegmentGetsThree", {NewServer, KnownOnly, KnownOnly, KnownOnly}, {0ms, 1s, 3s}},
        Round{"FindsOnlyEarlyGetsThree",
              {NewServer, NewServer, KnownOnly, NewServer},
              {0ms, 1s, 3s}},
        Round{"ThirdCopyStillFindsOneMore",
              {NewServer, NewServer, NewServer, KnownOnly, NewServer},
              {0ms, 1s, 3s, 4s}},
        // Nobody answering while servers are listed: the copy went missing, not the servers.
        Round{"LostThirdCopyIsAskedAgain",
              {NewServer, NewServer, Nobody, KnownOnly, NewServer},
              {0ms, 1s, 3s, 4s}},
        Round{"LostCopiesInARow",
              {NewServer, Nobody, Nobody, Nobody, NewServer, KnownOnly, NewServer},
              {0ms, 1s, 3s, 4s, 5s, 6s}},
        Round{"LossySegmentGetsSeven",
              {NewServer, NewServer, NewServer, NewServer, NewServer, NewServer, NewServer},
              {0ms, 1s, 3s, 4s, 5s, 6s, 7s}}),
    [](const auto& info) { return std::string(info.param.name); });

// With the expected schedule, the first gap is 666ms and the second 1334ms, so the loop sees each
// early gap grow, and every offset stays below the 3s wait.
TEST(DiscoveryRounds, ACommandLineWaitHoldsEveryCopy)
{
    const auto schedule = DiscoveryRounds::WithinWait(3s);
    EXPECT_EQ(schedule,
              (DiscoveryRounds::Schedule{0ms, 666ms, 2s, 2200ms, 2400ms, 2600ms, 2800ms}));
    EXPECT_LT(schedule.back(), 3s);
    for (std::size_t i = 1; i < DiscoveryRounds::kFirmCopies; ++i)
        EXPECT_GT(schedule[i] - schedule[i - 1], i > 1 ? schedule[i - 1] - schedule[i - 2] : 0ms);
}

// After stop(), nothing is scheduled, and even a wake an hour later sends no copy.
TEST(DiscoveryRounds, StoppedSendsNothingMore)
{
    DiscoveryRounds rounds(DiscoveryRounds::WizardSchedule());
    rounds.start(kStart);
    rounds.stop();
    EXPECT_FALSE(rounds.nextWake());
    EXPECT_FALSE(rounds.onTime(kStart + 1h));
}

} // namespace
