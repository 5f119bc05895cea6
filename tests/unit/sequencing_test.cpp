// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Request numbering and reply acceptance for the selected server.
#include "core/sequencing.h"
#include "core/server_list.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>

namespace {

// The selected server's mac; kOtherMac differs only in its last three bytes.
const std::uint8_t kMac[6] = {0x00, 0x90, 0xA9, 0x01, 0x02, 0x03};
const std::uint8_t kOtherMac[6] = {0x00, 0x90, 0xA9, 0x09, 0x09, 0x09};

// A reply header with the given mac, type and sequence truncated to 16 bits; every other field
// stays zero.
MessageHeader reply(std::uint16_t type, int sequence, const std::uint8_t* mac = kMac)
{
    MessageHeader header{};
    std::memcpy(header.mac, mac, 6);
    header.type = type;
    header.sequence = static_cast<std::uint16_t>(sequence);
    return header;
}

// A selected entry with kMac whose stored number is sequence; the next request carries the stored
// number plus one.
ServerEntry entryWithSequence(int sequence)
{
    ServerEntry entry;
    std::memcpy(entry.mac, kMac, 6);
    entry.selected = 1;
    entry.sequence = sequence;
    return entry;
}

// Returns the number the request carries; PrepareRequestHeader also stores that number in the
// entry.
int send(ServerEntry* selected, std::uint16_t type = MSG_LOGIN)
{
    MessageHeader header{};
    PrepareRequestHeader(header, selected, type);
    return header.sequence;
}

TEST(Sequencing, WorkedConfigurationExchange)
{
    // From stored 1, each request carries the stored number plus one and stores it, and each
    // accepted reply carries one more and stores that, so the exchange runs 2, 3, 4 up to 9.
    ServerEntry e = entryWithSequence(1);
    struct Step
    {
        bool request;
        std::uint16_t type;
        int wire;
        int after;
    } steps[] = {
        {true, MSG_LOGIN, 2, 2},       {false, MSG_LOGIN, 3, 3},     {true, MSG_GET_CONFIG, 4, 4},
        {false, MSG_GET_CONFIG, 5, 5}, {true, MSG_SET_CONFIG, 6, 6}, {false, MSG_SET_CONFIG, 7, 7},
        {true, MSG_GET_INFO, 8, 8},    {false, MSG_GET_INFO, 9, 9},
    };
    for (const Step& s : steps) {
        if (s.request)
            EXPECT_EQ(send(&e, s.type), s.wire);
        else
            EXPECT_TRUE(AcceptReply(reply(s.type, s.wire), &e));
        EXPECT_EQ(e.sequence, s.after);
    }
}

TEST(Sequencing, FirstRequestCarriesMacMarkerAndTwo)
{
    ServerEntry e = entryWithSequence(1);
    MessageHeader header{};
    PrepareRequestHeader(header, &e, MSG_LOGIN);
    EXPECT_EQ(0, std::memcmp(header.mac, kMac, 6));
    // The two marker bytes are fixed values checked byte by byte.
    EXPECT_EQ(header.marker[0], 0x43);
    EXPECT_EQ(header.marker[1], 0x6C);
    EXPECT_EQ(header.sequence, 2);
    EXPECT_EQ(header.type, MSG_LOGIN);
    EXPECT_EQ(header.status, 0);
}

TEST(Sequencing, NoSelectionSendsZeroHeader)
{
    MessageHeader header{};
    PrepareRequestHeader(header, nullptr, MSG_DISCOVER);
    // Compares the first 16 bytes of the header with a pattern that is zero except for byte 10.
    const std::uint8_t discovery[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(&header, discovery, 16));
}

TEST(Sequencing, LostReplyThenRetry)
{
    ServerEntry e = entryWithSequence(1);
    // The retry carries 3, so the reply it awaits is 4.
    EXPECT_EQ(send(&e), 2); // its reply is lost
    EXPECT_EQ(send(&e), 3);
    // A reply numbered 3 equals the retry's own number and is refused, even though it answers the
    // first request.
    EXPECT_FALSE(AcceptReply(reply(MSG_LOGIN, 3), &e)) << "late reply to the first request";
    EXPECT_TRUE(AcceptReply(reply(MSG_LOGIN, 4), &e));
    EXPECT_EQ(e.sequence, 4);
}

TEST(Sequencing, Wraps)
{
    // Wire numbers run 0 to 9999: from stored 9998 the request is 9999 and its reply 0; from
    // stored 9999 the request is 0, the stored number 10000, and the reply 1.
    struct Case
    {
        int stored, request, reply, afterReply, nextRequest;
    } cases[] = {{9998, 9999, 0, 0, 1}, {9999, 0, 1, 1, 2}};
    for (const Case& c : cases) {
        ServerEntry e = entryWithSequence(c.stored);
        EXPECT_EQ(send(&e), c.request);
        // The entry keeps the unreduced sum; only the wire number is reduced.
        EXPECT_EQ(e.sequence, c.stored + 1) << "stored unreduced";
        EXPECT_TRUE(AcceptReply(reply(MSG_LOGIN, c.reply), &e));
        EXPECT_EQ(e.sequence, c.afterReply);
        EXPECT_EQ(send(&e), c.nextRequest);
    }
}

// The awaited reply across the wrap of the wire number: 9999 is answered by 0, 0 by 1.
TEST(Sequencing, JudgeWraps)
{
    // 19998 checks a stored number past one whole cycle: its request is 9999 and the reply awaited
    // is 0.
    for (const int stored : {9998, 9999, 19998}) {
        ServerEntry e = entryWithSequence(stored);
        const int request = send(&e);
        std::optional<AwaitedReply> awaited = AwaitedReply{&e, MSG_LOGIN, request};
        const int answer = (request + 1) % kSequenceModulus;
        // Only for request 9999 does request + 1 reach kSequenceModulus; that unreduced number is
        // dropped, and only the reduced 0 is acted on.
        if (request + 1 == kSequenceModulus) {
            EXPECT_EQ(JudgeReply(reply(MSG_LOGIN, request + 1), &e, awaited), ReplyVerdict::Drop)
                << "the number past the wrap is no wire number";
        }
        EXPECT_EQ(JudgeReply(reply(MSG_LOGIN, answer), &e, awaited), ReplyVerdict::Act)
            << "stored " << stored;
        EXPECT_EQ(e.sequence, answer);
    }
}

struct AcceptCase
{
    const char* name;
    bool selected;
    MessageHeader header;
    bool accepted;
    int sequenceAfter; // entry started at 2 (one request sent)
};

// Test names say which case, not its bytes.
void PrintTo(const AcceptCase& c, std::ostream* out)
{
    *out << c.name;
}

// From stored 2: reply 3 is accepted and stored; discovery from any mac is accepted and stores
// nothing; with nothing selected anything is accepted unchanged; another mac or the request's own
// number 2 is refused; the type is not compared, so a logout numbered 3 is accepted.
const AcceptCase kAcceptCases[] = {
    {"expectedReply", true, reply(MSG_LOGIN, 3), true, 3},
    {"discoveryWhileSelectedStoresNothing", true, reply(MSG_DISCOVER, 77, kOtherMac), true, 2},
    {"anythingWhileNoneSelected", false, reply(MSG_SET_CONFIG, 1234, kOtherMac), true, 2},
    {"otherServersMac", true, reply(MSG_LOGIN, 3, kOtherMac), false, 2},
    {"ownEchoNumber", true, reply(MSG_LOGIN, 2), false, 2},
    {"typeNotCompared", true, reply(MSG_LOGOUT, 3), true, 3},
};

class Accept : public ::testing::TestWithParam<AcceptCase>
{
};

TEST_P(Accept, AppliesTheRule)
{
    const AcceptCase& c = GetParam();
    ServerEntry e = entryWithSequence(2);
    // The entry exists even when unselected, so the check that it still holds 2 also covers the
    // null case.
    EXPECT_EQ(AcceptReply(c.header, c.selected ? &e : nullptr), c.accepted);
    EXPECT_EQ(e.sequence, c.sequenceAfter);
}

INSTANTIATE_TEST_SUITE_P(Sequencing, Accept, ::testing::ValuesIn(kAcceptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sequencing, DuplicateOfAcceptedReplyIsDropped)
{
    ServerEntry e = entryWithSequence(2);
    EXPECT_TRUE(AcceptReply(reply(MSG_GET_CONFIG, 3), &e));
    // Once 3 is stored, the next acceptable number is 4, so a second copy of 3 is refused and the
    // number stays 3.
    EXPECT_FALSE(AcceptReply(reply(MSG_GET_CONFIG, 3), &e));
    EXPECT_EQ(e.sequence, 3);
}

// ---- Server list -------------------------------------------------------------------------

std::uint8_t replyBytes[kMaxDatagram] = {0x00, 0x90, 0xA9, 0xAA, 0xBB, 0xCC};

// Only the reply to the awaited request is acted on; anything else changes nothing.
struct Judged
{
    const char* name;
    bool selected;
    bool awaiting; // a login numbered 2 is awaited from the selected entry
    MessageHeader reply;
    ReplyVerdict verdict;
};

// With a login numbered 2 awaited from the selected entry, only a login reply numbered 3 from kMac
// is acted on; another type, number or mac, nothing awaited or nothing selected all drop it, while
// a discovery reply is routed to Discovery.
const Judged kJudged[] = {
    {"discoveryAlwaysGoesToDiscovery", true, true, reply(MSG_DISCOVER, 0), ReplyVerdict::Discovery},
    {"theAwaitedReplyIsActedOn", true, true, reply(MSG_LOGIN, 3), ReplyVerdict::Act},
    {"anotherTypeWithTheRightNumber", true, true, reply(MSG_GET_INFO, 3), ReplyVerdict::Drop},
    {"aLogoutReplyWhileALoginIsAwaited", true, true, reply(MSG_LOGOUT, 3), ReplyVerdict::Drop},
    {"theRequestsOwnNumber", true, true, reply(MSG_LOGIN, 2), ReplyVerdict::Drop},
    {"oneNumberAhead", true, true, reply(MSG_LOGIN, 4), ReplyVerdict::Drop},
    {"anotherServersMac", true, true, reply(MSG_LOGIN, 3, kOtherMac), ReplyVerdict::Drop},
    {"nothingAwaited", true, false, reply(MSG_LOGIN, 3), ReplyVerdict::Drop},
    {"nothingSelected", false, true, reply(MSG_LOGIN, 3), ReplyVerdict::Drop},
};

class Judge : public ::testing::TestWithParam<Judged>
{
};

TEST_P(Judge, ActsOnlyOnTheAwaitedReply)
{
    const Judged& c = GetParam();
    ServerEntry e = entryWithSequence(2);
    std::optional<AwaitedReply> awaited;
    // The awaited reply names the entry, the type it must carry, and the request number 2 it
    // answers.
    if (c.awaiting)
        awaited = AwaitedReply{&e, MSG_LOGIN, 2};
    const ReplyVerdict verdict = JudgeReply(c.reply, c.selected ? &e : nullptr, awaited);
    EXPECT_EQ(verdict, c.verdict);
    // Acting stores 3 and ends the wait, so a copy of the same reply then finds nothing awaited
    // and is dropped.
    if (verdict == ReplyVerdict::Act) {
        EXPECT_EQ(e.sequence, 3);
        EXPECT_FALSE(awaited) << "a reply is acted on once";
        EXPECT_EQ(JudgeReply(c.reply, &e, awaited), ReplyVerdict::Drop) << "its copy is dropped";
    } else {
        // Any other verdict leaves both the stored number and the wait as they were.
        EXPECT_EQ(e.sequence, 2) << "the numbering does not move";
        EXPECT_EQ(awaited.has_value(), c.awaiting) << "the wait goes on";
    }
}

INSTANTIATE_TEST_SUITE_P(Sequencing, Judge, ::testing::ValuesIn(kJudged),
                         [](const auto& info) { return std::string(info.param.name); });

// A server is its address and mac together: a batch of new servers may share one address.
TEST(ServerList, KeyedByAddressAndMac)
{
    // Sized as whole reply buffers; AddServer takes the mac from their first six bytes.
    const std::uint8_t macA[kMaxDatagram] = {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0x01};
    const std::uint8_t macB[kMaxDatagram] = {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0x02};
    struct Arrival
    {
        std::uint32_t address;
        const std::uint8_t* reply;
        bool listed;
    } arrivals[] = {
        {0xC0A8000A, macA, true},  // first server on the factory address
        {0xC0A8000A, macB, true},  // the second of the batch, same address
        {0xC0A8000A, macA, false}, // the first again (its reply on another interface)
        {0x00000000, macA, true},  // the first again, but without an address yet
        {0x00000000, macA, false}, {0xC0A8000B, macB, true},
    };
    ServerList list;
    int rows = 0;
    for (const Arrival& a : arrivals) {
        // AddServer returns null for an address and mac pair already listed; address 0 is a
        // different pair from 0xC0A8000A with the same mac.
        ServerEntry* entry = list.AddServer(a.address, a.reply);
        EXPECT_EQ(entry != nullptr, a.listed) << std::hex << a.address << ' ' << int(a.reply[5]);
        if (entry) {
            EXPECT_EQ(list.at(rows), entry) << "appended in arrival order";
            EXPECT_EQ(entry->mac[5], a.reply[5]);
            ++rows;
        }
    }
    EXPECT_EQ(list.size(), rows);
    // A repeated arrival must not reset the entry already listed, so its stored number survives.
    list.at(0)->sequence = 42;
    list.AddServer(0xC0A8000A, macA);
    EXPECT_EQ(list.at(0)->sequence, 42) << "a duplicate leaves the listed entry alone";
    // Clearing also forgets the listed pairs, so the same pair is listed again afterwards.
    list.ClearServers();
    EXPECT_NE(list.AddServer(0xC0A8000A, macA), nullptr) << "emptied means forgotten";
}

TEST(ServerList, NewEntryValues)
{
    ServerList list;
    const ServerEntry* e = list.AddServer(0xC0A80114, replyBytes);
    ASSERT_NE(e, nullptr);
    // A new entry starts at 1, unselected, so its first request carries 2.
    EXPECT_EQ(e->sequence, 1);
    EXPECT_EQ(e->selected, 0);
    EXPECT_EQ(e->address, 0xC0A80114u);
    EXPECT_EQ(0, std::memcmp(e->mac, replyBytes, 6));
}

TEST(ServerList, Selection)
{
    ServerList list;
    for (std::uint32_t a = 1; a <= 3; ++a)
        list.AddServer(a, replyBytes);
    EXPECT_EQ(list.FindSelectedServer(), nullptr);

    // At most one entry is selected; selecting one marks it with 1.
    list.SelectServer(list.at(1));
    EXPECT_EQ(list.FindSelectedServer(), list.at(1));
    EXPECT_EQ(list.at(1)->selected, 1);

    list.at(1)->sequence = 9; // a re-click must not touch the entry
    list.SelectServer(list.at(1));
    EXPECT_EQ(list.FindSelectedServer(), list.at(1));
    EXPECT_EQ(list.at(1)->sequence, 9);

    // Selecting another entry clears the mark on the previous one.
    list.SelectServer(list.at(2));
    EXPECT_EQ(list.FindSelectedServer(), list.at(2));
    EXPECT_EQ(list.at(1)->selected, 0);

    // Null selects nothing and clears the current mark.
    list.SelectServer(nullptr);
    EXPECT_EQ(list.FindSelectedServer(), nullptr);
    EXPECT_EQ(list.at(2)->selected, 0);

    list.SelectServer(list.at(0));
    // Clearing the list also drops the selection.
    list.ClearServers();
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.FindSelectedServer(), nullptr);
    EXPECT_NE(list.AddServer(1, replyBytes), nullptr) << "listed again after clearing";
}

} // namespace
