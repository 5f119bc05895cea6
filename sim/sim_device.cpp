// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The answers of one simulated device.
#include "sim_device.h"

#include "protocol/find_tag.h"
#include "protocol/value_codec.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using namespace std::chrono;

// The wizard treats every non-zero login status alike; the devices say 1.
constexpr std::uint16_t kLoginRefused = 1;

// Name, workgroup and model texts go out zero-filled to the 16 bytes the wizard writes names
// in; a longer text goes out whole, as far as one value holds.
void pushPaddedText(RequestBuilder& builder, std::uint8_t tag, const std::string& text)
{
    // The buffer starts zeroed, so a text shorter than kFixedTextWidth goes out followed by zeros,
    // and a text longer than kMaxValue is cut to kMaxValue bytes by the min below.
    std::uint8_t value[kMaxValue] = {};
    const int bytes = static_cast<int>(std::min<std::size_t>(text.size(), kMaxValue));
    std::memcpy(value, text.data(), static_cast<std::size_t>(bytes));
    // The pushed length is the larger of the text's size and the fixed width: a 5-byte name goes
    // out as kFixedTextWidth bytes, 5 of text and then zeros.
    builder.Push(tag, value, std::max(bytes, kFixedTextWidth));
}

// An empty text passes; setDateTime checks the width before calling this.
bool isDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// std::stoi throws on text that is not a number, so callers pass only texts that isDigits
// accepted, with offsets inside their checked width.
int number(const std::string& text, std::size_t at, std::size_t width)
{
    return std::stoi(text.substr(at, width));
}

// A storage server reports 0 for a fixed address and 1 for DHCP.
std::uint8_t storageModeByte(std::uint8_t mode)
{
    // Any mode other than fixed is reported with DHCP's byte.
    return mode == MODE_FIXED ? STORAGE_REPLY_FIXED : MODE_DHCP;
}

// Spoils a serialised payload the way a faulty device would. `payload` has room for the
// largest payload and is zero behind `length`.
void malform(Malformation kind, const RequestBuilder& reply, std::uint8_t* payload, int& length)
{
    switch (kind) {
    case Malformation::None:
        return;
    // Dropping the last byte leaves the last entry's length byte counting one byte more than the
    // datagram holds. An empty payload instead gets a lone name header.
    case Malformation::CutEntry:
        if (length > 0) {
            --length;
            return;
        }
        payload[0] = TAG_NAME; // an entry header whose value never comes
        payload[1] = kFixedTextWidth;
        length = 2;
        return;
    // The length is raised to at least 2, so an empty payload still carries a tag byte and the
    // zero byte behind it.
    case Malformation::ZeroTag:
        payload[0] = 0;
        length = std::max(length, 2);
        return;
    // This walks the entries as serialised, each being tag, length byte and value, to find where
    // the name entry starts. With no name entry, `at` ends at the payload's end and `oldSize`
    // stays 0, so the long name is appended.
    case Malformation::OversizedName: {
        constexpr int kOversized = 255;
        int at = 0;      // where the name entry starts, or the payload's end without one
        int oldSize = 0; // its tag, length and value bytes
        for (int i = 0; i < reply.count; ++i) {
            const int size = reply.entries[i].length + 2;
            if (reply.entries[i].tag == TAG_NAME) {
                oldSize = size;
                break;
            }
            at += size;
        }
        // `tail` is the bytes after the old name entry. Example: an 18-byte name at 0 in a
        // 100-byte payload gives a tail of 82 and a new length of 0 + 257 + 82 = 339.
        const int tail = length - at - oldSize;
        // If the grown payload would not fit in kMaxPayload, the reply goes out unspoiled.
        if (at + kOversized + 2 + tail > kMaxPayload)
            return;
        // The source and destination overlap, so the tail must be moved with memmove, not memcpy.
        std::memmove(payload + at + kOversized + 2, payload + at + oldSize,
                     static_cast<std::size_t>(tail));
        payload[at] = TAG_NAME;
        payload[at + 1] = kOversized;
        std::memset(payload + at + 2, 'N', kOversized);
        length = at + kOversized + 2 + tail;
        return;
    }
    }
}

} // namespace

SimDevice::SimDevice(const SimClock& clock, DeviceState state, DeviceKnobs knobs,
                     std::mt19937 random)
    : m_clock(clock), m_state(std::move(state)), m_knobs(std::move(knobs)), m_random(random)
{
    // A device always holds a lease after construction, so reportedAddress can dereference it
    // without a check.
    if (!m_state.lease)
        m_state.lease = m_state.startingLease();
}

bool SimDevice::isRestarting() const
{
    // m_silentUntil starts at 0 and only a restart write raises it, so silence lasts from that
    // write until the clock reaches the stored end.
    return m_clock.nowMilliseconds() < m_silentUntil;
}

std::optional<SimReply> SimDevice::handle(const std::uint8_t* datagram, int length)
{
    // The header is copied out, so the datagram needs no particular alignment.
    if (!datagram || length < kHeaderSize)
        return std::nullopt;
    MessageHeader request;
    std::memcpy(&request, datagram, kHeaderSize);
    // Another simulated device's reply, not a request.
    if (request.marker[0] == kReplyMarker0 && request.marker[1] == kReplyMarker1)
        return std::nullopt;
    if (!isAddressedToMe(request))
        return std::nullopt;
    const std::uint16_t type = request.type;
    // Lost on the wire, whether or not the device could have answered it.
    if (misses(m_knobs.missedRequests, type) || isRestarting())
        return std::nullopt;
    if (std::find(m_knobs.ignoredTypes.begin(), m_knobs.ignoredTypes.end(), type) !=
        m_knobs.ignoredTypes.end())
        return std::nullopt;

    RequestBuilder reply;
    // Clear leaves status at its default, which is what a discovery, read or logout reply carries.
    reply.Clear();
    bool restart = false;
    switch (type) {
    case MSG_DISCOVER:
        pushDiscovery(reply);
        break;
    case MSG_GET_CONFIG:
        pushConfiguration(reply);
        break;
    case MSG_LOGIN:
        reply.header.status = login(datagram, length);
        break;
    case MSG_SET_CONFIG:
        reply.header.status = setConfiguration(datagram, length);
        // A restart happens only after an accepted write whose restart byte equals RESTART_YES; an
        // absent byte compares unequal.
        restart = reply.header.status == STATUS_OK &&
                  FindByte(datagram, length, TAG_RESTART) == RESTART_YES;
        break;
    case MSG_GET_INFO:
        pushInformation(reply);
        break;
    case MSG_LOGOUT:
        // An answered logout carries only the header, with an empty payload.
        if (!m_knobs.answerLogout)
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }

    const MacAddress& mac = m_knobs.replyMac ? *m_knobs.replyMac : m_state.mac;
    std::memcpy(reply.header.mac, mac.data(), kMacWidth);
    reply.header.marker[0] = kReplyMarker0;
    reply.header.marker[1] = kReplyMarker1;
    const int sequence = request.sequence;
    // The reply numbers itself one past the request, wrapping: a request at kSequenceModulus - 1
    // is answered with 0. wrongSequence echoes the request's number instead.
    reply.header.sequence = static_cast<std::uint16_t>(
        m_knobs.wrongSequence ? sequence : (sequence + 1) % kSequenceModulus);
    reply.header.type = type;

    SimReply answer;
    answer.bytes = serialise(reply);
    answer.source = m_state.address;
    answer.delayMilliseconds = m_knobs.delayMilliseconds;
    // Copy counts are decided in order: the fixed duplicate knob, then random duplicate and loss,
    // then a forced miss. Whichever sets the count last decides it. A write has already been
    // applied even when the reply is lost.
    answer.copies = m_knobs.duplicate ? 2 : 1;
    drawRandomFaults(answer);
    if (misses(m_knobs.missedReplies, type))
        answer.copies = 0;
    // The silence starts after this reply is built, so the write's own reply still goes out, and
    // the requests that follow are dropped for restartMilliseconds.
    if (restart)
        m_silentUntil = m_clock.nowMilliseconds() + m_knobs.restartMilliseconds;
    return answer;
}

void SimDevice::drawRandomFaults(SimReply& answer)
{
    // Three draws for every reply, whatever the percentages: the N-th reply's fate depends only
    // on the seed, and a higher loss loses the same replies and more. Reduced by hand, since
    // std::uniform_int_distribution differs between standard libraries and a seed should replay
    // the same on every build.
    const std::uint32_t lossDraw = m_random() % 100;
    const std::uint32_t duplicateDraw = m_random() % 100;
    const std::uint32_t delayDraw = m_random();
    const RandomFaults& random = m_knobs.random;
    // Loss is checked after duplication, so a reply drawn for both is lost. With lossPercent 25,
    // draws 0 to 24 lose the reply.
    if (duplicateDraw < std::uint32_t(random.duplicatePercent))
        answer.copies = 2;
    if (lossDraw < std::uint32_t(random.lossPercent))
        answer.copies = 0;
    // A negative spread adds no random delay. With min 10 and max 30, the spread is 20 and
    // delayDraw % 21 adds 10 to 30 ms.
    const int spread = random.delayMaxMilliseconds - random.delayMinMilliseconds;
    if (spread >= 0)
        answer.delayMilliseconds +=
            random.delayMinMilliseconds + int(delayDraw % (std::uint32_t(spread) + 1));
}

bool SimDevice::misses(std::vector<MissedRequests>& missed, std::uint16_t type)
{
    // Only the first entry for the type that still has a count is spent. Spent entries stay in the
    // list, and several entries for one type are used up in turn.
    for (MissedRequests& kind : missed) {
        if (kind.type == type && kind.count > 0) {
            --kind.count;
            return true;
        }
    }
    return false;
}

Lease SimDevice::reportedAddress() const
{
    const std::uint8_t mode = m_state.ipMode;
    // A gateway takes its WAN address from the provider under PPPoE or PPTP, while a storage
    // server only in DHCP mode.
    const bool given =
        mode == MODE_DHCP || (isGateway() && (mode == MODE_PPPOE || mode == MODE_PPTP));
    return given ? *m_state.lease : Lease{m_state.ip, m_state.netmask, m_state.gateway};
}

bool SimDevice::isAddressedToMe(const MessageHeader& header) const
{
    // A non-discovery request is answered only when its MAC is this device's.
    const bool mine = std::memcmp(header.mac, m_state.mac.data(), kMacWidth) == 0;
    if (header.type != MSG_DISCOVER)
        return mine;
    // A discovery names no server, so every device answers it.
    static constexpr std::uint8_t kNobody[kMacWidth] = {};
    return mine || std::memcmp(header.mac, kNobody, kMacWidth) == 0;
}

void SimDevice::pushDiscovery(RequestBuilder& reply) const
{
    // The wizard reads these two by position, not by tag.
    pushPaddedText(reply, TAG_NAME, m_state.name);
    pushPaddedText(reply, TAG_WORKGROUP, m_state.workgroup);
}

// Storage servers and gateways differ in field order and content, and both sets of reply fields
// are read at one clock reading per text.
void SimDevice::pushConfiguration(RequestBuilder& reply) const
{
    const DeviceState& s = m_state;
    const std::string date = dateText();
    const std::string time = timeText();
    if (!isGateway()) {
        pushPaddedText(reply, TAG_NAME, s.name);
        reply.Push(TAG_DATE, date.data(), kDateWidth);
        reply.Push(TAG_TIME, time.data(), kTimeWidth);
        // Storage servers put their mode on the wire through storageModeByte; gateways send the
        // stored byte as it is.
        PushByte(reply, TAG_IP_MODE, storageModeByte(s.ipMode));
        pushAddress(reply);
        return;
    }
    pushPaddedText(reply, TAG_GATEWAY_MODEL, s.model);
    pushPaddedText(reply, TAG_NAME, s.name);
    reply.Push(TAG_DATE, date.data(), kDateWidth);
    reply.Push(TAG_TIME, time.data(), kTimeWidth);
    PushByte(reply, TAG_IP_MODE, s.ipMode);
    // Account and provider texts go out zero-terminated at their own length, unlike the padded
    // name fields.
    PushZeroTerminatedText(reply, TAG_PPPOE_USER, s.pppoeUser);
    PushZeroTerminatedText(reply, TAG_PPPOE_PASSWORD, s.pppoePassword);
    PushIPv4(reply, TAG_PPTP_SERVER, s.pptpServer);
    PushZeroTerminatedText(reply, TAG_PPTP_USER, s.pptpUser);
    PushZeroTerminatedText(reply, TAG_PPTP_PASSWORD, s.pptpPassword);
    pushAddress(reply);
    PushIPv4(reply, TAG_LAN_IP, s.lanIp);
    PushIPv4(reply, TAG_LAN_NETMASK, s.lanNetmask);
    PushIPv4(reply, TAG_LAN_GATEWAY, s.lanGateway);
    PushByte(reply, TAG_DHCPD_ENABLE, s.dhcpServer ? DHCPD_ON : DHCPD_OFF);
    PushIPv4(reply, TAG_DHCPD_START, s.dhcpStart);
    PushIPv4(reply, TAG_DHCPD_END, s.dhcpEnd);
}

void SimDevice::pushAddress(RequestBuilder& reply) const
{
    const Lease reported = reportedAddress();
    PushIPv4(reply, TAG_IP, reported.ip);
    PushIPv4(reply, TAG_NETMASK, reported.netmask);
    PushIPv4(reply, TAG_GATEWAY, reported.gateway);
}

void SimDevice::pushInformation(RequestBuilder& reply) const
{
    const DeviceState& s = m_state;
    // A gateway puts its model first, and after the WAN fields it adds its LAN side.
    if (isGateway())
        pushPaddedText(reply, TAG_GATEWAY_MODEL, s.model);
    pushPaddedText(reply, TAG_NAME, s.name);
    pushPaddedText(reply, TAG_WORKGROUP, s.workgroup);
    reply.Push(TAG_VERSION, s.firmware.data(), kVersionWidth);
    reply.Push(TAG_MAC, s.mac.data(), kMacWidth);
    PushByte(reply, TAG_IP_MODE, isGateway() ? s.ipMode : storageModeByte(s.ipMode));
    pushAddress(reply);
    if (!isGateway())
        return;
    reply.Push(TAG_LAN_MAC, s.lanMac.data(), kMacWidth);
    PushByte(reply, TAG_LAN_IP_MODE, s.lanIpMode);
    PushIPv4(reply, TAG_LAN_IP, s.lanIp);
    PushIPv4(reply, TAG_LAN_NETMASK, s.lanNetmask);
    PushIPv4(reply, TAG_LAN_GATEWAY, s.lanGateway);
}

std::uint16_t SimDevice::login(const std::uint8_t* datagram, int length) const
{
    if (m_knobs.refuseLogin)
        return kLoginRefused;
    // Both sides are compared as fixed-width encoded fields, so a missing name or password entry
    // refuses the login.
    const auto password = FindFixed(datagram, length, TAG_ADMIN_PASSWORD, kFixedTextWidth);
    const auto name = FindFixed(datagram, length, TAG_ADMIN_NAME, kFixedTextWidth);
    const auto field = [](const std::string& text) {
        const auto bytes = EncodeFixedText(text);
        return std::string(bytes.begin(), bytes.end());
    };
    const bool match = password && name && *password == field(m_state.adminPassword) &&
                       *name == field(m_state.adminName);
    return match ? STATUS_OK : kLoginRefused;
}

std::uint16_t SimDevice::setConfiguration(const std::uint8_t* datagram, int length)
{
    // A non-OK setStatus is returned without applying the write or counting a revision.
    if (m_knobs.setStatus != STATUS_OK)
        return m_knobs.setStatus;
    apply(datagram, length);
    // A revision is counted for each accepted write, even one that changed no field.
    ++m_revision;
    return STATUS_OK;
}

void SimDevice::apply(const std::uint8_t* datagram, int length)
{
    DeviceState& s = m_state;
    // Each helper changes its field only when the tag is present, so a partial write leaves the
    // other settings as they were.
    const auto text = [&](std::uint8_t tag, std::string& field) {
        if (auto value = FindText(datagram, length, tag))
            field = *value;
    };
    const auto address = [&](std::uint8_t tag, std::uint32_t& field) {
        if (auto value = FindIPv4(datagram, length, tag))
            field = *value;
    };

    text(TAG_NAME, s.name);
    // An invalid date or time is left out; the rest of the write still applies.
    setDateTime(FindFixed(datagram, length, TAG_DATE, kDateWidth),
                FindFixed(datagram, length, TAG_TIME, kTimeWidth));
    if (auto mode = FindByte(datagram, length, TAG_IP_MODE)) {
        // A mode outside the range from MODE_DHCP up to the highest mode of the device's kind is
        // ignored, so a storage server never takes a gateway-only mode.
        const std::uint8_t highest = isGateway() ? MODE_PPTP : MODE_FIXED;
        if (*mode >= MODE_DHCP && *mode <= highest)
            s.ipMode = *mode;
    }
    address(TAG_IP, s.ip);
    address(TAG_NETMASK, s.netmask);
    address(TAG_GATEWAY, s.gateway);
    // Storage servers stop here; the gateway fields below are never written on them.
    if (!isGateway())
        return;
    text(TAG_PPPOE_USER, s.pppoeUser);
    text(TAG_PPPOE_PASSWORD, s.pppoePassword);
    address(TAG_PPTP_SERVER, s.pptpServer);
    text(TAG_PPTP_USER, s.pptpUser);
    text(TAG_PPTP_PASSWORD, s.pptpPassword);
    // Any non-zero byte turns the DHCP server on.
    if (auto enabled = FindByte(datagram, length, TAG_DHCPD_ENABLE))
        s.dhcpServer = *enabled != 0;
    address(TAG_LAN_IP, s.lanIp);
    address(TAG_LAN_NETMASK, s.lanNetmask);
    address(TAG_LAN_GATEWAY, s.lanGateway);
    address(TAG_DHCPD_START, s.dhcpStart);
    address(TAG_DHCPD_END, s.dhcpEnd);
}

std::vector<std::uint8_t> SimDevice::serialise(const RequestBuilder& reply) const
{
    std::uint8_t datagram[kMaxDatagram];
    // SerialiseRequest returns the whole datagram's size, header included. malform may then
    // shorten or grow the payload before it is copied out.
    int payloadLength = SerialiseRequest(reply, datagram, kMaxDatagram) - kHeaderSize;
    malform(m_knobs.malformed, reply, datagram + kHeaderSize, payloadLength);
    return std::vector<std::uint8_t>(datagram, datagram + kHeaderSize + payloadLength);
}

std::string SimDevice::dateText() const
{
    // The clock already counts local time, so the UTC calendar day of clock plus offset is the
    // device's own date, printed month, day, year.
    const sys_time<milliseconds> now{milliseconds{m_clock.nowMilliseconds() + m_state.clockOffset}};
    const year_month_day day{floor<days>(now)};
    char text[16];
    std::snprintf(text, sizeof text, "%02u%02u%04d", unsigned(day.month()), unsigned(day.day()),
                  int(day.year()));
    return text;
}

std::string SimDevice::timeText() const
{
    const sys_time<milliseconds> now{milliseconds{m_clock.nowMilliseconds() + m_state.clockOffset}};
    // Subtracting the start of the day leaves the time since midnight, and flooring to seconds
    // drops the milliseconds. For example, 9:05:07.300 prints "090507".
    const hh_mm_ss clock{floor<seconds>(now - floor<days>(now))};
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d", int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

bool SimDevice::setDateTime(const std::optional<std::string>& date,
                            const std::optional<std::string>& time)
{
    const std::int64_t now = m_clock.nowMilliseconds();
    const sys_time<milliseconds> current{milliseconds{now + m_state.clockOffset}};
    sys_days day = floor<days>(current);
    // The device time is split into day and time of day, so a write with only a date keeps the
    // time of day, and a write with only a time keeps the day.
    milliseconds sinceMidnight = current - day;

    if (date) {
        // Width and digit checks run before number, so std::stoi sees only digits.
        if (date->size() != kDateWidth || !isDigits(*date))
            return false;
        // The date text is read as MMDDYYYY: month at offset 0, day at offset 2, year at offset 4.
        const year_month_day parsed{year{number(*date, 4, 4)}, month{unsigned(number(*date, 0, 2))},
                                    std::chrono::day{unsigned(number(*date, 2, 2))}};
        // ok() rejects a month of 13, or day 31 in a 30-day month, and then nothing is changed.
        if (!parsed.ok())
            return false;
        day = sys_days{parsed};
    }
    if (time) {
        if (time->size() != kTimeWidth || !isDigits(*time))
            return false;
        const int h = number(*time, 0, 2), m = number(*time, 2, 2), sec = number(*time, 4, 2);
        if (h > 23 || m > 59 || sec > 59)
            return false;
        // A written time starts at a whole second, dropping the old milliseconds.
        sinceMidnight = hours{h} + minutes{m} + seconds{sec};
    }
    if (date || time)
        m_state.clockOffset = (day + sinceMidnight).time_since_epoch().count() - now;
    return true;
}
