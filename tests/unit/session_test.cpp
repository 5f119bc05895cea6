// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session layer: what follows a read (log out, write, or ask first), and exchange jobs on
// a segment of simulated servers whose replies come back through the event loop, as from a
// socket, to every job at once.
#include "core/write_decision.h"
#include "protocol/message.h"
#include "protocol/received_datagram.h"
#include "session/discovery_run.h"
#include "session/exchange_job.h"
#include "session/shared_discovery.h"
#include "sim/sim_clock.h"
#include "sim/sim_device.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <map>
#include <memory>

using namespace std::chrono_literals;

namespace {

struct DecisionCase
{
    const char* name;
    WriteNeed need;
    RestartChoice choice;
    WriteDecision::Step step;
    std::uint8_t restart;
};

const DecisionCase kDecisions[] = {
    {"nothingChangedLogsOut",
     {false, false, false},
     RestartChoice::Ask,
     WriteDecision::Step::Logout,
     RESTART_NO},
    {"aRestartAnswerAloneWritesNothing",
     {false, true, false},
     RestartChoice::Yes,
     WriteDecision::Step::Logout,
     RESTART_NO},
    {"theClockAloneWritesWithoutAsking",
     {true, false, true},
     RestartChoice::Ask,
     WriteDecision::Step::Write,
     RESTART_NO},
    {"aNameAsksWhenNothingWasSaid",
     {true, true, false},
     RestartChoice::Ask,
     WriteDecision::Step::AskRestart,
     RESTART_NO},
    {"aNameAnsweredBeforehandYes",
     {true, true, false},
     RestartChoice::Yes,
     WriteDecision::Step::Write,
     RESTART_YES},
    {"aNameAnsweredBeforehandNo",
     {true, true, true},
     RestartChoice::No,
     WriteDecision::Step::Write,
     RESTART_NO},
    {"aYesForAChangeThatNeedsNoRestartRestartsNothing",
     {true, false, true},
     RestartChoice::Yes,
     WriteDecision::Step::Write,
     RESTART_NO},
};

class Decide : public ::testing::TestWithParam<DecisionCase>
{
};

TEST_P(Decide, FollowsTheChangesAndTheAnswer)
{
    const DecisionCase& c = GetParam();
    const WriteDecision decision = DecideWrite(c.need, c.choice);
    EXPECT_EQ(decision.step, c.step);
    EXPECT_EQ(decision.withClock, c.need.withClock);
    if (decision.step == WriteDecision::Step::Write) {
        EXPECT_EQ(decision.restart, c.restart);
    }
    if (decision.step != WriteDecision::Step::AskRestart)
        return;
    for (const bool yes : {true, false}) {
        const WriteDecision answered = AnswerRestart(decision, yes);
        EXPECT_EQ(answered.step, WriteDecision::Step::Write);
        EXPECT_EQ(answered.restart, yes ? RESTART_YES : RESTART_NO);
        EXPECT_EQ(answered.withClock, c.need.withClock);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Decide, ::testing::ValuesIn(kDecisions),
                         [](const auto& info) { return std::string(info.param.name); });

// The sink behind the shared discovery: what left, by type and network.
class Recorder : public DatagramSink
{
public:
    bool send(const Outgoing& outgoing) override
    {
        if (gone)
            return false;
        sent.push_back(outgoing);
        return true;
    }
    bool gone = false;
    std::vector<Outgoing> sent;
};

Outgoing discoveryOn(unsigned interfaceIndex)
{
    Outgoing outgoing;
    outgoing.type = MSG_DISCOVER;
    outgoing.interfaceIndex = interfaceIndex;
    outgoing.bytes.assign(kHeaderSize, 0);
    return outgoing;
}

TEST(SharedDiscovery, OneCopyPerIntervalAndNetworkServesEveryWaitingExchange)
{
    Recorder wire;
    TimePoint now{};
    SharedDiscovery shared(wire, 2700ms, [&now] { return now; });
    // Sixty-four exchanges ask, each on its own three-second beat, for a minute.
    for (int tenth = 0; tenth < 600; ++tenth) {
        now = TimePoint{} + tenth * 100ms;
        for (int exchange = 0; exchange < 64; ++exchange)
            if (tenth % 30 == exchange % 30) {
                EXPECT_TRUE(shared.send(discoveryOn(3)));
            }
    }
    // A copy at most every 2.7 s: 23 in the minute, not 64 * 20.
    EXPECT_LE(wire.sent.size(), 23u);
    EXPECT_GE(wire.sent.size(), 20u) << "someone waits all along: a copy every interval";
    for (std::size_t i = 1; i < wire.sent.size(); ++i)
        EXPECT_EQ(wire.sent[i].interfaceIndex, 3u);
    EXPECT_EQ(shared.sent() + shared.shared(), 64 * 20);
}

TEST(SharedDiscovery, EachNetworkAndEveryOtherRequestPassAsAsked)
{
    Recorder wire;
    TimePoint now{};
    SharedDiscovery shared(wire, 2700ms, [&now] { return now; });
    EXPECT_TRUE(shared.send(discoveryOn(3)));
    EXPECT_TRUE(shared.send(discoveryOn(4)));
    EXPECT_TRUE(shared.send(discoveryOn(3))); // served by the first
    Outgoing login;
    login.type = MSG_LOGIN;
    login.interfaceIndex = 3;
    EXPECT_TRUE(shared.send(login));
    EXPECT_TRUE(shared.send(login));
    ASSERT_EQ(wire.sent.size(), 4u);
    EXPECT_EQ(wire.sent[1].interfaceIndex, 4u);
    EXPECT_EQ(wire.sent[2].type, MSG_LOGIN);
    // A network that is gone is told as such, and the next copy is not held back by it.
    wire.gone = true;
    now += 3s;
    EXPECT_FALSE(shared.send(discoveryOn(3)));
    wire.gone = false;
    EXPECT_TRUE(shared.send(discoveryOn(3)));
    EXPECT_EQ(wire.sent.back().type, MSG_DISCOVER);
}

using Bytes = std::vector<std::uint8_t>;

DeviceState storageServer(std::uint8_t last, const char* name)
{
    DeviceState state;
    state.mac = {0x00, 0x90, 0xA9, 0x00, 0x00, last};
    state.address = 0x0A460100 | last;
    state.name = name;
    state.ip = state.address;
    state.netmask = 0xFFFF0000;
    state.gateway = 0x0A460001;
    return state;
}

// A segment of simulated servers behind a fake transport. Each datagram sent reaches the server
// it names; replies come back a little later through the event loop to every job listening, as
// a socket hands every datagram it reads to the one receiver.
class Segment : public DatagramSink
{
public:
    bool send(const Outgoing& outgoing) override
    {
        sent.push_back(outgoing);
        MessageHeader header;
        std::memcpy(&header, outgoing.bytes.data(), sizeof header);
        for (auto& device : devices) {
            if (std::memcmp(header.mac, device->state().mac.data(), 6) != 0)
                continue;
            if (mute.count(device->state().mac[5]))
                continue;
            const auto reply =
                device->handle(outgoing.bytes.data(), static_cast<int>(outgoing.bytes.size()));
            if (reply && !reply->lost())
                QTimer::singleShot(replyDelay, [this, bytes = reply->bytes, from = reply->source] {
                    deliver(bytes, from);
                });
        }
        return true;
    }

    void deliver(const Bytes& bytes, std::uint32_t source)
    {
        ReceivedDatagram datagram;
        datagram.source = source;
        datagram.length = static_cast<std::int32_t>(bytes.size());
        datagram.interfaceIndex = 3;
        std::memcpy(datagram.data, bytes.data(), bytes.size());
        for (ExchangeJob* job : listening)
            job->deliver(datagram);
    }

    int sentTo(std::uint8_t last) const
    {
        int count = 0;
        for (const Outgoing& outgoing : sent)
            count += outgoing.bytes[5] == last;
        return count;
    }

    SystemClock clock;
    std::vector<std::unique_ptr<SimDevice>> devices;
    std::vector<ExchangeJob*> listening;
    std::map<std::uint8_t, bool> mute; // by the mac's last byte
    std::vector<Outgoing> sent;
    int replyDelay = 5;
};

struct Told
{
    std::uint8_t server; // the mac's last byte
    ExchangeEvent event;
};

class Jobs : public ::testing::Test
{
protected:
    Jobs()
    {
        for (const auto& [last, name] : {std::pair{std::uint8_t(1), "NAS-ONE"},
                                         {std::uint8_t(2), "NAS-TWO"},
                                         {std::uint8_t(3), "NAS-THREE"}}) {
            segment.devices.push_back(
                std::make_unique<SimDevice>(segment.clock, storageServer(last, name)));
            auto entry = std::make_unique<ServerEntry>();
            std::memcpy(entry->mac, segment.devices.back()->state().mac.data(), 6);
            entry->address = segment.devices.back()->state().address;
            entry->interfaceIndex = 3;
            servers.push_back(std::move(entry));
        }
    }

    ExchangeJob& job(int server)
    {
        auto made = std::make_unique<ExchangeJob>(*servers[server], segment, kTimes);
        ExchangeJob* job = made.get();
        const std::uint8_t last = servers[server]->mac[5];
        QObject::connect(job, &ExchangeJob::progressed, [this, last](ExchangeEvent event) {
            told.push_back({last, event});
        });
        QObject::connect(job, &ExchangeJob::finished,
                         [this, last](ExchangeOutcome, ExchangeEvent event) {
                             told.push_back({last, event});
                         });
        segment.listening.push_back(job);
        jobs.push_back(std::move(made));
        return *job;
    }

    // Runs the event loop until `done` or two seconds.
    bool runUntil(const std::function<bool()>& done)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!done() && elapsed.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        return done();
    }

    std::vector<ExchangeEvent> toldFor(std::uint8_t server) const
    {
        std::vector<ExchangeEvent> events;
        for (const Told& t : told)
            if (t.server == server)
                events.push_back(t.event);
        return events;
    }

    StorageSettings renamed(const ExchangeJob& job, const char* name)
    {
        auto edited = std::get<StorageSettings>(*job.exchange().settings());
        edited.system.name = name;
        return edited;
    }

    // Short waits: a request wait of 300 ms, a write's of 1.2 s.
    const ExchangeTimes kTimes = ExchangeTimes::ScaledTo(300ms, 1200ms);
    Segment segment;
    std::vector<std::unique_ptr<ServerEntry>> servers;
    std::vector<std::unique_ptr<ExchangeJob>> jobs;
    std::vector<Told> told;
};

TEST_F(Jobs, EachJobKeepsItsOwnServersRepliesAndEndsOnce)
{
    // Three servers at once on one segment, every reply heard by every job.
    ExchangeJob& one = job(0);
    ExchangeJob& two = job(1);
    ExchangeJob& three = job(2);
    one.login("Administrator", "kestrel");
    two.details();
    three.login("Administrator", "wrong");
    ASSERT_TRUE(runUntil([&] { return told.size() == 3; }));
    EXPECT_EQ(toldFor(1), std::vector{ExchangeEvent::SettingsRead});
    EXPECT_EQ(toldFor(2), std::vector{ExchangeEvent::Details});
    EXPECT_EQ(toldFor(3), std::vector{ExchangeEvent::LoginRefused});
    EXPECT_FALSE(three.exchange().holdsSecrets());

    one.write(renamed(one, "NAS-UNO"), false, RESTART_NO);
    ASSERT_TRUE(runUntil([&] { return toldFor(1).size() == 2; }));
    EXPECT_EQ(toldFor(1).back(), ExchangeEvent::Written);
    EXPECT_EQ(segment.devices[0]->state().name, "NAS-UNO");
    EXPECT_EQ(segment.devices[1]->state().name, "NAS-TWO");
    EXPECT_FALSE(one.exchange().holdsSecrets());
    EXPECT_FALSE(one.running());
    // Nothing more is told: one outcome each.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(told.size(), 4u);
}

TEST_F(Jobs, AStoppedJobSendsNoMoreCopiesAndTellsNothing)
{
    segment.mute[1] = true;
    ExchangeJob& one = job(0);
    one.login("Administrator", "kestrel");
    ASSERT_TRUE(runUntil([&] { return segment.sentTo(1) >= 2; }));
    one.stop();
    const int sent = segment.sentTo(1);
    EXPECT_FALSE(one.exchange().holdsSecrets());
    // Past the whole wait: no copy, no "no reply".
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(segment.sentTo(1), sent);
    EXPECT_TRUE(told.empty());
}

TEST_F(Jobs, SilenceEndsInNoReplyAfterTheWait)
{
    segment.mute[2] = true;
    ExchangeJob& two = job(1);
    QElapsedTimer elapsed;
    elapsed.start();
    two.details();
    ASSERT_TRUE(runUntil([&] { return !told.empty(); }));
    EXPECT_EQ(toldFor(2), std::vector{ExchangeEvent::NoReply});
    EXPECT_GE(elapsed.elapsed(), 300);
    EXPECT_GT(segment.sentTo(2), 1);
}

// Lets the event loop run for `ms`.
void runFor(int ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!elapsed.hasExpired(ms))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// A discovery's copies follow its schedule within its window, which closes by itself once and
// says so; stopped, it sends and says nothing more. Nobody answered: the firm copies go out.
TEST(DiscoveryRun, CopiesWithinTheWindowThenOneEnd)
{
    Recorder sink;
    DiscoveryRun run(sink, DiscoveryRounds::WithinWait(600ms));
    int ended = 0;
    QObject::connect(&run, &DiscoveryRun::ended, [&] { ++ended; });
    run.start(600ms);
    EXPECT_TRUE(run.open());
    EXPECT_EQ(sink.sent.size(), 1u) << "the first copy at once";
    runFor(900);
    EXPECT_FALSE(run.open());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(sink.sent.size(), std::size_t(DiscoveryRounds::kFirmCopies));
    for (const Outgoing& copy : sink.sent)
        EXPECT_EQ(copy.bytes, DiscoveryRequest().bytes);

    sink.sent.clear();
    run.start(600ms);
    run.stop();
    runFor(900);
    EXPECT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(ended, 1) << "a stopped run does not say it ended";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
