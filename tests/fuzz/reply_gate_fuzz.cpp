// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Replies come from anyone on the segment at any moment of a session. The input plays a session
// of requests, replies (some built to answer, some raw), selection changes and given-up waits;
// the reply gate must act exactly on the one answer to the request the wizard waits for.
#include "core/sequencing.h"
#include "core/server_entry.h"
#include "fuzz_input.h"
#include "protocol/message.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr int kEntries = 3;
constexpr int kNoEntry = -1;
// A session is short; longer inputs add nothing but time.
constexpr int kMaxSteps = 64;
constexpr std::uint16_t kRequestTypes[] = {MSG_DISCOVER,   MSG_GET_CONFIG, MSG_LOGIN,
                                           MSG_SET_CONFIG, MSG_GET_INFO,   MSG_LOGOUT};
constexpr int kRequestTypeCount = sizeof kRequestTypes / sizeof kRequestTypes[0];
// What the request builder holds where PrepareRequestHeader leaves the header alone.
constexpr std::uint8_t kBuilderFill = 0xEE;

class Input : public FuzzInput
{
public:
    using FuzzInput::FuzzInput;

    // Mostly a type the wizard sends, now and then any number at all.
    std::uint16_t type()
    {
        const std::uint8_t choice = byte();
        if (choice < 0xF0)
            return kRequestTypes[choice % kRequestTypeCount];
        return le16();
    }
};

// What the gate sees and holds, and beside it the session's own account of the wait.
struct Session
{
    ServerEntry entries[kEntries];
    int selectedIndex = kNoEntry;
    std::optional<AwaitedReply> awaited;

    bool waiting = false;
    int waitedEntry = kNoEntry;
    std::uint16_t waitedType = 0;
    int waitedWire = 0;
    // A request nothing waits for went to the waited entry since: its numbering moved on.
    bool numberingMoved = false;
    int acts = 0; // for the request waited for now

    ServerEntry* selected()
    {
        return selectedIndex == kNoEntry ? nullptr : &entries[selectedIndex];
    }
};

void setUp(Session& session, Input& input)
{
    for (int i = 0; i < kEntries; ++i) {
        ServerEntry& entry = session.entries[i];
        const std::uint8_t mac[kMacWidth] = {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x50};
        std::memcpy(entry.mac, mac, sizeof entry.mac);
        // Distinct unless the input makes two alike.
        entry.mac[5] = static_cast<std::uint8_t>(entry.mac[5] + i + input.byte());
        // A number may have grown past 9999 while no reply came.
        entry.sequence = 1 + input.le16();
    }
}

void send(Session& session, Input& input, bool wait)
{
    const std::uint16_t type = input.type();
    ServerEntry* selected = session.selected();
    const int before = selected ? selected->sequence : 0;

    MessageHeader header;
    std::memset(&header, kBuilderFill, sizeof header);
    PrepareRequestHeader(header, selected, type);
    require(header.type == type, "request carries its type");
    if (selected) {
        require(selected->sequence == before + 1, "each request takes the next number");
        require(header.sequence == selected->sequence % kSequenceModulus,
                "the wire number is the stored one wrapped");
        require(std::memcmp(header.mac, selected->mac, kMacWidth) == 0, "request names its server");
        require(header.marker[0] == kMarker0 && header.marker[1] == kMarker1,
                "request to a selected server is marked");
    } else {
        require(header.sequence == 0, "request to no server is numbered 0");
        for (const std::uint8_t b : header.mac)
            require(b == kBuilderFill, "request to no server keeps the builder's mac");
    }

    if (!wait) {
        if (session.waiting && session.waitedEntry == session.selectedIndex && selected)
            session.numberingMoved = true;
        return;
    }
    session.awaited = AwaitedReply{selected, type, header.sequence};
    session.waiting = true;
    session.waitedEntry = session.selectedIndex;
    session.waitedType = type;
    session.waitedWire = header.sequence;
    session.numberingMoved = false;
    session.acts = 0;
}

// A reply as the waited server would send it, then perhaps one thing wrong with it.
MessageHeader builtReply(Session& session, Input& input)
{
    MessageHeader header;
    std::memset(&header, 0, sizeof header);
    const int from = session.waiting ? session.waitedEntry : session.selectedIndex;
    if (from != kNoEntry)
        std::memcpy(header.mac, session.entries[from].mac, sizeof header.mac);
    int wire = 0;
    if (session.waiting)
        wire = session.waitedWire;
    else if (from != kNoEntry)
        wire = session.entries[from].sequence % kSequenceModulus;
    header.type = session.waiting ? session.waitedType : MSG_GET_INFO;
    header.sequence = static_cast<std::uint16_t>((wire + 1) % kSequenceModulus);
    header.status = input.byte();

    const std::uint8_t flaw = input.byte();
    switch (flaw % 8) {
    case 4:
        header.mac[input.byte() % kMacWidth] ^= static_cast<std::uint8_t>(1 + flaw / 8);
        break;
    case 5:
        header.type = input.type();
        break;
    case 6:
        header.sequence = static_cast<std::uint16_t>(header.sequence + input.le16());
        break;
    case 7:
        std::memcpy(header.mac, session.entries[input.byte() % kEntries].mac, sizeof header.mac);
        break;
    default:
        break;
    }
    return header;
}

MessageHeader rawReply(Input& input)
{
    MessageHeader header;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&header);
    for (int i = 0; i < kHeaderSize; ++i)
        bytes[i] = input.byte();
    return header;
}

bool sameWait(const std::optional<AwaitedReply>& a, const std::optional<AwaitedReply>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->server == b->server && a->type == b->type && a->sequence == b->sequence);
}

void deliver(Session& session, const MessageHeader& header)
{
    ServerEntry* selected = session.selected();
    int sequences[kEntries];
    for (int i = 0; i < kEntries; ++i)
        sequences[i] = session.entries[i].sequence;
    const std::optional<AwaitedReply> awaitedBefore = session.awaited;

    // An answer in every point: nothing may keep the wizard from acting on it.
    const bool answers = header.type != MSG_DISCOVER && selected && session.waiting &&
                         session.waitedEntry == session.selectedIndex && !session.numberingMoved &&
                         header.type == session.waitedType &&
                         std::memcmp(header.mac, selected->mac, kMacWidth) == 0 &&
                         header.sequence == (session.waitedWire + 1) % kSequenceModulus;

    const ReplyVerdict verdict = JudgeReply(header, selected, session.awaited);

    require((verdict == ReplyVerdict::Discovery) == (header.type == MSG_DISCOVER),
            "discovery exactly for type 1");
    require(verdict != ReplyVerdict::Act || answers, "acts only on the answer it waits for");
    require(verdict == ReplyVerdict::Act || !answers, "the answer it waits for is acted on");

    if (verdict != ReplyVerdict::Act) {
        for (int i = 0; i < kEntries; ++i)
            require(session.entries[i].sequence == sequences[i], "an unused reply moves no number");
        require(sameWait(session.awaited, awaitedBefore), "an unused reply keeps the wait");
        return;
    }

    require(awaitedBefore.has_value(), "acts only while waiting");
    require(++session.acts == 1, "at most one act per request");
    require(!session.awaited, "acting ends the wait");
    for (int i = 0; i < kEntries; ++i) {
        if (i != session.selectedIndex)
            require(session.entries[i].sequence == sequences[i], "acting moves only its server");
    }
    require(selected->sequence == header.sequence, "acting stores the reply's number");
    session.waiting = false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    Session session;
    setUp(session, input);

    for (int step = 0; step < kMaxSteps && !input.done(); ++step) {
        switch (input.byte() % 8) {
        case 0:
        case 1:
            send(session, input, true);
            break;
        case 2:
            send(session, input, false);
            break;
        case 3:
        case 4:
            deliver(session, builtReply(session, input));
            break;
        case 5:
            deliver(session, rawReply(input));
            break;
        case 6: {
            const int choice = input.byte() % (kEntries + 1);
            session.selectedIndex = choice == kEntries ? kNoEntry : choice;
            break;
        }
        case 7:
            // The wizard gave up waiting: the request timed out or the dialog closed.
            session.awaited.reset();
            session.waiting = false;
            break;
        }
    }
    return 0;
}
