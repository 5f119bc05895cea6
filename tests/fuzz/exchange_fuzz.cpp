// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exchange engine meets users who change their minds, a segment that loses datagrams,
// forgers and servers that restart. The input plays a session of user actions, replies (built to
// pass every filter, or to fail one), losses and time; after every step the promises to the user
// and to the servers must hold.
#include "core/exchange.h"
#include "exchange_replies.h"
#include "fuzz_input.h"
#include "protocol/message.h"
#include "protocol/received_datagram.h"
#include "protocol/request_builder.h"

#include <cstring>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A session is short; longer inputs add nothing but time.
constexpr int kMaxSteps = 64;
// A write's two minutes, read-backs and rediscovery included, need under two hundred wakes; far
// more within one stretch of time is a timer gone wild.
constexpr int kMaxWakes = 1000;
constexpr int kMaxWakesAtOneMoment = 8;
// No wait lasts longer than a write's.
constexpr Duration kLongestWait = 120s;
// Raw datagrams stay shorter than any complete configuration reply: only the replies built here
// carry settings, and the fuzzer knows which.
constexpr int kMaxRawBody = 32;
// Earlier requests a late reply may answer.
constexpr std::size_t kHistory = 16;
constexpr unsigned kInterface = 2;
constexpr std::uint8_t kMac[kMacWidth] = {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x51};
const TimePoint kStart = TimePoint{} + 1000h;

constexpr Duration kAdvances[] = {0ms,    1ms, 100ms, 400ms,        500ms,  600ms, 1s,
                                  1500ms, 2s,  3s,    5s,           9999ms, 10s,   10001ms,
                                  30s,    60s, 119s,  kLongestWait, 121s,   200s};
constexpr std::uint16_t kStatuses[] = {
    STATUS_OK,           STATUS_OK,           STATUS_OK, STATUS_OK,
    STATUS_SETUP_IN_USE, STATUS_WRITE_FAILED, 3,         0xFFFF};
constexpr std::uint16_t kTypes[] = {MSG_DISCOVER, MSG_GET_CONFIG, MSG_LOGIN, MSG_SET_CONFIG,
                                    MSG_GET_INFO, MSG_LOGOUT,     7,         0xFFFF};

struct Credentials
{
    const char* user;
    const char* password;
};
// As the login takes them: at most 16 bytes, some empty.
constexpr Credentials kCredentials[] = {{"Administrator", "kestrel"},
                                        {"admin", ""},
                                        {"", ""},
                                        {"Administrator-16", "0123456789abcdef"}};

// One call to the transport, as the engine made it.
struct Sent
{
    std::uint16_t type = 0;
    int sequence = 0; // on the wire
    bool delivered = false;
};

// Keeps every attempt; refuses them all while the network is gone.
class Wire : public DatagramSink
{
public:
    bool send(const Outgoing& outgoing) override
    {
        attempts.push_back({outgoing.type, outgoing.sequence, !gone});
        return !gone;
    }

    std::vector<Sent> attempts;
    bool gone = false;
};

// What the fuzzer knows of a datagram it hands in.
struct Delivery
{
    MessageHeader header{};
    bool whole = false;   // at least a header
    bool answers = false; // from the server, of the awaited type and number
    // The settings a reader must find in it; nothing when it is not a complete configuration
    // reply.
    std::optional<AnySettings> found;
};

enum class Call { Action, Datagram, Time, Stop };

// What the server keeps: its settings, and since when its clock has run on from their texts.
struct Held
{
    AnySettings settings;
    TimePoint clockSince = kStart;
};

bool endsExchange(ExchangeEvent event)
{
    switch (event) {
    case ExchangeEvent::LoginRefused:
    case ExchangeEvent::SettingsIncomplete:
    case ExchangeEvent::Details:
    case ExchangeEvent::Written:
    case ExchangeEvent::WrittenByReadBack:
    case ExchangeEvent::NotTaken:
    case ExchangeEvent::InUse:
    case ExchangeEvent::WriteFailed:
    case ExchangeEvent::NoReply:
    case ExchangeEvent::InterfaceGone:
        return true;
    default:
        return false;
    }
}

// What a reply means to the user: such an event needs the reply it interprets.
bool meansReply(ExchangeEvent event)
{
    return event != ExchangeEvent::None && event != ExchangeEvent::Dropped &&
           event != ExchangeEvent::NoReply && event != ExchangeEvent::InterfaceGone;
}

class Session
{
public:
    explicit Session(FuzzInput& input)
        : m_input(input), m_exchange(m_server, m_wire, ExchangeTimes{}, input.byte())
    {
        std::memcpy(m_server.mac, kMac, sizeof m_server.mac);
        m_server.interfaceIndex = kInterface;
        m_server.selected = 1;
        // A number may have grown past 9999 while no reply came.
        m_server.sequence = 1 + input.le16();
        m_held.settings = BaseSettings(input.byte() & 1);
    }

    void play()
    {
        for (int step = 0; step < kMaxSteps && !m_input.done(); ++step) {
            switch (m_input.byte() % 16) {
            case 0:
                act([this] { return m_exchange.details(m_now); });
                break;
            case 1: {
                const Credentials& c = m_input.pick(kCredentials);
                act([&] { return m_exchange.login(c.user, c.password, m_now); });
                break;
            }
            case 2:
                write();
                break;
            case 3:
            case 4:
            case 5:
            case 6:
                deliverReply();
                break;
            case 7:
                deliverDiscoveryReply();
                break;
            case 8:
                deliverRaw();
                break;
            case 9:
                lose();
                break;
            case 10:
            case 11:
            case 12:
                advance(m_input.pick(kAdvances));
                break;
            case 13:
                stop();
                break;
            case 14:
                logout();
                break;
            default:
                m_wire.gone = !m_wire.gone;
                break;
            }
        }
        // Left alone, every exchange ends within the longest wait.
        advance(kLongestWait + 1ms);
        require(!m_exchange.nextWake(), "every wait ends within a write's two minutes");
    }

private:
    template <typename Start> void act(Start start)
    {
        m_quiet = false;
        m_writing = false;
        // A new request replaces the one awaited.
        m_requestOpen = false;
        settle(Call::Action, start(), nullptr, m_exchange.nextWake());
    }

    void write()
    {
        const std::uint8_t how = m_input.byte();
        const bool withClock = how & 1;
        const std::uint8_t restart = how & 2 ? RESTART_YES : RESTART_NO;
        // A write edits what was read; without a read there is nothing to write.
        std::optional<AnySettings> edited = m_exchange.settings();
        AnySettings scratch = BaseSettings(false);
        for (int edit = 0; edit < (how >> 2) % 4; ++edit)
            EditField(edited ? *edited : scratch, m_input);
        if (!edited)
            return;
        m_quiet = false;
        m_requestOpen = false;
        m_writing = true;
        m_written = *edited;
        m_withClock = withClock;
        m_writeCalledAt = m_now;
        m_restart = restart;
        m_writeCopies = 0;
        m_readBack = false;
        settle(Call::Action, m_exchange.write(*edited, withClock, restart, m_now), nullptr,
               m_exchange.nextWake());
    }

    void logout()
    {
        act([this] { return m_exchange.logout(m_now); });
        // Servers do not answer a logout: nothing more goes out.
        m_quiet = true;
        m_requestOpen = false;
        checkWiped();
    }

    void stop()
    {
        m_exchange.stop();
        settle(Call::Stop, ExchangeEvent::None, nullptr, std::nullopt);
        m_quiet = true;
        m_writing = false;
        m_requestOpen = false;
        checkWiped();
    }

    // The server kept the last write only if it heard it.
    void lose()
    {
        if (m_wire.attempts.empty() || !m_beforeLastWrite)
            return;
        const Sent& last = m_wire.attempts.back();
        if (last.delivered && last.type == MSG_SET_CONFIG) {
            m_held = *m_beforeLastWrite;
            m_beforeLastWrite.reset();
        }
    }

    // A reply as the server would send it to the request in flight or an earlier one, then
    // perhaps with one thing wrong.
    void deliverReply()
    {
        const std::uint8_t how = m_input.byte();
        Sent target{MSG_GET_INFO, m_server.sequence % kSequenceModulus, true};
        if (m_request)
            target = *m_request;
        const int numbering = (how >> 2) & 3;
        if (numbering == 2 && !m_requests.empty())
            target = m_requests[m_input.byte() % m_requests.size()];

        RequestBuilder reply;
        reply.Clear();
        MessageHeader& header = reply.header;
        std::memcpy(header.mac, m_server.mac, sizeof header.mac);
        if ((how & 3) == 3)
            header.mac[m_input.byte() % kMacWidth] ^= static_cast<std::uint8_t>(1 + how / 128);
        header.sequence = static_cast<std::uint16_t>((target.sequence + 1) % kSequenceModulus);
        if (numbering == 3)
            header.sequence = m_input.le16();
        header.type = ((how >> 4) & 7) < 4 ? target.type : m_input.pick(kTypes);
        header.status = m_input.pick(kStatuses);

        std::optional<AnySettings> found;
        if (header.type == MSG_GET_CONFIG)
            found = pushSettings(reply);
        ReceivedDatagram datagram;
        datagram.length = SerialiseRequest(reply, datagram.data, kMaxDatagram);
        deliver(datagram, found);
    }

    // The settings of a configuration reply, from the server's own, from the write, from the
    // first read, or from somewhere else; complete, or one entry short.
    std::optional<AnySettings> pushSettings(RequestBuilder& reply)
    {
        const std::uint8_t source = m_input.byte();
        const AnySettings holds = serverHolds();
        AnySettings carried = holds;
        bool cut = false;
        switch (source % 8) {
        case 2:
            carried = m_written.value_or(holds);
            break;
        case 3:
            carried = m_firstRead.value_or(holds);
            break;
        case 4:
            carried = m_written.value_or(holds);
            EditField(carried, m_input);
            break;
        case 5:
            carried = WithAddressesMoved(holds, m_input);
            break;
        case 6:
            carried = BaseSettings(std::holds_alternative<StorageSettings>(holds));
            break;
        case 7:
            cut = true;
            break;
        default:
            break;
        }
        PushConfiguration(reply, carried, static_cast<std::uint8_t>(source >> 3));
        if (cut) {
            DropEntry(reply, m_input);
            return std::nullopt;
        }
        return AsReported(carried);
    }

    AnySettings serverHolds() const
    {
        AnySettings holds = m_held.settings;
        SystemOf(holds) = RunClock(SystemOf(holds),
                                   std::chrono::duration_cast<Duration>(m_now - m_held.clockSince));
        return holds;
    }

    void deliverDiscoveryReply()
    {
        const std::uint8_t how = m_input.byte();
        RequestBuilder reply;
        reply.Clear();
        std::memcpy(reply.header.mac, m_server.mac, sizeof reply.header.mac);
        if (how & 1)
            reply.header.mac[(how >> 1) % kMacWidth] ^= 0x80;
        reply.header.type = MSG_DISCOVER;
        ReceivedDatagram datagram;
        datagram.length = SerialiseRequest(reply, datagram.data, kMaxDatagram);
        deliver(datagram, std::nullopt);
    }

    void deliverRaw()
    {
        ReceivedDatagram datagram;
        datagram.length = m_input.byte() % (kHeaderSize + kMaxRawBody + 1);
        for (int i = 0; i < datagram.length; ++i)
            datagram.data[i] = m_input.byte();
        deliver(datagram, std::nullopt);
    }

    void deliver(ReceivedDatagram& datagram, std::optional<AnySettings> found)
    {
        datagram.interfaceIndex = kInterface;
        datagram.source = 0x0A460101;
        Delivery delivery;
        delivery.found = std::move(found);
        delivery.whole = datagram.length >= kHeaderSize;
        if (delivery.whole)
            std::memcpy(&delivery.header, datagram.data, sizeof delivery.header);
        const MessageHeader& h = delivery.header;
        delivery.answers = delivery.whole && m_request && m_requestOpen && h.type != MSG_DISCOVER &&
                           h.type == m_request->type && std::memcmp(h.mac, kMac, kMacWidth) == 0 &&
                           h.sequence == (m_request->sequence + 1) % kSequenceModulus;
        const auto wakeBefore = m_exchange.nextWake();
        settle(Call::Datagram, m_exchange.onDatagram(datagram, m_now), &delivery, wakeBefore);
    }

    // Wake by wake up to `by` later, as the front end's timer calls; then once early.
    void advance(Duration by)
    {
        const TimePoint target = m_now + by;
        int atOneMoment = 0;
        for (int wakes = 0;; ++wakes) {
            const auto wake = m_exchange.nextWake();
            if (!wake || *wake > target)
                break;
            require(wakes < kMaxWakes, "the engine wakes no more often than its waits explain");
            const TimePoint at = std::max(*wake, m_now);
            atOneMoment = at == m_now && wakes > 0 ? atOneMoment + 1 : 0;
            require(atOneMoment < kMaxWakesAtOneMoment, "a wake lets time go on");
            m_now = at;
            const auto wakeBefore = m_exchange.nextWake();
            settle(Call::Time, m_exchange.onTime(m_now), nullptr, wakeBefore);
        }
        m_now = target;
        if (const auto wake = m_exchange.nextWake(); wake && *wake > m_now) {
            const std::size_t before = m_wire.attempts.size();
            const ExchangeEvent early = m_exchange.onTime(m_now);
            require(early == ExchangeEvent::None && m_wire.attempts.size() == before &&
                        m_exchange.nextWake() == wake,
                    "a call before the wake does nothing");
        }
    }

    // The promises of one call, with `event` its result and `wakeBefore` the wake it was
    // called with.
    void settle(Call call, ExchangeEvent event, const Delivery* delivery,
                std::optional<TimePoint> wakeBefore)
    {
        const std::size_t first = m_seen;
        m_seen = m_wire.attempts.size();
        const std::size_t attempts = m_seen - first;
        if (call != Call::Action && m_quiet) {
            require(attempts == 0,
                    "nothing goes out once the exchange ended, until the next action");
            require(event == ExchangeEvent::None || event == ExchangeEvent::Dropped,
                    "an action has one outcome");
        }

        if (delivery && delivery->answers && delivery->header.type == MSG_GET_CONFIG && m_writing)
            m_readBack = true;
        std::size_t delivered = 0;
        bool onlyLogout = true;
        for (std::size_t i = first; i < m_seen; ++i) {
            const Sent& sent = m_wire.attempts[i];
            if (!sent.delivered)
                continue;
            ++delivered;
            onlyLogout = onlyLogout && sent.type == MSG_LOGOUT;
            noteSent(sent);
        }
        if (event == ExchangeEvent::InterfaceGone)
            require(attempts > 0 && !m_wire.attempts.back().delivered,
                    "the network is gone only when it refused a datagram");

        switch (call) {
        case Call::Action:
            require(event == ExchangeEvent::None || event == ExchangeEvent::InterfaceGone,
                    "starting a request means nothing yet");
            break;
        case Call::Time:
            require(!meansReply(event), "the clock alone only repeats, reads back or gives up");
            if (const auto wake = m_exchange.nextWake())
                require(*wake >= m_now, "the next wake is never in the past");
            break;
        case Call::Stop:
            require(attempts == 0 && !m_exchange.nextWake(), "a stop ends every wait");
            break;
        case Call::Datagram:
            checkReply(event, *delivery, attempts, wakeBefore);
            break;
        }

        if (endsExchange(event)) {
            require(delivered <= 1 && onlyLogout, "an end sends at most its logout");
            m_quiet = true;
            m_writing = false;
            m_requestOpen = false;
            checkWiped();
        } else if (event == ExchangeEvent::SettingsRead) {
            m_quiet = true;
            m_requestOpen = false;
        }
    }

    void noteSent(const Sent& sent)
    {
        if (sent.type == MSG_SET_CONFIG) {
            require(m_writing && m_written, "settings go out only for a write");
            ++m_writeCopies;
            require(m_restart != RESTART_YES || m_writeCopies == 1,
                    "a write that restarts goes out once");
            require(m_writeCopies == 1 || m_readBack,
                    "a write goes out again only after a read-back showed the old values");
            m_readBack = false;
            m_beforeLastWrite = m_held;
            Held heard{AsStored(*m_written), m_writeCalledAt};
            // A write without the clock leaves the server's running.
            if (!m_withClock) {
                const SystemSettings& kept = SystemOf(m_held.settings);
                SystemSettings& clock = SystemOf(heard.settings);
                clock = {clock.name, kept.month,  kept.day,   kept.year,
                         kept.hour,  kept.minute, kept.second};
                heard.clockSince = m_held.clockSince;
            }
            m_held = heard;
        }
        if (sent.type != MSG_DISCOVER) {
            m_request = sent;
            m_requestOpen = true;
            if (m_requests.size() == kHistory)
                m_requests.erase(m_requests.begin());
            m_requests.push_back(sent);
        }
    }

    // Each event a reply can mean comes only right after that reply.
    void checkReply(ExchangeEvent event, const Delivery& delivery, std::size_t attempts,
                    std::optional<TimePoint> wakeBefore)
    {
        const MessageHeader& h = delivery.header;
        const bool answers = delivery.answers;
        const std::uint16_t type = h.type;
        const std::uint16_t status = h.status;
        if (meansReply(event))
            require(answers, "only the awaited reply has a meaning");
        switch (event) {
        case ExchangeEvent::Dropped:
            require(attempts == 0 && m_exchange.nextWake() == wakeBefore,
                    "a dropped reply changes nothing");
            break;
        case ExchangeEvent::NoReply:
            // A restarted server that answers discovery after the write's time.
            require(delivery.whole && type == MSG_DISCOVER, "silence is no reply's meaning");
            break;
        case ExchangeEvent::Written:
            // Any status but in use and failed is success, as servers have always been read.
            require(type == MSG_SET_CONFIG && m_writing && status != STATUS_SETUP_IN_USE &&
                        status != STATUS_WRITE_FAILED,
                    "Written only on the write's own reply that took it");
            break;
        case ExchangeEvent::InUse:
            require(type == MSG_SET_CONFIG && m_writing && status == STATUS_SETUP_IN_USE,
                    "InUse only on the write's own reply of status 1");
            break;
        case ExchangeEvent::WriteFailed:
            require(type == MSG_SET_CONFIG && m_writing && status == STATUS_WRITE_FAILED,
                    "WriteFailed only on the write's own reply of status 2");
            break;
        case ExchangeEvent::WrittenByReadBack:
            require(type == MSG_GET_CONFIG && m_writing && delivery.found &&
                        ShowsWrite(*m_written, *delivery.found),
                    "WrittenByReadBack only on a read-back that shows the write");
            break;
        case ExchangeEvent::NotTaken:
            require(type == MSG_GET_CONFIG && m_writing, "NotTaken only on a read-back");
            break;
        case ExchangeEvent::SettingsRead:
            require(type == MSG_GET_CONFIG && !m_writing && delivery.found &&
                        m_exchange.settings() == delivery.found,
                    "SettingsRead only on a complete read, with what it carried");
            m_firstRead = delivery.found;
            break;
        case ExchangeEvent::SettingsIncomplete:
            require(type == MSG_GET_CONFIG && !m_writing && !delivery.found,
                    "SettingsIncomplete only on a read that lacks a field");
            break;
        case ExchangeEvent::LoginRefused:
            require(type == MSG_LOGIN && !m_writing && status != STATUS_OK,
                    "LoginRefused only on the login's refusal");
            break;
        case ExchangeEvent::Details:
            require(type == MSG_GET_INFO, "Details only on the details' reply");
            break;
        default:
            break;
        }
    }

    // Credentials and the datagrams that carried them live no longer than the exchange.
    void checkWiped()
    {
        require(!m_exchange.holdsSecrets(), "an exchange that ended holds no credentials");
    }

    FuzzInput& m_input;
    Wire m_wire;
    ServerEntry m_server;
    Exchange m_exchange;
    TimePoint m_now = kStart;
    std::size_t m_seen = 0; // attempts already settled

    // The exchange ended, was stopped, or read: nothing goes out until the next action.
    bool m_quiet = true;
    // The latest request that went out, whether its reply may still come, and earlier ones.
    std::optional<Sent> m_request;
    bool m_requestOpen = false;
    std::vector<Sent> m_requests;

    // The write in flight.
    bool m_writing = false;
    std::optional<AnySettings> m_written;
    std::uint8_t m_restart = RESTART_NO;
    bool m_withClock = false;
    // A copy sent later carries the clock moved on by the time since, so a server that heard
    // any copy counts its clock from this moment.
    TimePoint m_writeCalledAt{};
    int m_writeCopies = 0;
    bool m_readBack = false; // a read-back was answered since the last copy went out

    // What the server holds, what it held before the last write it heard, and what the last
    // read showed.
    Held m_held;
    std::optional<Held> m_beforeLastWrite;
    std::optional<AnySettings> m_firstRead;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    Session session(input);
    session.play();
    return 0;
}
