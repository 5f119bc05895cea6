// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversation with one server after discovery, once for every front end: which datagram
// goes out, when a copy is sent again, what a reply means, and when to give up. It does no I/O
// and has no clock of its own: the front end hands in a sink for datagrams, the time, and every
// datagram it receives, and turns the events it gets back into windows or lines.
#pragma once

#include "core/exchange_types.h"
#include "core/sequencing.h"
#include "core/server_entry.h"
#include "core/settings.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

struct ReceivedDatagram;
struct RequestBuilder;

// How long each wait lasts. The front ends' test settings shorten them; `ScaledTo` keeps the
// repeats in proportion.
struct ExchangeTimes
{
    // Login, read and details: copies go out until the reply or this wait's end.
    Duration requestWait = std::chrono::seconds(10);
    // The gap before each copy after the first: growing, then steady, so that seven copies
    // fit the wait with room for the last one's reply. At a fifth of the datagrams lost each
    // way a copy goes unanswered one time in three; seven all unanswered, once in 1,300.
    std::vector<Duration> repeats = {
        std::chrono::milliseconds(500),  std::chrono::milliseconds(1000),
        std::chrono::milliseconds(1500), std::chrono::milliseconds(1500),
        std::chrono::milliseconds(1500), std::chrono::milliseconds(1500)};
    // Each gap is drawn within this share either side, so that many hosts do not repeat in
    // step.
    double jitter = 0.2;
    // A write's silence after which its settings are read back.
    Duration writeSilence = std::chrono::seconds(10);
    // The whole write, read-backs and a restart included.
    Duration writeWait = std::chrono::seconds(120);
    // While a restarting server is silent, how often discovery asks for it.
    Duration rediscovery = std::chrono::seconds(3);

    // Every wait in proportion to a request wait of `requestWait` and a write of `writeWait`.
    static ExchangeTimes ScaledTo(Duration requestWait, Duration writeWait);
};

class Exchange
{
public:
    // `server` outlives the exchange; its numbering is the one the requests carry.
    Exchange(ServerEntry& server, DatagramSink& sink, ExchangeTimes times = {},
             std::uint32_t seed = std::random_device{}());
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    ServerEntry& server() const { return m_server; }

    // Each starts a new request and ends whatever was awaited before.
    ExchangeEvent details(TimePoint now);
    // The login, then on its success the read, which ends in SettingsRead. Texts are wire
    // bytes, already cut to what the login takes.
    ExchangeEvent login(const std::string& user, const std::string& password, TimePoint now);
    // After SettingsRead: writes `edited` (the same model as read). `withClock` sends the date
    // and time; `restart` is RESTART_YES or RESTART_NO.
    ExchangeEvent write(const AnySettings& edited, bool withClock, std::uint8_t restart,
                        TimePoint now);
    // Ends the administrator's session: one datagram, which servers do not answer.
    ExchangeEvent logout(TimePoint now);

    // Every received datagram; replies that answer nothing awaited are Dropped.
    ExchangeEvent onDatagram(const ReceivedDatagram& datagram, TimePoint now);
    // Call at nextWake(): sends a copy again, reads back, or gives up.
    ExchangeEvent onTime(TimePoint now);
    std::optional<TimePoint> nextWake() const;

    // The user started something else: every wait and every repeat ends.
    void stop();
    bool busy() const { return m_step != Step::Idle; }
    // A write has gone out and its outcome is still to come.
    bool writing() const
    {
        return m_step == Step::Write || m_step == Step::CheckLogin || m_step == Step::CheckRead ||
               m_step == Step::Rediscovery;
    }
    // Whether the user, the password or a datagram that carried a password is still kept:
    // never once an exchange has ended.
    bool holdsSecrets() const;

    // What the last SettingsRead carried, and the reply of the last Details.
    const std::optional<AnySettings>& settings() const { return m_read; }
    const std::vector<std::uint8_t>& detailsReply() const { return m_details; }

private:
    enum class Step {
        Idle,
        Details,     // get-info awaited
        Login,       // login awaited, then the read
        Read,        // configuration awaited
        Write,       // the write's reply awaited
        CheckLogin,  // the write was not answered: logging in to read it back
        CheckRead,   // ... and reading
        Rediscovery, // a restarting server is asked for by discovery until it answers
        LoggedOut,   // the logout's reply, should a server send one, keeps the numbering
    };

    // Sends a new request to the server with the next number; repeated while `repeat`.
    ExchangeEvent request(RequestBuilder& builder, std::uint16_t type, bool repeat, TimePoint now,
                          TimePoint deadline);
    bool transmit(const Outgoing& outgoing);
    ExchangeEvent interfaceGone();
    ExchangeEvent finish(ExchangeEvent event);
    void wipeSecrets();
    Duration nextGap();
    ExchangeEvent readSettings(Step step, TimePoint now, TimePoint deadline);
    static std::optional<AnySettings> readAny(const ReceivedDatagram& datagram);
    ExchangeEvent onSettingsReply(const ReceivedDatagram& datagram, TimePoint now);
    // The write's silence: read back, or look for a restarting server first.
    ExchangeEvent sendWrite(TimePoint now);
    ExchangeEvent startCheck(TimePoint now);
    ExchangeEvent askForServer(TimePoint now);
    ExchangeEvent onCheckedSettings(const AnySettings& found, TimePoint now);

    ServerEntry& m_server;
    DatagramSink& m_sink;
    ExchangeTimes m_times;
    std::minstd_rand m_random;

    Step m_step = Step::Idle;
    std::optional<AwaitedReply> m_awaited;
    // The request in flight, for its copies.
    Outgoing m_outgoing;
    std::size_t m_repeatsSent = 0;
    TimePoint m_requestSentAt{};
    std::optional<TimePoint> m_nextCopy;
    TimePoint m_deadline{};

    // For the login's copies and a read-back's login.
    std::string m_user;
    std::string m_password;

    std::optional<AnySettings> m_read;
    std::vector<std::uint8_t> m_details;

    // The write: what was asked, what its last copy carried, how often it went, and until
    // when it may take. A write sent again carries the clock of its own moment.
    std::optional<AnySettings> m_written;
    std::optional<AnySettings> m_lastWrite;
    bool m_withClock = false;
    std::uint8_t m_restart = 0;
    int m_writesSent = 0;
    TimePoint m_firstWriteAt{};
    TimePoint m_writeSentAt{};
    TimePoint m_writeDeadline{};
    // A write is sent again only after a read-back showed the old values, at most this often
    // in all, and never when it restarts. Two would leave one session in 25 undone at a fifth
    // lost each way; four, one in 600.
    static constexpr int kMostWrites = 4;
};
