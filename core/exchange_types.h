// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the exchange and the discovery hand to a front end: datagrams to send, and events.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

using Duration = std::chrono::milliseconds;
using TimePoint = std::chrono::steady_clock::time_point;

// One datagram to send.
struct Outgoing
{
    std::vector<std::uint8_t> bytes;
    // The server's own network; 0 for discovery, which goes out on every qualifying one.
    unsigned interfaceIndex = 0;
    std::uint16_t type = 0;
    int sequence = 0; // on the wire
    // 1 for the first copy; repeats count on up to `copies`.
    int copy = 1;
    int copies = 1;
};

// Where the datagrams go: the front end's transport.
class DatagramSink
{
public:
    virtual ~DatagramSink() = default;
    // False, with nothing sent, when the server's network is gone.
    virtual bool send(const Outgoing& outgoing) = 0;
};

// What a datagram or an elapsed wait meant for the user.
enum class ExchangeEvent {
    None,               // still waiting; or a reply with nothing to show (a logout's)
    Dropped,            // answers nothing awaited: changes nothing
    LoginRefused,       // the login's status was not 0
    SettingsRead,       // settings() holds them
    SettingsIncomplete, // a field was missing or short: logged out, nothing to edit
    Details,            // detailsReply() holds the reply
    Written,            // the write's reply said so
    WrittenByReadBack,  // no reply came, but the settings read back show the write
    NotTaken,           // no reply came, and the server still shows other values
    InUse,              // write status 1
    WriteFailed,        // write status 2
    NoReply,            // the wait ended in silence
    InterfaceGone,      // the server's network went away; nothing was sent
};

// How an exchange ended, classified once for every front end.
enum class ExchangeOutcome {
    Done,           // the server's reply said so
    DoneByReadBack, // no reply, but the settings read back show the write
    Refused,        // the server answered no: login, incomplete settings, in use, failed
    NoReply,        // silence, or the server's network went away
};

// The outcome of an event that ends the exchange; none while it goes on, or when it waits for
// the front end (SettingsRead, Details).
constexpr std::optional<ExchangeOutcome> OutcomeOf(ExchangeEvent event)
{
    switch (event) {
    case ExchangeEvent::Written:
        return ExchangeOutcome::Done;
    case ExchangeEvent::WrittenByReadBack:
        return ExchangeOutcome::DoneByReadBack;
    case ExchangeEvent::LoginRefused:
    case ExchangeEvent::SettingsIncomplete:
    case ExchangeEvent::NotTaken:
    case ExchangeEvent::InUse:
    case ExchangeEvent::WriteFailed:
        return ExchangeOutcome::Refused;
    case ExchangeEvent::NoReply:
    case ExchangeEvent::InterfaceGone:
        return ExchangeOutcome::NoReply;
    case ExchangeEvent::None:
    case ExchangeEvent::Dropped:
    case ExchangeEvent::SettingsRead:
    case ExchangeEvent::Details:
        break;
    }
    return std::nullopt;
}
