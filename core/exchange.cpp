// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversation with one server: requests, their copies, replies and waits.
#include "core/exchange.h"

#include "core/clock_fields.h"
#include "core/discovery_rounds.h"
#include "core/settings_check.h"
#include "core/settings_codec.h"
#include "protocol/received_datagram.h"
#include "protocol/request_builder.h"
#include "protocol/value_codec.h"

#include <algorithm>
#include <cstring>
#include <string.h>

namespace {

// Replies are broadcast, so a forger on the segment sees our requests; our own bytes are the
// only thing we keep of the credentials, and only for as long as the conversation needs them.
void wipe(std::string& secret)
{
    // explicit_bzero zeroes the bytes in place. The compiler may not remove it as a dead store,
    // and after clear() those bytes would no longer be reachable from the string.
    if (!secret.empty())
        explicit_bzero(secret.data(), secret.size());
    secret.clear();
}

void wipe(std::optional<AnySettings>& settings)
{
    if (!settings)
        return;
    // Only gateway settings carry passwords, the PPPoE and PPTP ones, so only they are zeroed
    // field by field; storage settings are just dropped by the reset.
    if (auto* gateway = std::get_if<GatewaySettings>(&*settings)) {
        wipe(gateway->pppoePassword);
        wipe(gateway->pptpPassword);
    }
    settings.reset();
}

// The clock of a write sent `elapsed` after the first, which carried `system`'s.
void moveClock(SystemSettings& system, TimePoint::duration elapsed)
{
    const auto first = ClockSeconds(system);
    // Settings without a clock have nothing to move, and the write carries them unchanged.
    if (!first)
        return;
    // Rounded to whole seconds: a resend 12.6 s after the first write moves the clock 13 s
    // forward.
    const auto seconds = std::chrono::round<std::chrono::seconds>(elapsed).count();
    SetClockSeconds(system, *first + seconds);
}

Duration scaled(Duration value, double factor)
{
    // The product is cast back to whole milliseconds and truncated toward zero: 1500 ms scaled by
    // 0.833 is 1249.5, kept as 1249 ms.
    return Duration(static_cast<Duration::rep>(static_cast<double>(value.count()) * factor));
}

} // namespace

ExchangeTimes ExchangeTimes::ScaledTo(Duration requestWait, Duration writeWait)
{
    ExchangeTimes times;
    // The factor is measured against the default request wait. Asking for 2 s against 10 s gives
    // 0.2, so the gaps become 100, 200 and 300 ms and rediscovery becomes 600 ms.
    const double factor =
        static_cast<double>(requestWait.count()) / static_cast<double>(times.requestWait.count());
    for (Duration& gap : times.repeats)
        gap = scaled(gap, factor);
    times.requestWait = requestWait;
    // The write's silence never outlasts a request wait: with 2 s requests and a 120 s write it is
    // 2 s.
    times.writeSilence = std::min(requestWait, writeWait);
    times.rediscovery = scaled(times.rediscovery, factor);
    times.writeWait = writeWait;
    return times;
}

// A fixed seed gives the same jittered gaps on every run.
Exchange::Exchange(ServerEntry& server, DatagramSink& sink, ExchangeTimes times, std::uint32_t seed)
    : m_server(server), m_sink(sink), m_times(std::move(times)), m_random(seed)
{
}

Exchange::~Exchange()
{
    // Stopping on destruction zeroes the credentials and any datagram that carried a password.
    stop();
}

void Exchange::stop()
{
    // Nothing is sent to the server; only this side's step, wait, copies and secrets end.
    m_step = Step::Idle;
    m_awaited.reset();
    m_nextCopy.reset();
    wipeSecrets();
}

void Exchange::wipeSecrets()
{
    wipe(m_user);
    wipe(m_password);
    wipe(m_written);
    wipe(m_lastWrite);
    // A login's bytes carry the password, a write's any PPPoE or PPTP password.
    std::fill(m_outgoing.bytes.begin(), m_outgoing.bytes.end(), 0);
    m_outgoing.bytes.clear();
}

bool Exchange::holdsSecrets() const
{
    // The datagram is judged by its contents, since a zero-filled buffer holds nothing; after
    // wipeSecrets it is empty anyway.
    return !m_user.empty() || !m_password.empty() || m_written || m_lastWrite ||
           std::any_of(m_outgoing.bytes.begin(), m_outgoing.bytes.end(),
                       [](std::uint8_t byte) { return byte != 0; });
}

std::optional<TimePoint> Exchange::nextWake() const
{
    if (m_step == Step::Idle || m_step == Step::LoggedOut)
        return std::nullopt;
    // This is the earlier of the next copy and the wait's end; onTime tells the two apart.
    if (m_nextCopy)
        return std::min(*m_nextCopy, m_deadline);
    return m_deadline;
}

Duration Exchange::nextGap()
{
    // The gap is indexed by the repeats already sent, so the first repeat waits repeats[0]. at()
    // throws past the end; both callers check the count against the list's size first.
    const Duration gap = m_times.repeats.at(m_repeatsSent);
    // With a jitter of 0.2, a 1500 ms gap is drawn between 1200 and 1800 ms. The six default gaps
    // then total at most 9 s, inside the 10 s wait.
    std::uniform_real_distribution<double> spread(1.0 - m_times.jitter, 1.0 + m_times.jitter);
    return scaled(gap, spread(m_random));
}

bool Exchange::transmit(const Outgoing& outgoing)
{
    return m_sink.send(outgoing);
}

ExchangeEvent Exchange::request(RequestBuilder& builder, std::uint16_t type, bool repeat,
                                TimePoint now, TimePoint deadline)
{
    // PrepareRequestHeader advances the server's number in place, so the value before it is kept
    // in case the send fails.
    const std::int32_t numberBefore = m_server.sequence;
    PrepareRequestHeader(builder.header, &m_server, type);
    std::uint8_t datagram[kMaxDatagram];
    const int length = SerialiseRequest(builder, datagram, kMaxDatagram);
    // Zeroing first matters when the new datagram is shorter. assign reuses the buffer, so without
    // it the tail of an earlier login or write would stay in memory beyond the vector's end.
    std::fill(m_outgoing.bytes.begin(), m_outgoing.bytes.end(), 0);
    m_outgoing.bytes.assign(datagram, datagram + length);
    m_outgoing.interfaceIndex = m_server.interfaceIndex;
    m_outgoing.type = type;
    m_outgoing.sequence = builder.header.sequence;
    m_outgoing.copy = 1;
    // With the six default gaps, a repeated request goes out at most seven times.
    m_outgoing.copies = repeat ? 1 + static_cast<int>(m_times.repeats.size()) : 1;
    if (!transmit(m_outgoing)) {
        // Nothing left, so the number is not spent.
        m_server.sequence = numberBefore;
        return interfaceGone();
    }
    // Only a reply to this type and number ends the wait; replies to any earlier request are
    // dropped from now on.
    m_awaited = AwaitedReply{&m_server, type, m_outgoing.sequence};
    m_repeatsSent = 0;
    m_requestSentAt = now;
    m_deadline = deadline;
    m_nextCopy.reset();
    // A copy is planned only if it would leave before the deadline.
    if (repeat && !m_times.repeats.empty()) {
        const TimePoint next = now + nextGap();
        if (next < deadline)
            m_nextCopy = next;
    }
    return ExchangeEvent::None;
}

ExchangeEvent Exchange::interfaceGone()
{
    stop();
    return ExchangeEvent::InterfaceGone;
}

ExchangeEvent Exchange::finish(ExchangeEvent event)
{
    // Every ending event leaves the exchange idle with no secrets, so holdsSecrets turns false.
    m_step = Step::Idle;
    m_awaited.reset();
    m_nextCopy.reset();
    wipeSecrets();
    return event;
}

ExchangeEvent Exchange::details(TimePoint now)
{
    m_step = Step::Details;
    RequestBuilder builder;
    builder.Clear();
    return request(builder, MSG_GET_INFO, true, now, now + m_times.requestWait);
}

ExchangeEvent Exchange::login(const std::string& user, const std::string& password, TimePoint now)
{
    // The previous credentials are zeroed before they are replaced. The old read is dropped, so a
    // refused login leaves nothing to edit.
    wipe(m_user);
    wipe(m_password);
    m_user = user;
    m_password = password;
    m_read.reset();
    m_step = Step::Login;
    RequestBuilder builder;
    builder.Clear();
    PushFixedText(builder, TAG_ADMIN_PASSWORD, m_password);
    PushFixedText(builder, TAG_ADMIN_NAME, m_user);
    return request(builder, MSG_LOGIN, true, now, now + m_times.requestWait);
}

ExchangeEvent Exchange::logout(TimePoint now)
{
    RequestBuilder builder;
    builder.Clear();
    // The logout is sent once with its deadline at now, so no copies follow, and onTime ignores
    // the LoggedOut step.
    const ExchangeEvent event = request(builder, MSG_LOGOUT, false, now, now);
    // Only a logout that went out keeps a reply awaited; a stray reply to it still keeps the
    // numbering in step.
    if (event == ExchangeEvent::None)
        m_step = Step::LoggedOut;
    wipeSecrets();
    return event;
}

ExchangeEvent Exchange::write(const AnySettings& edited, bool withClock, std::uint8_t restart,
                              TimePoint now)
{
    wipe(m_written);
    // The edit is kept for the whole write so that a resend can be rebuilt from it.
    m_written = edited;
    m_withClock = withClock;
    m_restart = restart;
    m_writesSent = 0;
    m_firstWriteAt = now;
    // This one deadline cuts everything that follows: resends, read-backs and a restart's
    // rediscovery.
    m_writeDeadline = now + m_times.writeWait;
    return sendWrite(now);
}

ExchangeEvent Exchange::sendWrite(TimePoint now)
{
    // Each send starts from the edit, not from the last send, so the clock moves by the whole time
    // since the first write and never twice.
    wipe(m_lastWrite);
    m_lastWrite = m_written;
    if (m_withClock)
        std::visit([&](auto& model) { moveClock(model.system, now - m_firstWriteAt); },
                   *m_lastWrite);
    RequestBuilder builder;
    builder.Clear();
    if (const auto* storage = std::get_if<StorageSettings>(&*m_lastWrite))
        PushStorageSettings(builder, *storage, m_withClock, m_restart);
    else
        PushGatewaySettings(builder, std::get<GatewaySettings>(*m_lastWrite), m_withClock,
                            m_restart);
    // The count includes this send, which is what onCheckedSettings compares with kMostWrites.
    ++m_writesSent;
    m_writeSentAt = now;
    // The write's wait lasts one write silence, cut short by the write deadline; its end sends
    // onTime to a read-back or to rediscovery.
    m_step = Step::Write;
    // Never repeated blindly: a second copy could restart the server twice.
    return request(builder, MSG_SET_CONFIG, false, now,
                   std::min(now + m_times.writeSilence, m_writeDeadline));
}

ExchangeEvent Exchange::startCheck(TimePoint now)
{
    // A read-back starts only while the write's time lasts; past it the write ends as NoReply.
    if (now >= m_writeDeadline)
        return finish(ExchangeEvent::NoReply);
    m_step = Step::CheckLogin;
    RequestBuilder builder;
    builder.Clear();
    // The credentials kept since the login are used to log in again for the read-back.
    PushFixedText(builder, TAG_ADMIN_PASSWORD, m_password);
    PushFixedText(builder, TAG_ADMIN_NAME, m_user);
    const ExchangeEvent event = request(builder, MSG_LOGIN, true, now,
                                        std::min(now + m_times.requestWait, m_writeDeadline));
    if (event == ExchangeEvent::None)
        m_step = Step::CheckLogin;
    return event;
}

ExchangeEvent Exchange::onTime(TimePoint now)
{
    if (m_step == Step::Idle || m_step == Step::LoggedOut)
        return ExchangeEvent::None;
    // Before the deadline the only work is a due copy. The same bytes go again, so the reply
    // carries the same number.
    if (now < m_deadline) {
        if (!m_nextCopy || now < *m_nextCopy)
            return ExchangeEvent::None;
        // The copy count is raised before the send so the sink sees the right one; m_repeatsSent
        // then selects the next gap.
        ++m_outgoing.copy;
        ++m_repeatsSent;
        if (!transmit(m_outgoing))
            return interfaceGone();
        m_nextCopy.reset();
        // After the last gap no copy is planned; with six gaps, the seventh copy is the last.
        if (m_repeatsSent < m_times.repeats.size()) {
            const TimePoint next = now + nextGap();
            if (next < m_deadline)
                m_nextCopy = next;
        }
        return ExchangeEvent::None;
    }
    switch (m_step) {
    case Step::Write:
        // Silence after a write: look rather than write again. A restarting server is
        // asked for until it answers.
        if (m_restart == RESTART_YES) {
            m_step = Step::Rediscovery;
            return askForServer(now);
        }
        // Without a restart, the exchange logs in again and reads the settings back.
        return startCheck(now);
    case Step::CheckLogin:
    case Step::CheckRead:
        // A read-back that timed out starts over with a fresh login and a new number, until the
        // write deadline.
        return startCheck(now);
    case Step::Rediscovery:
        if (now >= m_writeDeadline)
            return finish(ExchangeEvent::NoReply);
        return askForServer(now);
    default:
        // Details, a login and a read end here once their wait passes in silence.
        return finish(ExchangeEvent::NoReply);
    }
}

ExchangeEvent Exchange::askForServer(TimePoint now)
{
    if (now >= m_writeDeadline)
        return finish(ExchangeEvent::NoReply);
    // Asked on its own network only.
    Outgoing discovery = DiscoveryRequest();
    discovery.interfaceIndex = m_server.interfaceIndex;
    if (!transmit(discovery))
        return interfaceGone();
    // No request is awaited while looking. A late reply to the write is dropped, and only a
    // discovery reply carrying the server's mac moves on.
    m_awaited.reset();
    m_nextCopy.reset();
    // With the defaults, discovery is asked again every 3 s until the write's 120 s are up.
    m_deadline = std::min(now + m_times.rediscovery, m_writeDeadline);
    return ExchangeEvent::None;
}

ExchangeEvent Exchange::onDatagram(const ReceivedDatagram& datagram, TimePoint now)
{
    // A datagram too short to hold a header is dropped before the header is copied out.
    if (datagram.length < kHeaderSize)
        return ExchangeEvent::Dropped;
    MessageHeader header;
    std::memcpy(&header, datagram.data, sizeof header);
    // Discovery replies bypass the numbering. They matter only while a restarted server is
    // awaited, and the mac alone identifies it.
    if (header.type == MSG_DISCOVER) {
        // The restarted server is back.
        if (m_step == Step::Rediscovery &&
            std::memcmp(header.mac, m_server.mac, sizeof header.mac) == 0)
            return startCheck(now);
        return ExchangeEvent::Dropped;
    }
    if (JudgeReply(header, &m_server, m_awaited) != ReplyVerdict::Act)
        return ExchangeEvent::Dropped;
    // An answered request sends no more copies.
    m_nextCopy.reset();
    switch (m_step) {
    case Step::Details:
        // The whole datagram is kept for the front end to lay out.
        m_details.assign(datagram.data, datagram.data + datagram.length);
        return finish(ExchangeEvent::Details);
    case Step::Login:
        if (header.status != STATUS_OK)
            return finish(ExchangeEvent::LoginRefused);
        // The read follows at once, under a new number and with its own request wait.
        return readSettings(Step::Read, now, now + m_times.requestWait);
    case Step::CheckLogin:
        // Refused while checking (the server may be busy): try again until the write's time
        // is up.
        if (header.status != STATUS_OK) {
            m_awaited.reset();
            // The retry waits one write silence, never past the write deadline; then onTime starts
            // a new login.
            m_deadline = std::min(now + m_times.writeSilence, m_writeDeadline);
            return ExchangeEvent::None;
        }
        return readSettings(Step::CheckRead, now,
                            std::min(now + m_times.requestWait, m_writeDeadline));
    case Step::Read:
        return onSettingsReply(datagram, now);
    case Step::CheckRead:
        if (const auto found = readAny(datagram))
            return onCheckedSettings(*found, now);
        // Unreadable: as if it had not come.
        m_deadline = std::min(now + m_times.writeSilence, m_writeDeadline);
        return ExchangeEvent::None;
    case Step::Write:
        if (header.status == STATUS_SETUP_IN_USE)
            return finish(ExchangeEvent::InUse);
        if (header.status == STATUS_WRITE_FAILED)
            return finish(ExchangeEvent::WriteFailed);
        // Any status other than those two counts as written.
        return finish(ExchangeEvent::Written);
    case Step::LoggedOut:
    default:
        // A reply to the logout only closes the step; JudgeReply has already stored its number.
        m_step = Step::Idle;
        return ExchangeEvent::None;
    }
}

ExchangeEvent Exchange::readSettings(Step step, TimePoint now, TimePoint deadline)
{
    m_step = step;
    RequestBuilder builder;
    builder.Clear();
    return request(builder, MSG_GET_CONFIG, true, now, deadline);
}

std::optional<AnySettings> Exchange::readAny(const ReceivedDatagram& datagram)
{
    // A reply judged to be a gateway's is never tried as storage settings; if the gateway parse
    // fails, the reply is simply unreadable.
    if (IsGatewayReply(datagram.data, datagram.length)) {
        if (auto gateway = ReadGatewaySettings(datagram.data, datagram.length))
            return AnySettings(std::move(*gateway));
        return std::nullopt;
    }
    if (auto storage = ReadStorageSettings(datagram.data, datagram.length))
        return AnySettings(std::move(*storage));
    return std::nullopt;
}

ExchangeEvent Exchange::onSettingsReply(const ReceivedDatagram& datagram, TimePoint now)
{
    // The read is kept for the later write's comparison; an unreadable reply leaves it empty.
    m_read = readAny(datagram);
    if (!m_read) {
        // A write sends every field and would blank what was not read: end the session.
        logout(now);
        return ExchangeEvent::SettingsIncomplete;
    }
    // The step is idle, but the credentials stay for a later write's read-back; only finish, stop
    // or logout zero them.
    m_step = Step::Idle;
    return ExchangeEvent::SettingsRead;
}

ExchangeEvent Exchange::onCheckedSettings(const AnySettings& found, TimePoint now)
{
    // Both times are measured from the write's last send: one to when the read-back's request
    // went, one to when its reply came. They go to CheckWrite.
    const ClockReading reading{
        std::chrono::duration_cast<Duration>(m_requestSentAt - m_writeSentAt),
        std::chrono::duration_cast<Duration>(now - m_writeSentAt)};
    // Compares what the last send carried with the settings read before the write and those found
    // now; m_read must hold that earlier read.
    const WriteCheck check = CheckWrite(*m_lastWrite, *m_read, found, m_withClock, reading);
    if (check == WriteCheck::InPlace) {
        logout(now);
        return ExchangeEvent::WrittenByReadBack;
    }
    // The server still shows the old values, so the write was lost on its way: it may go
    // again, unless it restarts the server, which must never happen twice.
    if (check == WriteCheck::Untouched && m_writesSent < kMostWrites && m_restart != RESTART_YES)
        return sendWrite(now);
    // Any other result ends the session without the write. So does an unchanged server once
    // m_writesSent reaches kMostWrites, which is 4.
    logout(now);
    return ExchangeEvent::NotTaken;
}
