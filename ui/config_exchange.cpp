// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Configuration reply to dialog members, and dialog members to the write request.
#include "config_exchange.h"

#include "gateway_config_dlg.h"
#include "protocol/message.h"
#include "protocol/value_codec.h"
#include "server_config_dlg.h"

#include <string>

namespace {

// Copies the value only when the field was found, so a missing field leaves the member as the
// dialog had it; the returned presence is what the Load functions fold into their result.
template <typename Value> bool assign(Value& member, const std::optional<Value>& found)
{
    if (found)
        member = *found;
    return found.has_value();
}

// Date "MMDDYYYY" and time "hhmmss" into the six clock texts.
bool loadClock(CSettingsDlg& dialog, const std::uint8_t* reply, int length)
{
    // Date and time are looked up independently: a reply with only one of them still fills that
    // half of the clock texts but makes the result false. The offsets follow the layouts above,
    // e.g. month from characters 0–1 and year from 4–7 of the date.
    const auto date = FindFixed(reply, length, TAG_DATE, kDateWidth);
    if (date) {
        dialog.month = date->substr(0, 2);
        dialog.day = date->substr(2, 2);
        dialog.year = date->substr(4, 4);
    }
    const auto time = FindFixed(reply, length, TAG_TIME, kTimeWidth);
    if (time) {
        dialog.hour = time->substr(0, 2);
        dialog.minute = time->substr(2, 2);
        dialog.second = time->substr(4, 2);
    }
    return date && time;
}

// The first `width` characters of `text`; the normalised texts always have that many.
std::string firstCharacters(const std::string& text, std::size_t width)
{
    // Cuts a longer text and pads a shorter one on the right with '0', so the date below is always
    // 2+2+4 = 8 characters and the time 2+2+2 = 6, whatever the dialog members hold.
    std::string field = text.substr(0, width);
    field.resize(width, '0');
    return field;
}

// The name goes into every write; the clock entries follow only when writeWithoutRestart is set,
// date before time, each push reading its width straight from the assembled string.
void pushSystem(RequestBuilder& request, const CSettingsDlg& dialog)
{
    PushFixedText(request, TAG_NAME, dialog.name);
    if (!dialog.writeWithoutRestart)
        return;
    const std::string date = firstCharacters(dialog.month, 2) + firstCharacters(dialog.day, 2) +
                             firstCharacters(dialog.year, 4);
    const std::string time = firstCharacters(dialog.hour, 2) + firstCharacters(dialog.minute, 2) +
                             firstCharacters(dialog.second, 2);
    request.Push(TAG_DATE, date.data(), kDateWidth);
    request.Push(TAG_TIME, time.data(), kTimeWidth);
}

// The dialog's own ipMode values, not the reply's: loading turns the reply byte into one of these,
// and the storage write sends kModeDhcp only for kModeDhcp and kModeFixed for any other ipMode.
constexpr std::uint8_t kModeDhcp = 1;
constexpr std::uint8_t kModeFixed = 2;

} // namespace

bool LoadStorageReply(CServerConfigDlg& dialog, const std::uint8_t* reply, int length)
{
    // Every lookup runs even after one has failed, since &= does not short-circuit as && would;
    // all present fields get filled, and the result is false if any single field is missing.
    bool complete = assign(dialog.name, FindText(reply, length, TAG_NAME));
    complete &= loadClock(dialog, reply, length);
    // Storage servers report 0 for a fixed address and anything else for DHCP.
    const auto mode = FindByte(reply, length, TAG_IP_MODE);
    // An absent mode leaves ipMode unchanged and makes the result false.
    if (mode)
        dialog.ipMode = *mode == 0 ? kModeFixed : kModeDhcp;
    complete &= mode.has_value();
    complete &= assign(dialog.ipAddress, FindIPv4(reply, length, TAG_IP));
    complete &= assign(dialog.subnetMask, FindIPv4(reply, length, TAG_NETMASK));
    complete &= assign(dialog.gateway, FindIPv4(reply, length, TAG_GATEWAY));
    return complete;
}

bool LoadGatewayReply(CGatewayConfigDlg& dialog, const std::uint8_t* reply, int length)
{
    bool complete = assign(dialog.name, FindText(reply, length, TAG_NAME));
    complete &= loadClock(dialog, reply, length);
    // Unlike the storage reply, the gateway's mode byte is stored as received, without mapping.
    complete &= assign(dialog.wanMode, FindByte(reply, length, TAG_IP_MODE));
    complete &= assign(dialog.pppoeUser, FindText(reply, length, TAG_PPPOE_USER));
    complete &= assign(dialog.pppoePassword, FindText(reply, length, TAG_PPPOE_PASSWORD));
    complete &= assign(dialog.pptpServer, FindIPv4(reply, length, TAG_PPTP_SERVER));
    complete &= assign(dialog.pptpUser, FindText(reply, length, TAG_PPTP_USER));
    complete &= assign(dialog.pptpPassword, FindText(reply, length, TAG_PPTP_PASSWORD));
    complete &= assign(dialog.wanAddress, FindIPv4(reply, length, TAG_IP));
    complete &= assign(dialog.wanNetmask, FindIPv4(reply, length, TAG_NETMASK));
    complete &= assign(dialog.wanGateway, FindIPv4(reply, length, TAG_GATEWAY));
    complete &= assign(dialog.lanAddress, FindIPv4(reply, length, TAG_LAN_IP));
    complete &= assign(dialog.lanNetmask, FindIPv4(reply, length, TAG_LAN_NETMASK));
    complete &= assign(dialog.lanGateway, FindIPv4(reply, length, TAG_LAN_GATEWAY));
    complete &= assign(dialog.dhcpServerEnabled, FindByte(reply, length, TAG_DHCPD_ENABLE));
    complete &= assign(dialog.dhcpStart, FindIPv4(reply, length, TAG_DHCPD_START));
    complete &= assign(dialog.dhcpEnd, FindIPv4(reply, length, TAG_DHCPD_END));
    return complete;
}

void PushStorageWrite(RequestBuilder& request, const CServerConfigDlg& dialog, std::uint8_t restart)
{
    pushSystem(request, dialog);
    PushByte(request, TAG_IP_MODE, dialog.ipMode == kModeDhcp ? kModeDhcp : kModeFixed);
    PushIPv4(request, TAG_IP, dialog.ipAddress);
    PushIPv4(request, TAG_NETMASK, dialog.subnetMask);
    PushIPv4(request, TAG_GATEWAY, dialog.gateway);
    PushByte(request, TAG_RESTART, restart);
}

void PushGatewayWrite(RequestBuilder& request, const CGatewayConfigDlg& dialog,
                      std::uint8_t restart)
{
    // The shared entries come first, then the WAN mode, addresses and restart byte, then the
    // PPPoE, PPTP, LAN and DHCP-server entries; user names and passwords go zero-terminated,
    // unlike the fixed-width name.
    pushSystem(request, dialog);
    PushByte(request, TAG_IP_MODE, dialog.wanMode);
    PushIPv4(request, TAG_IP, dialog.wanAddress);
    PushIPv4(request, TAG_NETMASK, dialog.wanNetmask);
    PushIPv4(request, TAG_GATEWAY, dialog.wanGateway);
    PushByte(request, TAG_RESTART, restart);
    PushZeroTerminatedText(request, TAG_PPPOE_USER, dialog.pppoeUser);
    PushZeroTerminatedText(request, TAG_PPPOE_PASSWORD, dialog.pppoePassword);
    PushIPv4(request, TAG_PPTP_SERVER, dialog.pptpServer);
    PushZeroTerminatedText(request, TAG_PPTP_USER, dialog.pptpUser);
    PushZeroTerminatedText(request, TAG_PPTP_PASSWORD, dialog.pptpPassword);
    // Any nonzero switch value goes out as 1.
    PushByte(request, TAG_DHCPD_ENABLE, dialog.dhcpServerEnabled != 0 ? 1 : 0);
    PushIPv4(request, TAG_LAN_IP, dialog.lanAddress);
    PushIPv4(request, TAG_LAN_NETMASK, dialog.lanNetmask);
    PushIPv4(request, TAG_LAN_GATEWAY, dialog.lanGateway);
    PushIPv4(request, TAG_DHCPD_START, dialog.dhcpStart);
    PushIPv4(request, TAG_DHCPD_END, dialog.dhcpEnd);
}
