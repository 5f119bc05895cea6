// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exchange engine against a simulated server on a scripted wire: which copies go out and
// when, what each reply means, and how a write whose reply is lost is settled. No socket, no
// window; the time is a number the test moves.
#include "core/clock_fields.h"
#include "core/exchange.h"
#include "core/settings_codec.h"
#include "protocol/received_datagram.h"
#include "protocol/value_codec.h"
#include "sim/sim_device.h"
#include "wire_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <ostream>

using namespace std::chrono_literals;

namespace {

// Replies carry the sender's MAC in their first bytes, which is why forged datagrams copy this
// into bytes 0 to 5.
const MacAddress kMac{0x00, 0x90, 0xA9, 0x00, 0x00, 0x01};
// Every received datagram is tagged with this interface, and the fixture's server entry carries
// the same index.
constexpr unsigned kInterface = 3;
const TimePoint kStart = TimePoint{} + 1000h;

// The name NAS-01 is what writes rename to NAS-02, so a name still NAS-01 at the end means no
// write reached the server.
DeviceState storageServer()
{
    DeviceState state;
    state.mac = kMac;
    state.address = 0x0A460101;
    state.name = "NAS-01";
    state.ip = 0x0A460101;
    state.netmask = 0xFFFF0000;
    state.gateway = 0x0A460001;
    return state;
}

// The segment between the engine and one simulated server. The script loses requests or
// replies of a type a number of times; replies wait in a queue until the test delivers them.
class Wire : public DatagramSink
{
public:
    // Holds the device by reference; the device must outlive the wire.
    explicit Wire(SimDevice& device) : m_device(device) {}

    // Returns false and records nothing while failing. Otherwise each request and its time are
    // recorded before any loss, so counts include lost requests. A lost request or reply still
    // returns true, so the engine cannot tell a loss from a slow answer.
    bool send(const Outgoing& outgoing) override
    {
        if (failing)
            return false;
        sent.push_back(outgoing);
        sentAt.push_back(now);
        if (take(loseRequests, outgoing.type))
            return true;
        const auto reply =
            m_device.handle(outgoing.bytes.data(), static_cast<int>(outgoing.bytes.size()));
        // No reply comes for a type the device ignores or a reply it marks lost. A reply lost by
        // the script still left the device's state changed.
        if (!reply || reply->lost() || take(loseReplies, outgoing.type))
            return true;
        for (int copy = 0; copy < reply->copies; ++copy)
            queue.push_back(reply->bytes);
        return true;
    }

    // Counts requests of this type handed to the wire, lost ones included.
    int count(std::uint16_t type) const
    {
        return static_cast<int>(std::count_if(sent.begin(), sent.end(),
                                              [type](const auto& o) { return o.type == type; }));
    }
    std::vector<std::uint16_t> types() const
    {
        std::vector<std::uint16_t> all;
        for (const Outgoing& o : sent)
            all.push_back(o.type);
        return all;
    }

    // Per type, how many next sends vanish before the device sees them; take() counts each entry
    // down to zero.
    std::map<std::uint16_t, int> loseRequests;
    // Per type, how many replies are dropped after the device has already acted on the request.
    std::map<std::uint16_t, int> loseReplies;
    bool failing = false;
    std::vector<Outgoing> sent;
    std::vector<TimePoint> sentAt;
    // Replies wait here until run() delivers them, so the engine sees a reply only between its own
    // calls, never inside send().
    std::deque<Bytes> queue;
    TimePoint now = kStart;

private:
    // Consumes one loss for the type. For example, with loseReplies[MSG_LOGIN] = 1, the first
    // login reply is dropped, the entry falls to 0, and the next is delivered.
    static bool take(std::map<std::uint16_t, int>& losses, std::uint16_t type)
    {
        auto it = losses.find(type);
        if (it == losses.end() || it->second == 0)
            return false;
        --it->second;
        return true;
    }

    SimDevice& m_device;
};

// Copies at most kMaxDatagram bytes, so a longer reply arrives cut short.
ReceivedDatagram received(const Bytes& bytes)
{
    ReceivedDatagram datagram;
    datagram.length = static_cast<std::int32_t>(std::min<std::size_t>(bytes.size(), kMaxDatagram));
    std::memcpy(datagram.data, bytes.data(), static_cast<std::size_t>(datagram.length));
    datagram.interfaceIndex = kInterface;
    return datagram;
}

// Keeps when each event was noted, for checks such as the 10 s and 120 s waits.
struct Seen
{
    ExchangeEvent event;
    TimePoint at;
};

class ExchangeTest : public ::testing::Test
{
protected:
    // LostClockTest passes a state whose clock is off. The server entry points at kMac on
    // kInterface and is marked selected.
    explicit ExchangeTest(DeviceState state = storageServer())
        : device(simClock, std::move(state)), wire(device)
    {
        std::copy(kMac.begin(), kMac.end(), server.mac);
        server.interfaceIndex = kInterface;
        server.selected = 1;
    }

    // None and Dropped are left out, so events holds only outcomes. Tests check Dropped straight
    // from onDatagram's return value.
    void note(ExchangeEvent event)
    {
        if (event != ExchangeEvent::None && event != ExchangeEvent::Dropped)
            events.push_back({event, wire.now});
    }

    // Delivers what the wire holds, then lets time pass wake by wake, for at most `limit`.
    void run(Duration limit = 200s)
    {
        // Each step delivers every queued reply first, then moves to the next wake. The loop
        // returns when nothing is scheduled or the wake lies beyond the limit.
        const TimePoint end = wire.now + limit;
        for (int step = 0; step < 10000; ++step) {
            while (!wire.queue.empty()) {
                const Bytes bytes = wire.queue.front();
                wire.queue.pop_front();
                note(exchange.onDatagram(received(bytes), wire.now));
            }
            const auto wake = exchange.nextWake();
            if (!wake || *wake > end)
                return;
            // The simulated server's clock moves by the same whole milliseconds as the test's
            // time, keeping the two in step. std::max keeps time from going backwards when a wake
            // is already past.
            simClock.advance(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::max(*wake, wire.now) - wire.now)
                                 .count());
            wire.now = std::max(*wake, wire.now);
            note(exchange.onTime(wire.now));
        }
        // Reached only if ten thousand wakes all fell within the limit.
        FAIL() << "the exchange never came to rest";
    }

    std::vector<ExchangeEvent> eventsOnly() const
    {
        std::vector<ExchangeEvent> all;
        for (const Seen& seen : events)
            all.push_back(seen.event);
        return all;
    }

    // Login alone yields no event: the only event expected is SettingsRead from the read that
    // follows. The events are cleared so each test sees only what it starts.
    void loginAndRead()
    {
        note(exchange.login("Administrator", "kestrel", wire.now));
        run();
        ASSERT_EQ(eventsOnly(), std::vector{ExchangeEvent::SettingsRead});
        // The read-back of a write that goes unanswered logs in again.
        EXPECT_TRUE(exchange.holdsSecrets());
        events.clear();
    }

    // The host's wall clock, which the simulated server's clock is counted from.
    long long hostSeconds(TimePoint at) const
    {
        // Adds the elapsed Duration count to kHostStart as milliseconds, then truncates to
        // seconds. For example, 2500 ms after kStart gives (1,700,000,000,000 + 2,500) / 1000 =
        // 1,700,000,002.
        return (kHostStart + std::chrono::duration_cast<Duration>(at - kStart).count()) / 1000;
    }
    // Also seeds simClock, so the simulated server's clock and hostSeconds start from the same
    // moment.
    static constexpr long long kHostStart = 1'700'000'000'000;

    // Needs a completed read, since settings() is dereferenced, and std::get throws if the
    // settings are not StorageSettings.
    StorageSettings renamed(const char* name)
    {
        auto edited = std::get<StorageSettings>(*exchange.settings());
        edited.system.name = name;
        return edited;
    }

    // Members are built in declaration order: device needs simClock, wire needs device, and
    // exchange refers to server and wire, so this order must stay.
    ManualClock simClock{kHostStart};
    SimDevice device;
    Wire wire;
    ServerEntry server;
    Exchange exchange{server, wire, ExchangeTimes{}, 7};
    std::vector<Seen> events;
};

// Each request that changes nothing, its reply lost a number of times.
struct LostReplies
{
    const char* name;
    std::uint16_t type;
    // How many replies of the type are dropped. Seven or more leaves every copy unanswered.
    int lost;
};

std::ostream& operator<<(std::ostream& out, const LostReplies& c)
{
    return out << c.name;
}

class RepeatTest : public ExchangeTest, public ::testing::WithParamInterface<LostReplies>
{
};

TEST_P(RepeatTest, CopiesGoOutAtGrowingGapsUntilTheReplyOrTheWaitsEnd)
{
    const LostReplies c = GetParam();
    wire.loseReplies[c.type] = c.lost;
    // The login path goes on to read, so MSG_GET_CONFIG losses are reached through login too.
    if (c.type == MSG_GET_INFO)
        note(exchange.details(wire.now));
    else
        note(exchange.login("Administrator", "kestrel", wire.now));
    run();

    // Every copy carries the first one's bytes and number.
    std::vector<TimePoint> copiesAt;
    // Points into wire.sent, which no longer changes once run() has returned.
    const Outgoing* firstCopy = nullptr;
    for (std::size_t i = 0; i < wire.sent.size(); ++i)
        if (wire.sent[i].type == c.type) {
            if (!firstCopy)
                firstCopy = &wire.sent[i];
            EXPECT_EQ(wire.sent[i].bytes, firstCopy->bytes);
            EXPECT_EQ(wire.sent[i].copy, static_cast<int>(copiesAt.size()) + 1);
            copiesAt.push_back(wire.sentAt[i]);
        }
    const TimePoint first = copiesAt.front();
    // Gaps of 0.5, 1 and then 1.5 s, each within a fifth either way: seven copies by 7.5 s.
    const Duration nominal[] = {0ms, 500ms, 1500ms, 3000ms, 4500ms, 6000ms, 7500ms};
    // Lost replies plus the answered copy, capped at seven copies. For example, lost 4 gives 5
    // copies with the fifth answered, and lost 7 gives 7 copies and no answer.
    const int expectedCopies = std::min(c.lost + 1, 7);
    ASSERT_EQ(static_cast<int>(copiesAt.size()), expectedCopies);
    for (std::size_t i = 1; i < copiesAt.size(); ++i) {
        const auto at = std::chrono::duration_cast<Duration>(copiesAt[i] - first);
        // Allows a fifth either way. For example, copy 4 at a nominal 3000ms must leave between
        // 2400 and 3600ms after the first.
        EXPECT_GE(at, nominal[i] * 8 / 10) << "copy " << i + 1;
        EXPECT_LE(at, nominal[i] * 12 / 10) << "copy " << i + 1;
    }
    if (c.lost < 7) {
        const ExchangeEvent expected =
            c.type == MSG_GET_INFO ? ExchangeEvent::Details : ExchangeEvent::SettingsRead;
        EXPECT_EQ(eventsOnly(), std::vector{expected});
    } else {
        ASSERT_EQ(eventsOnly(), std::vector{ExchangeEvent::NoReply});
        // The silence message comes when the wait ends, not before.
        EXPECT_EQ(events.front().at - first, 10s);
    }
    // A reply that comes after all that opens nothing.
    EXPECT_FALSE(exchange.nextWake());
}

INSTANTIATE_TEST_SUITE_P(EachRequest, RepeatTest,
                         ::testing::Values(LostReplies{"DetailsNoLoss", MSG_GET_INFO, 0},
                                           LostReplies{"DetailsOneLost", MSG_GET_INFO, 1},
                                           LostReplies{"DetailsTwoLost", MSG_GET_INFO, 2},
                                           LostReplies{"DetailsFourLost", MSG_GET_INFO, 4},
                                           LostReplies{"DetailsSixLost", MSG_GET_INFO, 6},
                                           LostReplies{"DetailsAllLost", MSG_GET_INFO, 7},
                                           LostReplies{"LoginOneLost", MSG_LOGIN, 1},
                                           LostReplies{"LoginFourLost", MSG_LOGIN, 4},
                                           LostReplies{"LoginAllLost", MSG_LOGIN, 7},
                                           LostReplies{"ReadTwoLost", MSG_GET_CONFIG, 2},
                                           LostReplies{"ReadFourLost", MSG_GET_CONFIG, 4},
                                           LostReplies{"ReadAllLost", MSG_GET_CONFIG, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The numbers step by two, 2, 4 and 6, because each reply is numbered as its request plus one, as
// the forged replies below assume.
TEST_F(ExchangeTest, ACleanSegmentSeesTodaysRequestsAndNoCopy)
{
    loginAndRead();
    note(exchange.write(renamed("NAS-02"), false, RESTART_NO, wire.now));
    run();
    EXPECT_EQ(eventsOnly(), std::vector{ExchangeEvent::Written});
    EXPECT_EQ(wire.types(),
              (std::vector<std::uint16_t>{MSG_LOGIN, MSG_GET_CONFIG, MSG_SET_CONFIG}));
    const int numbers[] = {2, 4, 6};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(wire.sent[i].sequence, numbers[i]);
    EXPECT_EQ(device.state().name, "NAS-02");
}

// The duplicated reply queues two copies. The second comes back Dropped, and note() leaves Dropped
// out, so only one Details is seen.
TEST_F(ExchangeTest, DuplicatedAndLateRepliesAreActedOnOnce)
{
    device.knobs().duplicate = true;
    note(exchange.details(wire.now));
    // Two copies of the reply: the second is no answer any more.
    run();
    EXPECT_EQ(eventsOnly(), std::vector{ExchangeEvent::Details});
    events.clear();

    // The login's reply comes again after the read was asked: it is no answer to the read.
    note(exchange.login("Administrator", "kestrel", wire.now));
    // Taken before run(), since send() queued the login's reply during login().
    const Bytes loginReply = wire.queue.front();
    run();
    EXPECT_EQ(eventsOnly(), std::vector{ExchangeEvent::SettingsRead});
    EXPECT_EQ(exchange.onDatagram(received(loginReply), wire.now), ExchangeEvent::Dropped);
}

// The first login reply is lost, so the engine is still waiting when the forged datagrams arrive.
// Only the low byte of the number at offset 8 is set.
TEST_F(ExchangeTest, AForgedReplyWithTheAwaitedNumberButAnotherTypeChangesNothing)
{
    wire.loseReplies[MSG_LOGIN] = 1;
    note(exchange.login("Administrator", "kestrel", wire.now));
    // A details reply from the server's mac with exactly the number the login awaits.
    Bytes forged = datagram(MSG_GET_INFO, {text(TAG_NAME, "FORGED")});
    std::copy(kMac.begin(), kMac.end(), forged.begin());
    forged[8] = static_cast<std::uint8_t>(wire.sent.front().sequence + 1);
    EXPECT_EQ(exchange.onDatagram(received(forged), wire.now), ExchangeEvent::Dropped);
    // The dropped reply leaves the stored number where the login put it.
    EXPECT_EQ(server.sequence, wire.sent.front().sequence);
    // A login reply from another mac, also numbered right.
    Bytes other = datagram(MSG_LOGIN, {});
    // Changing the first byte makes the sender's MAC differ from kMac.
    other[0] = 0x02;
    other[8] = forged[8];
    EXPECT_EQ(exchange.onDatagram(received(other), wire.now), ExchangeEvent::Dropped);
    run();
    EXPECT_EQ(eventsOnly(), std::vector{ExchangeEvent::SettingsRead});
}

// Five lost login replies keep copies going through the first second. stop() must end them with no
// event and no further send.
TEST_F(ExchangeTest, ANewUserActionEndsEveryWaitAndEveryRepeat)
{
    wire.loseReplies[MSG_LOGIN] = 5;
    note(exchange.login("Administrator", "kestrel", wire.now));
    run(1s);
    const std::size_t sentBefore = wire.sent.size();
    EXPECT_GT(sentBefore, 1u);
    exchange.stop();
    EXPECT_FALSE(exchange.nextWake());
    run();
    EXPECT_EQ(wire.sent.size(), sentBefore);
    EXPECT_TRUE(events.empty());

    // A new request replaces the one awaited: the login's late reply, numbered as the server
    // numbers it, opens nothing.
    Bytes late = datagram(MSG_LOGIN, {});
    std::copy(kMac.begin(), kMac.end(), late.begin());
    // The late reply is numbered as the server numbers it, the last copy's number plus one,
    // written low byte at offset 8 and high byte at offset 9.
    const int answered = wire.sent.back().sequence + 1;
    late[8] = static_cast<std::uint8_t>(answered);
    late[9] = static_cast<std::uint8_t>(answered >> 8);
    wire.loseReplies.clear();
    note(exchange.details(wire.now));
    EXPECT_EQ(exchange.onDatagram(received(late), wire.now), ExchangeEvent::Dropped);
    run();
    EXPECT_EQ(eventsOnly(), std::vector{ExchangeEvent::Details});
}

// A send that fails at once returns InterfaceGone, and the stored number stays 1.
TEST_F(ExchangeTest, ANetworkThatIsGoneSpendsNoNumber)
{
    wire.failing = true;
    EXPECT_EQ(exchange.details(wire.now), ExchangeEvent::InterfaceGone);
    EXPECT_EQ(server.sequence, 1);
    EXPECT_FALSE(exchange.nextWake());
}

// Replies that end a session at once.
struct Refusal
{
    const char* name;
    // Sets one behaviour of the simulated server before login.
    void (*knob)(DeviceKnobs&);
    ExchangeEvent expected;
    // The exact request types expected on the wire, in order.
    std::vector<std::uint16_t> types;
};

std::ostream& operator<<(std::ostream& out, const Refusal& c)
{
    return out << c.name;
}

class RefusalTest : public ExchangeTest, public ::testing::WithParamInterface<Refusal>
{
};

// The write runs only after a complete read, and the events are cleared so only the final event is
// compared. In SettingsCutShort the types show a logout and no write, and in every case the
// credentials end wiped.
TEST_P(RefusalTest, EndsTheSessionWithItsEvent)
{
    const Refusal& c = GetParam();
    c.knob(device.knobs());
    note(exchange.login("Administrator", "kestrel", wire.now));
    run();
    if (exchange.settings()) {
        events.clear();
        note(exchange.write(renamed("NAS-02"), false, RESTART_NO, wire.now));
        run();
    }
    EXPECT_EQ(eventsOnly(), std::vector{c.expected});
    EXPECT_EQ(wire.types(), c.types);
    EXPECT_FALSE(exchange.holdsSecrets());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, RefusalTest,
    ::testing::Values(Refusal{"LoginRefused",
                              [](DeviceKnobs& k) { k.refuseLogin = true; },
                              ExchangeEvent::LoginRefused,
                              {MSG_LOGIN}},
                      Refusal{"SettingsCutShort",
                              [](DeviceKnobs& k) { k.malformed = Malformation::CutEntry; },
                              ExchangeEvent::SettingsIncomplete,
                              {MSG_LOGIN, MSG_GET_CONFIG, MSG_LOGOUT}},
                      Refusal{"InUse",
                              [](DeviceKnobs& k) { k.setStatus = STATUS_SETUP_IN_USE; },
                              ExchangeEvent::InUse,
                              {MSG_LOGIN, MSG_GET_CONFIG, MSG_SET_CONFIG}},
                      Refusal{"WriteFailed",
                              [](DeviceKnobs& k) { k.setStatus = STATUS_WRITE_FAILED; },
                              ExchangeEvent::WriteFailed,
                              {MSG_LOGIN, MSG_GET_CONFIG, MSG_SET_CONFIG}},
                      Refusal{"OtherStatusIsSuccess",
                              [](DeviceKnobs& k) { k.setStatus = 3; },
                              ExchangeEvent::Written,
                              {MSG_LOGIN, MSG_GET_CONFIG, MSG_SET_CONFIG}}),
    [](const auto& info) { return std::string(info.param.name); });

// A write whose reply does not come.
struct LostWrite
{
    const char* name;
    int requestsLost; // the server never heard these writes
    int repliesLost;  // it did, but the reply went missing
    ExchangeEvent expected;
    // The number of write datagrams expected, lost ones included.
    int writes;
    // NAS-01 means no write reached the server.
    const char* nameAfter;
};

std::ostream& operator<<(std::ostream& out, const LostWrite& c)
{
    return out << c.name;
}

class LostWriteTest : public ExchangeTest, public ::testing::WithParamInterface<LostWrite>
{
};

// Traced cases: three lost requests then a fourth write give Written after 4 writes. Four lost
// give NotTaken after 4 writes with the name unchanged. A lost reply alone gives WrittenByReadBack
// after a single write.
TEST_P(LostWriteTest, IsSettledByReadingBackNeverByBlindCopies)
{
    const LostWrite& c = GetParam();
    loginAndRead();
    wire.loseRequests[MSG_SET_CONFIG] = c.requestsLost;
    wire.loseReplies[MSG_SET_CONFIG] = c.repliesLost;
    const TimePoint writtenAt = wire.now;
    note(exchange.write(renamed("NAS-02"), false, RESTART_NO, wire.now));
    run();
    EXPECT_EQ(eventsOnly(), std::vector{c.expected});
    EXPECT_EQ(wire.count(MSG_SET_CONFIG), c.writes);
    EXPECT_EQ(device.state().name, c.nameAfter);
    // Nothing reported written before the read-back's wait.
    if (c.requestsLost + c.repliesLost > 0) {
        EXPECT_GE(events.front().at - writtenAt, 10s);
    }
    // Every write carries a number of its own, which no other request shares.
    std::map<int, int> writesNumbered;
    for (const Outgoing& o : wire.sent)
        if (o.type == MSG_SET_CONFIG)
            ++writesNumbered[o.sequence];
    for (const Outgoing& o : wire.sent) {
        if (o.type != MSG_SET_CONFIG) {
            EXPECT_EQ(writesNumbered.count(o.sequence), 0u) << "number " << o.sequence;
        }
    }
    EXPECT_EQ(static_cast<int>(writesNumbered.size()), c.writes);
    EXPECT_FALSE(exchange.holdsSecrets());
}

INSTANTIATE_TEST_SUITE_P(
    Writes, LostWriteTest,
    ::testing::Values(
        LostWrite{"ReplyLostButSettingsInPlace", 0, 1, ExchangeEvent::WrittenByReadBack, 1,
                  "NAS-02"},
        LostWrite{"RequestLostOnceThenWrittenAgain", 1, 0, ExchangeEvent::Written, 2, "NAS-02"},
        LostWrite{"RequestLostThenReplyLost", 1, 1, ExchangeEvent::WrittenByReadBack, 2, "NAS-02"},
        LostWrite{"RequestLostThreeTimesThenWritten", 3, 0, ExchangeEvent::Written, 4, "NAS-02"},
        LostWrite{"RequestLostFourTimesIsNotTaken", 4, 0, ExchangeEvent::NotTaken, 4, "NAS-01"}),
    [](const auto& info) { return std::string(info.param.name); });

// The read-back and the new login are ignored too, so nothing settles the write until the write
// wait ends, exactly 120 s after the write went out.
TEST_F(ExchangeTest, ASilentServerEndsTheWriteAfterTwoMinutes)
{
    loginAndRead();
    device.knobs().ignoredTypes = {MSG_SET_CONFIG, MSG_LOGIN, MSG_GET_CONFIG};
    note(exchange.write(renamed("NAS-02"), false, RESTART_NO, wire.now));
    const TimePoint writtenAt = wire.now;
    run();
    ASSERT_EQ(eventsOnly(), std::vector{ExchangeEvent::NoReply});
    EXPECT_EQ(events.front().at - writtenAt, 120s);
    EXPECT_EQ(wire.count(MSG_SET_CONFIG), 1);
}

// A restarting write is sent once even though its reply is lost. The outcome comes no earlier than
// the simulated restart time and after more than one discovery copy.
TEST_F(ExchangeTest, AWriteThatRestartsIsNeverSentAgain)
{
    loginAndRead();
    wire.loseReplies[MSG_SET_CONFIG] = 1;
    const TimePoint writtenAt = wire.now;
    note(exchange.write(renamed("NAS-02"), false, RESTART_YES, wire.now));
    run();
    ASSERT_EQ(eventsOnly(), std::vector{ExchangeEvent::WrittenByReadBack});
    EXPECT_EQ(wire.count(MSG_SET_CONFIG), 1);
    // Read back only once the restarted server answered discovery again.
    EXPECT_GE(events.front().at - writtenAt, Duration(device.knobs().restartMilliseconds));
    EXPECT_GT(wire.count(MSG_DISCOVER), 1);
    EXPECT_EQ(device.state().name, "NAS-02");
}

// Even a restarting write the server never heard goes out only once, and it ends NotTaken.
TEST_F(ExchangeTest, ARestartingWriteTheServerNeverHeardIsReportedNotTaken)
{
    loginAndRead();
    wire.loseRequests[MSG_SET_CONFIG] = 1;
    note(exchange.write(renamed("NAS-02"), false, RESTART_YES, wire.now));
    run();
    EXPECT_EQ(eventsOnly(), std::vector{ExchangeEvent::NotTaken});
    EXPECT_EQ(wire.count(MSG_SET_CONFIG), 1);
    EXPECT_EQ(device.state().name, "NAS-01");
}

// The second argument marks the write as carrying the clock. A lost reply is settled by reading
// back, with a single write.
TEST_F(ExchangeTest, AClockWrittenIsCheckedWhereItShouldBeNow)
{
    loginAndRead();
    wire.loseReplies[MSG_SET_CONFIG] = 1;
    auto edited = std::get<StorageSettings>(*exchange.settings());
    edited.system.year = "2031";
    note(exchange.write(edited, true, RESTART_NO, wire.now));
    run();
    EXPECT_EQ(eventsOnly(), std::vector{ExchangeEvent::WrittenByReadBack});
    EXPECT_EQ(wire.count(MSG_SET_CONFIG), 1);
}

// A clock-only write to a server whose clock is off, its request or reply lost: done only when
// the server's clock really changed, and every copy of the write carries its own moment.
struct LostClock
{
    const char* name;
    int offSeconds; // the server's clock behind the host's
    int requestsLost;
    int repliesLost;
    // The one event expected once the run comes to rest.
    ExchangeEvent expected;
    // The number of write datagrams expected, lost ones included.
    int writes;
};

std::ostream& operator<<(std::ostream& out, const LostClock& c)
{
    return out << c.name;
}

DeviceState withClockOff(int seconds)
{
    DeviceState state = storageServer();
    // Stored as negative milliseconds; for example, 61 seconds gives -61000.
    state.clockOffset = -1000LL * seconds;
    return state;
}

class LostClockTest : public ExchangeTest, public ::testing::WithParamInterface<LostClock>
{
protected:
    // GetParam is usable in a parameterized fixture's constructor, so each case builds its own
    // server clock.
    LostClockTest() : ExchangeTest(withClockOff(GetParam().offSeconds)) {}

    // The date and time a datagram carries, as seconds.
    static long long carried(const Outgoing& write)
    {
        const int length = static_cast<int>(write.bytes.size());
        // The date is read as fields of 2, 2 and 4 characters and the time as 2, 2 and 2. A
        // missing field fails the check and yields 0.
        const auto date = FindFixed(write.bytes.data(), length, TAG_DATE, kDateWidth);
        const auto time = FindFixed(write.bytes.data(), length, TAG_TIME, kTimeWidth);
        EXPECT_TRUE(date && time);
        if (!date || !time)
            return 0;
        SystemSettings clock{"",
                             date->substr(0, 2),
                             date->substr(2, 2),
                             date->substr(4, 4),
                             time->substr(0, 2),
                             time->substr(2, 2),
                             time->substr(4, 2)};
        return ClockSeconds(clock).value_or(0);
    }
};

TEST_P(LostClockTest, IsDoneOnlyWhenTheServersClockChanged)
{
    const LostClock& c = GetParam();
    loginAndRead();
    wire.loseRequests[MSG_SET_CONFIG] = c.requestsLost;
    wire.loseReplies[MSG_SET_CONFIG] = c.repliesLost;
    // The front end stamps the write with the host's clock.
    auto edited = std::get<StorageSettings>(*exchange.settings());
    // The write is stamped with the host's seconds at the moment it is asked.
    ASSERT_TRUE(SetClockSeconds(edited.system, hostSeconds(wire.now)));
    note(exchange.write(edited, true, RESTART_NO, wire.now));
    run();
    EXPECT_EQ(eventsOnly(), std::vector{c.expected});
    EXPECT_EQ(wire.count(MSG_SET_CONFIG), c.writes);

    // The server's clock lag in whole seconds. An untaken write leaves the case's offset, and a
    // taken one leaves at most 1 s.
    const long long serverOff = -device.state().clockOffset / 1000;
    if (c.expected == ExchangeEvent::NotTaken) {
        EXPECT_EQ(serverOff, c.offSeconds) << "never written";
    } else {
        EXPECT_LE(serverOff, 1) << "written";
    }

    // Each write datagram carries the host time of its own send. A later copy is stamped again
    // rather than resent byte for byte.
    for (std::size_t i = 0; i < wire.sent.size(); ++i) {
        if (wire.sent[i].type == MSG_SET_CONFIG) {
            EXPECT_EQ(carried(wire.sent[i]), hostSeconds(wire.sentAt[i])) << "datagram " << i;
        }
    }
}

// Offsets from 30 s to ten minutes with one lost request all end Written after two writes. Four
// lost requests end NotTaken with the clock untouched.
INSTANTIATE_TEST_SUITE_P(
    Clocks, LostClockTest,
    ::testing::Values(LostClock{"Off30sRequestLost", 30, 1, 0, ExchangeEvent::Written, 2},
                      LostClock{"Off61sRequestLost", 61, 1, 0, ExchangeEvent::Written, 2},
                      LostClock{"Off90sRequestLost", 90, 1, 0, ExchangeEvent::Written, 2},
                      LostClock{"Off119sRequestLost", 119, 1, 0, ExchangeEvent::Written, 2},
                      LostClock{"Off10MinRequestLost", 600, 1, 0, ExchangeEvent::Written, 2},
                      LostClock{"Off61sReplyLost", 61, 0, 1, ExchangeEvent::WrittenByReadBack, 1},
                      LostClock{"Off90sRequestThenReplyLost", 90, 1, 1,
                                ExchangeEvent::WrittenByReadBack, 2},
                      LostClock{"Off61sNeverHeard", 61, 4, 0, ExchangeEvent::NotTaken, 4},
                      LostClock{"Off119sNeverHeard", 119, 4, 0, ExchangeEvent::NotTaken, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Stop, logout and a NoReply each leave no credentials held, while a login just asked holds them
// until one of these.
TEST_F(ExchangeTest, EveryEndWipesTheCredentials)
{
    loginAndRead();
    exchange.stop();
    EXPECT_FALSE(exchange.holdsSecrets());

    note(exchange.login("Administrator", "kestrel", wire.now));
    run();
    note(exchange.logout(wire.now));
    EXPECT_FALSE(exchange.holdsSecrets()) << "logged out";

    // Silence ends a login with NoReply.
    device.knobs().ignoredTypes = {MSG_LOGIN};
    note(exchange.login("Administrator", "kestrel", wire.now));
    EXPECT_TRUE(exchange.holdsSecrets());
    run();
    EXPECT_EQ(eventsOnly().back(), ExchangeEvent::NoReply);
    EXPECT_FALSE(exchange.holdsSecrets());
}

// The 10 s request wait matches when RepeatTest's NoReply arrives, and the 120 s write wait
// matches the silent server's end. ScaledTo yields a first repeat of 125ms and a 30 s write wait.
TEST_F(ExchangeTest, TheWaitsOfTheProgramAreTenSecondsAndTwoMinutes)
{
    const ExchangeTimes times;
    EXPECT_EQ(times.requestWait, 10s);
    EXPECT_EQ(times.writeSilence, 10s);
    EXPECT_EQ(times.writeWait, 120s);
    const ExchangeTimes shorter = ExchangeTimes::ScaledTo(2500ms, 30s);
    EXPECT_EQ(shorter.repeats.front(), 125ms);
    EXPECT_EQ(shorter.writeWait, 30s);
}

} // namespace
