// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Core messages as string numbers.
#include "res/core_strings.h"

#include "res/resource_ids.h"

// Returns the IDS_ number whose text shows `message`. CoreMessage::None gives 0, a number the
// string table does not hold because its numbers start at 101, so EnglishString(0) yields nullptr
// and callers can test for 0 before looking anything up.
int StringNumberOf(CoreMessage message)
{
    // With no default label, a compiler's enum-switch check can report any CoreMessage that gets
    // no case here.
    switch (message) {
    case CoreMessage::None:
        return 0;
    case CoreMessage::InvalidServerName:
        return IDS_INVALID_SERVER_NAME;
    case CoreMessage::AddressRequired:
        return IDS_ADDRESS_REQUIRED;
    case CoreMessage::InvalidYear:
        return IDS_INVALID_YEAR;
    case CoreMessage::InvalidMonth:
        return IDS_INVALID_MONTH;
    case CoreMessage::InvalidDay:
        return IDS_INVALID_DAY;
    case CoreMessage::InvalidHour:
        return IDS_INVALID_HOUR;
    case CoreMessage::InvalidMinute:
        return IDS_INVALID_MINUTE;
    case CoreMessage::InvalidSecond:
        return IDS_INVALID_SECOND;
    case CoreMessage::NullUserName:
        return IDS_NULL_USER_NAME;
    case CoreMessage::FieldTooLong:
        return IDS_FIELD_TOO_LONG;
    case CoreMessage::ServerName:
        return IDS_SERVER_NAME;
    case CoreMessage::WorkgroupName:
        return IDS_WORKGROUP_NAME;
    case CoreMessage::Version:
        return IDS_VERSION;
    case CoreMessage::MacAddress:
        return IDS_MAC_ADDRESS;
    case CoreMessage::Dhcp:
        return IDS_DHCP;
    case CoreMessage::ConnectionType:
        return IDS_CONNECTION_TYPE;
    case CoreMessage::IpAddress:
        return IDS_IP_ADDRESS;
    case CoreMessage::SubnetMask:
        return IDS_SUBNET_MASK;
    case CoreMessage::Gateway:
        return IDS_GATEWAY;
    case CoreMessage::WanSettings:
        return IDS_WAN_SETTINGS;
    case CoreMessage::LanSettings:
        return IDS_LAN_SETTINGS;
    case CoreMessage::Enabled:
        return IDS_ENABLED;
    case CoreMessage::Disabled:
        return IDS_DISABLED;
    case CoreMessage::Static:
        return IDS_STATIC;
    }
    // Reached only when `message` equals none of the case labels, such as an integer cast to
    // CoreMessage; it then yields 0, as None does.
    return 0;
}

// Only the eight listed events have a text of their own; NoReply borrows the server-disconnected
// message, number 118.
int StringNumberOf(ExchangeEvent event)
{
    switch (event) {
    case ExchangeEvent::LoginRefused:
        return IDS_LOGIN_REFUSED;
    case ExchangeEvent::SettingsIncomplete:
        return IDS_SETTINGS_INCOMPLETE;
    case ExchangeEvent::WrittenByReadBack:
        return IDS_WRITE_SHOWN_BY_READBACK;
    case ExchangeEvent::NotTaken:
        return IDS_WRITE_NOT_TAKEN;
    case ExchangeEvent::InUse:
        return IDS_SETUP_IN_USE;
    case ExchangeEvent::WriteFailed:
        return IDS_WRITE_FAILED;
    case ExchangeEvent::NoReply:
        return IDS_SERVER_DISCONNECTED;
    case ExchangeEvent::InterfaceGone:
        return IDS_INTERFACE_GONE;
    // Unlike the CoreMessage switch, this default label sends every other event, including any
    // enumerator given no case, to 0 without a compiler warning.
    default:
        return 0;
    }
}
