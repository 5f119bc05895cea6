// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/settings_codec.h"

#include "protocol/message.h"
#include "protocol/value_codec.h"

#include <string>

namespace {

// Collects the fields of one reply and remembers whether any was missing.
class ReplyReader
{
public:
    // The reader keeps only the pointer and length, not a copy, so the reply buffer must stay
    // alive while it is used; each lookup searches the reply again by tag.
    ReplyReader(const std::uint8_t* reply, int length) : m_reply(reply), m_length(length) {}

    // A missing field leaves the member as it was and clears the completeness flag. Later fields
    // are still looked up, so one absent tag fails the whole read without stopping it early.
    template <typename Value> void take(Value& member, const std::optional<Value>& found)
    {
        if (found)
            member = *found;
        else
            m_complete = false;
    }
    void text(std::string& member, std::uint8_t tag)
    {
        take(member, FindText(m_reply, m_length, tag));
    }
    void address(std::uint32_t& member, std::uint8_t tag)
    {
        take(member, FindIPv4(m_reply, m_length, tag));
    }
    void byte(std::uint8_t& member, std::uint8_t tag)
    {
        take(member, FindByte(m_reply, m_length, tag));
    }

    // Name, then date "MMDDYYYY" and time "hhmmss" into the six clock texts.
    void system(SystemSettings& system)
    {
        text(system.name, TAG_NAME);
        // If either fixed-width text is not found, all six clock texts keep their previous values
        // and the reply counts as incomplete.
        const auto date = FindFixed(m_reply, m_length, TAG_DATE, kDateWidth);
        const auto time = FindFixed(m_reply, m_length, TAG_TIME, kTimeWidth);
        if (date && time) {
            // Fixed offsets split the texts: date "03142024" gives month "03", day "14", year
            // "2024", and time "093005" gives "09", "30", "05".
            system.month = date->substr(0, 2);
            system.day = date->substr(2, 2);
            system.year = date->substr(4, 4);
            system.hour = time->substr(0, 2);
            system.minute = time->substr(2, 2);
            system.second = time->substr(4, 2);
        } else {
            m_complete = false;
        }
    }

    bool complete() const { return m_complete; }

private:
    const std::uint8_t* m_reply;
    int m_length;
    // Starts true and is only ever cleared, never set back.
    bool m_complete = true;
};

// The first `width` characters of `text`, zero-padded; the normalised texts always have that many.
std::string firstCharacters(const std::string& text, std::size_t width)
{
    // The text is cut to `width` and padded with '0' on the right, so "7" at width 2 would become
    // "70" and "20245" at width 4 becomes "2024". Callers must pass texts already normalised to
    // full width.
    std::string field = text.substr(0, width);
    field.resize(width, '0');
    return field;
}

void pushSystem(RequestBuilder& request, const SystemSettings& system, bool withClock)
{
    // The name is pushed in every write; without `withClock` no date or time entry goes out at
    // all.
    PushFixedText(request, TAG_NAME, system.name);
    if (!withClock)
        return;
    // The date is built as month, day, year and the time as hour, minute, second. These are the
    // same layouts that `system()` slices apart, 8 and 6 characters long.
    const std::string date = firstCharacters(system.month, 2) + firstCharacters(system.day, 2) +
                             firstCharacters(system.year, 4);
    const std::string time = firstCharacters(system.hour, 2) + firstCharacters(system.minute, 2) +
                             firstCharacters(system.second, 2);
    request.Push(TAG_DATE, date.data(), kDateWidth);
    request.Push(TAG_TIME, time.data(), kTimeWidth);
}

} // namespace

bool IsGatewayReply(const std::uint8_t* reply, int length)
{
    return HasTag(reply, length, TAG_GATEWAY_MODEL);
}

std::optional<StorageSettings> ReadStorageSettings(const std::uint8_t* reply, int length)
{
    ReplyReader read(reply, length);
    StorageSettings settings;
    read.system(settings.system);
    std::uint8_t mode = 0;
    read.byte(mode, TAG_IP_MODE);
    // STORAGE_REPLY_FIXED becomes MODE_FIXED and any other byte becomes MODE_DHCP. That includes
    // the 0 left when the tag is missing, which still fails the read through `complete()`.
    settings.ipMode = mode == STORAGE_REPLY_FIXED ? MODE_FIXED : MODE_DHCP;
    read.address(settings.ipAddress, TAG_IP);
    read.address(settings.subnetMask, TAG_NETMASK);
    read.address(settings.gateway, TAG_GATEWAY);
    // All fields are read before this check, so the result depends on every tag, not on the first
    // one missing.
    if (!read.complete())
        return std::nullopt;
    return settings;
}

std::optional<GatewaySettings> ReadGatewaySettings(const std::uint8_t* reply, int length)
{
    ReplyReader read(reply, length);
    GatewaySettings settings;
    read.system(settings.system);
    // Unlike the storage mode, the gateway's WAN mode is kept exactly as received.
    read.byte(settings.wanMode, TAG_IP_MODE);
    read.text(settings.pppoeUser, TAG_PPPOE_USER);
    read.text(settings.pppoePassword, TAG_PPPOE_PASSWORD);
    read.address(settings.pptpServer, TAG_PPTP_SERVER);
    read.text(settings.pptpUser, TAG_PPTP_USER);
    read.text(settings.pptpPassword, TAG_PPTP_PASSWORD);
    read.address(settings.wanAddress, TAG_IP);
    read.address(settings.wanNetmask, TAG_NETMASK);
    read.address(settings.wanGateway, TAG_GATEWAY);
    read.address(settings.lanAddress, TAG_LAN_IP);
    read.address(settings.lanNetmask, TAG_LAN_NETMASK);
    read.address(settings.lanGateway, TAG_LAN_GATEWAY);
    read.byte(settings.dhcpServerEnabled, TAG_DHCPD_ENABLE);
    read.address(settings.dhcpStart, TAG_DHCPD_START);
    read.address(settings.dhcpEnd, TAG_DHCPD_END);
    if (!read.complete())
        return std::nullopt;
    return settings;
}

void PushStorageSettings(RequestBuilder& request, const StorageSettings& settings, bool withClock,
                         std::uint8_t restart)
{
    pushSystem(request, settings.system, withClock);
    // Any mode other than MODE_DHCP is sent as MODE_FIXED.
    PushByte(request, TAG_IP_MODE, settings.ipMode == MODE_DHCP ? MODE_DHCP : MODE_FIXED);
    PushIPv4(request, TAG_IP, settings.ipAddress);
    PushIPv4(request, TAG_NETMASK, settings.subnetMask);
    PushIPv4(request, TAG_GATEWAY, settings.gateway);
    PushByte(request, TAG_RESTART, restart);
}

void PushGatewaySettings(RequestBuilder& request, const GatewaySettings& settings, bool withClock,
                         std::uint8_t restart)
{
    pushSystem(request, settings.system, withClock);
    // The WAN mode goes out unmapped, so an unknown value received is written back as it is.
    PushByte(request, TAG_IP_MODE, settings.wanMode);
    PushIPv4(request, TAG_IP, settings.wanAddress);
    PushIPv4(request, TAG_NETMASK, settings.wanNetmask);
    PushIPv4(request, TAG_GATEWAY, settings.wanGateway);
    // For a gateway the restart byte sits between the WAN addresses and the credentials; the entry
    // order follows the servers' expected order.
    PushByte(request, TAG_RESTART, restart);
    // Credentials go out as zero-terminated texts, while the name goes through PushFixedText.
    PushZeroTerminatedText(request, TAG_PPPOE_USER, settings.pppoeUser);
    PushZeroTerminatedText(request, TAG_PPPOE_PASSWORD, settings.pppoePassword);
    PushIPv4(request, TAG_PPTP_SERVER, settings.pptpServer);
    PushZeroTerminatedText(request, TAG_PPTP_USER, settings.pptpUser);
    PushZeroTerminatedText(request, TAG_PPTP_PASSWORD, settings.pptpPassword);
    // Any value other than DHCPD_OFF is sent as DHCPD_ON.
    PushByte(request, TAG_DHCPD_ENABLE,
             settings.dhcpServerEnabled != DHCPD_OFF ? DHCPD_ON : DHCPD_OFF);
    PushIPv4(request, TAG_LAN_IP, settings.lanAddress);
    PushIPv4(request, TAG_LAN_NETMASK, settings.lanNetmask);
    PushIPv4(request, TAG_LAN_GATEWAY, settings.lanGateway);
    PushIPv4(request, TAG_DHCPD_START, settings.dhcpStart);
    PushIPv4(request, TAG_DHCPD_END, settings.dhcpEnd);
}
