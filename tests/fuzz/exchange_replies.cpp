// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings, edits and configuration replies for the exchange fuzzer, written apart from the
// engine's codec so that the two can disagree.
#include "exchange_replies.h"

#include "protocol/message.h"
#include "protocol/value_codec.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

namespace {

// Few values, so that a reply picked at random often equals a write.
constexpr std::uint32_t kAddresses[] = {0x0A460101, 0x0A460102, 0xFFFF0000, 0xFFFFFF00,
                                        0x0A46FFFE, 0xC0A80301, 0xC0A80364, 0};
const char* const kNames[] = {"NAS-01", "NAS-02", "GW-02", "", "A", "KESTREL-NAME14"};
const char* const kTexts[] = {"", "isp-user", "secret", "vpn-user", "p@ss"};
// "20x6" is not a number, so a system holding it passes through RunClock unchanged, while the
// others move on with the clock.
const char* const kYears[] = {"2026", "2031", "1999", "20x6"};
// Two bytes beside the four named modes are offered; AsStored keeps a gateway's wanMode as
// written, and ShowsWrite compares it exactly.
constexpr std::uint8_t kWanModes[] = {MODE_DHCP, MODE_FIXED, MODE_PPPOE, MODE_PPTP, 0, 9};
// Every mode here but MODE_DHCP becomes MODE_FIXED in AsStored and AsReported, so MODE_PPPOE and 0
// test that collapse on a storage server.
constexpr std::uint8_t kStorageModes[] = {MODE_DHCP, MODE_FIXED, 0, MODE_PPPOE};
// The value 2 is neither named state: AsStored turns any value but DHCPD_OFF into DHCPD_ON, and
// ShowsWrite compares only whether the server is off.
constexpr std::uint8_t kDhcpServer[] = {DHCPD_OFF, DHCPD_ON, 2};

// The two base servers differ only in the name; the clock texts are fixed, zero-padded digit
// strings that RunClock can parse.
SystemSettings baseSystem(const char* name)
{
    return {name, "01", "15", "2026", "10", "30", "00"};
}

// Handles the two fields both models share, 0 for the name and 1 for the year, and returns false
// for any other number so the caller edits its own fields.
bool systemEdit(SystemSettings& system, int field, FuzzInput& input)
{
    if (field == 0)
        system.name = input.pick(kNames);
    else if (field == 1)
        system.year = input.pick(kYears);
    else
        return false;
    return true;
}

void editStorage(StorageSettings& s, FuzzInput& input)
{
    // Six choices: 0 and 1 go to systemEdit, 2 is the mode, 3 the address, 4 the mask, and 5 falls
    // to the default case, the gateway.
    const int field = input.byte() % 6;
    if (systemEdit(s.system, field, input))
        return;
    switch (field) {
    case 2:
        s.ipMode = input.pick(kStorageModes);
        break;
    case 3:
        s.ipAddress = input.pick(kAddresses);
        break;
    case 4:
        s.subnetMask = input.pick(kAddresses);
        break;
    default:
        s.gateway = input.pick(kAddresses);
        break;
    }
}

void editGateway(GatewaySettings& g, FuzzInput& input)
{
    // With nine addresses and four texts the modulus is 17: 0 and 1 are the name and year, 2 and 3
    // the two modes, 4 to 12 the addresses, and 13 to 16 the texts, so field 13 sets texts[0],
    // pppoeUser.
    std::uint32_t* const addresses[] = {&g.wanAddress, &g.wanNetmask, &g.wanGateway,
                                        &g.pptpServer, &g.lanAddress, &g.lanNetmask,
                                        &g.lanGateway, &g.dhcpStart,  &g.dhcpEnd};
    std::string* const texts[] = {&g.pppoeUser, &g.pppoePassword, &g.pptpUser, &g.pptpPassword};
    const int addressFields = static_cast<int>(std::size(addresses));
    const int textFields = static_cast<int>(std::size(texts));
    // Name and year, the two modes, then the addresses and the texts.
    const int field = input.byte() % (4 + addressFields + textFields);
    if (systemEdit(g.system, field, input))
        return;
    if (field == 2)
        g.wanMode = input.pick(kWanModes);
    else if (field == 3)
        g.dhcpServerEnabled = input.pick(kDhcpServer);
    else if (field < 4 + addressFields)
        *addresses[field - 4] = input.pick(kAddresses);
    else
        *texts[field - 4 - addressFields] = input.pick(kTexts);
}

// The two, two and four digits of the date and the two, two and two of the time.
std::string digits(const std::string& text, std::size_t width)
{
    // Cuts to `width` and then pads on the right with '0', so "5" at width 2 gives "50", and a
    // text that is too long loses its tail.
    std::string field = text.substr(0, width);
    field.resize(width, '0');
    return field;
}

void pushSystem(RequestBuilder& reply, const SystemSettings& system)
{
    PushFixedText(reply, TAG_NAME, system.name);
    // The date is month, day, year in 2, 2 and 4 characters and the time hour, minute, second in 2
    // each, so the strings hold 8 and 6 characters.
    const std::string date =
        digits(system.month, 2) + digits(system.day, 2) + digits(system.year, 4);
    const std::string time =
        digits(system.hour, 2) + digits(system.minute, 2) + digits(system.second, 2);
    reply.Push(TAG_DATE, date.data(), kDateWidth);
    reply.Push(TAG_TIME, time.data(), kTimeWidth);
}

std::optional<int> number(const std::string& text)
{
    int value = 0;
    // from_chars stops at the first character that is not a digit, so "20x6" reads 20 with `end`
    // short of the text and is refused; a leading minus is taken, and a value that overflows int
    // sets `error`.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string zeroPadded(int value, int width)
{
    char text[16];
    // The width sets a minimum and never cuts: 7 at width 2 gives "07", and 12345 at width 4 stays
    // "12345".
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// ShowsWrite skips the WAN addresses in these modes; only MODE_FIXED and the unnamed bytes from
// kWanModes require them to match.
bool wanFoundByServer(std::uint8_t mode)
{
    return mode == MODE_DHCP || mode == MODE_PPPOE || mode == MODE_PPTP;
}

} // namespace

AnySettings BaseSettings(bool gateway)
{
    if (!gateway) {
        StorageSettings s;
        s.system = baseSystem("NAS-01");
        s.ipMode = MODE_FIXED;
        s.ipAddress = 0x0A460101;
        s.subnetMask = 0xFFFF0000;
        s.gateway = 0x0A46FFFE;
        return s;
    }
    // Fields not set here keep whatever GatewaySettings gives them by default.
    GatewaySettings g;
    g.system = baseSystem("GW-02");
    g.wanMode = MODE_PPPOE;
    g.dhcpServerEnabled = DHCPD_ON;
    g.wanAddress = 0x0A460102;
    g.wanNetmask = 0xFFFF0000;
    g.wanGateway = 0x0A46FFFE;
    g.lanAddress = 0xC0A80301;
    g.lanNetmask = 0xFFFFFF00;
    g.dhcpStart = 0xC0A80364;
    g.dhcpEnd = 0xC0A803C8;
    g.pppoeUser = "isp-user";
    g.pppoePassword = "secret";
    return g;
}

void EditField(AnySettings& settings, FuzzInput& input)
{
    // get_if selects the model held, and the else branch takes the only other alternative with
    // std::get.
    if (auto* storage = std::get_if<StorageSettings>(&settings))
        editStorage(*storage, input);
    else
        editGateway(std::get<GatewaySettings>(settings), input);
}

AnySettings AsStored(AnySettings written)
{
    if (auto* storage = std::get_if<StorageSettings>(&written))
        storage->ipMode = storage->ipMode == MODE_DHCP ? MODE_DHCP : MODE_FIXED;
    else {
        auto& gateway = std::get<GatewaySettings>(written);
        // wanMode is left as written, so the unnamed bytes survive storage.
        gateway.dhcpServerEnabled = gateway.dhcpServerEnabled != DHCPD_OFF ? DHCPD_ON : DHCPD_OFF;
    }
    return written;
}

AnySettings WithAddressesMoved(AnySettings settings, FuzzInput& input)
{
    // The same three fields are moved whatever the mode; a value picked from kAddresses may equal
    // the old one, and a gateway's LAN addresses never move.
    std::uint32_t* moved[3];
    if (auto* s = std::get_if<StorageSettings>(&settings)) {
        moved[0] = &s->ipAddress;
        moved[1] = &s->subnetMask;
        moved[2] = &s->gateway;
    } else {
        auto& g = std::get<GatewaySettings>(settings);
        moved[0] = &g.wanAddress;
        moved[1] = &g.wanNetmask;
        moved[2] = &g.wanGateway;
    }
    for (std::uint32_t* address : moved)
        *address = input.pick(kAddresses);
    return settings;
}

SystemSettings RunClock(SystemSettings system, Duration elapsed)
{
    using namespace std::chrono;
    const auto y = number(system.year), mo = number(system.month), d = number(system.day);
    const auto h = number(system.hour), mi = number(system.minute), s = number(system.second);
    // Month and day below 1 are refused before the unsigned casts, where a negative value would
    // wrap into a large month or day.
    if (!y || !mo || !d || !h || !mi || !s || *mo < 1 || *d < 1)
        return system;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)},
                              day{static_cast<unsigned>(*d)}};
    // date.ok() refuses days that do not exist, such as 2026-02-30, and the time bounds keep
    // seconds to 59.
    if (!date.ok() || *h < 0 || *h > 23 || *mi < 0 || *mi > 59 || *s < 0 || *s > 59)
        return system;
    // duration_cast truncates any fraction of a second. For example, 2026-12-31 23:59:30 with 45 s
    // elapsed gives 2027-01-01 00:00:15.
    const sys_seconds at =
        sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s} + duration_cast<seconds>(elapsed);
    // floor rounds down rather than toward zero, so a moment before 1970 still falls on its own
    // day and leaves a non-negative time of day.
    const sys_days day = floor<days>(at);
    const year_month_day moved{day};
    const hh_mm_ss time{at - day};
    system.year = zeroPadded(static_cast<int>(moved.year()), 4);
    system.month = zeroPadded(static_cast<int>(static_cast<unsigned>(moved.month())), 2);
    system.day = zeroPadded(static_cast<int>(static_cast<unsigned>(moved.day())), 2);
    system.hour = zeroPadded(static_cast<int>(time.hours().count()), 2);
    system.minute = zeroPadded(static_cast<int>(time.minutes().count()), 2);
    system.second = zeroPadded(static_cast<int>(time.seconds().count()), 2);
    return system;
}

SystemSettings& SystemOf(AnySettings& settings)
{
    // The reference points into the variant and stays valid only while the same alternative is
    // held.
    return std::visit([](auto& model) -> SystemSettings& { return model.system; }, settings);
}

void PushConfiguration(RequestBuilder& reply, const AnySettings& settings, std::uint8_t dhcpByte)
{
    if (const auto* s = std::get_if<StorageSettings>(&settings)) {
        pushSystem(reply, s->system);
        PushByte(reply, TAG_IP_MODE,
                 s->ipMode == MODE_DHCP ? (dhcpByte ? dhcpByte : 1) : STORAGE_REPLY_FIXED);
        PushIPv4(reply, TAG_IP, s->ipAddress);
        PushIPv4(reply, TAG_NETMASK, s->subnetMask);
        PushIPv4(reply, TAG_GATEWAY, s->gateway);
        return;
    }
    const auto& g = std::get<GatewaySettings>(settings);
    // The model entry comes first, and DropEntry relies on finding it at index 0.
    PushFixedText(reply, TAG_GATEWAY_MODEL, "KG-100");
    pushSystem(reply, g.system);
    PushByte(reply, TAG_IP_MODE, g.wanMode);
    PushIPv4(reply, TAG_IP, g.wanAddress);
    PushIPv4(reply, TAG_NETMASK, g.wanNetmask);
    PushIPv4(reply, TAG_GATEWAY, g.wanGateway);
    PushZeroTerminatedText(reply, TAG_PPPOE_USER, g.pppoeUser);
    PushZeroTerminatedText(reply, TAG_PPPOE_PASSWORD, g.pppoePassword);
    PushIPv4(reply, TAG_PPTP_SERVER, g.pptpServer);
    PushZeroTerminatedText(reply, TAG_PPTP_USER, g.pptpUser);
    PushZeroTerminatedText(reply, TAG_PPTP_PASSWORD, g.pptpPassword);
    // The DHCP byte goes out raw, including 2, so the reader faces values other than the two named
    // ones.
    PushByte(reply, TAG_DHCPD_ENABLE, g.dhcpServerEnabled);
    PushIPv4(reply, TAG_LAN_IP, g.lanAddress);
    PushIPv4(reply, TAG_LAN_NETMASK, g.lanNetmask);
    PushIPv4(reply, TAG_LAN_GATEWAY, g.lanGateway);
    PushIPv4(reply, TAG_DHCPD_START, g.dhcpStart);
    PushIPv4(reply, TAG_DHCPD_END, g.dhcpEnd);
}

AnySettings AsReported(AnySettings settings)
{
    // Only the storage mode collapses; a gateway's settings come back as pushed.
    if (auto* storage = std::get_if<StorageSettings>(&settings))
        storage->ipMode = storage->ipMode == MODE_DHCP ? MODE_DHCP : MODE_FIXED;
    return settings;
}

void DropEntry(RequestBuilder& reply, FuzzInput& input)
{
    // When the reply carries only the model entry, or no entries, nothing is dropped.
    const int first = reply.entries[0].tag == TAG_GATEWAY_MODEL ? 1 : 0;
    if (reply.count <= first)
        return;
    // With the model entry and a count of 5, `drop` is 1 plus the byte mod 4, so it falls between
    // 1 and 4; later entries then shift down one place.
    const int drop = first + input.byte() % (reply.count - first);
    for (int i = drop; i + 1 < reply.count; ++i)
        std::memcpy(&reply.entries[i], &reply.entries[i + 1], sizeof reply.entries[i]);
    --reply.count;
}

bool ShowsWrite(const AnySettings& written, const AnySettings& found)
{
    // A storage write read back as a gateway, or the reverse, never matches.
    if (written.index() != found.index())
        return false;
    if (const auto* w = std::get_if<StorageSettings>(&written)) {
        const auto& f = std::get<StorageSettings>(found);
        // A write says DHCP or fixed, whatever else the edit held.
        const bool dhcp = w->ipMode == MODE_DHCP;
        // The year and the clock are not compared, because RunClock may have moved them.
        if (w->system.name != f.system.name || dhcp != (f.ipMode == MODE_DHCP))
            return false;
        return dhcp || (w->ipAddress == f.ipAddress && w->subnetMask == f.subnetMask &&
                        w->gateway == f.gateway);
    }
    const auto& w = std::get<GatewaySettings>(written);
    const auto& f = std::get<GatewaySettings>(found);
    // wanMode must match byte for byte, but the DHCP server state matches as long as both values
    // are on or both are off.
    if (w.system.name != f.system.name || w.wanMode != f.wanMode ||
        (w.dhcpServerEnabled != DHCPD_OFF) != (f.dhcpServerEnabled != DHCPD_OFF))
        return false;
    const bool wanInPlace = wanFoundByServer(w.wanMode) ||
                            (w.wanAddress == f.wanAddress && w.wanNetmask == f.wanNetmask &&
                             w.wanGateway == f.wanGateway);
    // The PPPoE and PPTP users and passwords are not compared.
    return wanInPlace && w.pptpServer == f.pptpServer && w.lanAddress == f.lanAddress &&
           w.lanNetmask == f.lanNetmask && w.lanGateway == f.lanGateway &&
           w.dhcpStart == f.dhcpStart && w.dhcpEnd == f.dhcpEnd;
}
