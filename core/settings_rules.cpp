// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/settings_rules.h"

#include "core/clock_fields.h"
#include "core/server_name.h"
#include "protocol/message.h"

// The order is year to second, and judgeClock checks the rules in this order. kClockFields must
// list the fields at the same indexes, so reordering one table means reordering the other.
const std::array<ClockRule, 6> kClockRules = {{
    // The year has four characters on the wire: a longer one would arrive cut, so it is
    // refused like any other year out of range.
    {&SystemSettings::year, 0, kMaxYear, CoreMessage::InvalidYear, true, true},
    {&SystemSettings::month, 1, 12, CoreMessage::InvalidMonth, false, true},
    {&SystemSettings::day, 1, 31, CoreMessage::InvalidDay, false, true},
    {&SystemSettings::hour, 0, 23, CoreMessage::InvalidHour, false, true},
    {&SystemSettings::minute, 0, 59, CoreMessage::InvalidMinute, false, true},
    {&SystemSettings::second, 0, 59, CoreMessage::InvalidSecond, false, false},
}};

std::optional<std::string> NormaliseClockField(const ClockRule& rule, std::string_view text)
{
    // A value outside the rule's range gives nothing. For example, month "13" is refused, while
    // hour "7" is formatted with two digits.
    const long long value = ReadClockNumber(text);
    if (value < rule.lowest || value > rule.highest)
        return std::nullopt;
    return rule.isYear ? FormatYear(value) : FormatTwoDigits(value);
}

CoreMessage CheckServerName(std::string_view name, int codePage)
{
    return IsValidServerName(name, codePage) ? CoreMessage::None : CoreMessage::InvalidServerName;
}

CoreMessage CheckNetwork(std::uint32_t address, std::uint32_t mask)
{
    return address == 0 || mask == 0 ? CoreMessage::AddressRequired : CoreMessage::None;
}

CoreMessage CheckWanSide(const GatewaySettings& settings)
{
    // Only the fixed, PPPoE and PPTP modes have requirements; DHCP and any unknown mode pass.
    switch (settings.wanMode) {
    case MODE_FIXED:
        return CheckNetwork(settings.wanAddress, settings.wanNetmask);
    case MODE_PPPOE:
        // A password may be empty; a user name of spaces is a name.
        return settings.pppoeUser.empty() ? CoreMessage::NullUserName : CoreMessage::None;
    case MODE_PPTP:
        // The server is checked before the user, so a PPTP setting missing both reports
        // AddressRequired.
        if (settings.pptpServer == 0)
            return CoreMessage::AddressRequired;
        return settings.pptpUser.empty() ? CoreMessage::NullUserName : CoreMessage::None;
    default:
        return CoreMessage::None;
    }
}

CoreMessage CheckDhcpRange(const GatewaySettings& settings)
{
    // The range is checked only when the flag is exactly DHCPD_ON; any other value skips the
    // check.
    if (settings.dhcpServerEnabled != DHCPD_ON)
        return CoreMessage::None;
    return settings.dhcpStart == 0 || settings.dhcpEnd == 0 ? CoreMessage::AddressRequired
                                                            : CoreMessage::None;
}

bool ClockChanged(const SystemSettings& edited, const SystemSettings& received)
{
    // The seconds rule has countsAsChange false, so a clock differing only in seconds counts as
    // unchanged.
    for (const ClockRule& rule : kClockRules) {
        if (rule.countsAsChange && edited.*rule.field != received.*rule.field)
            return true;
    }
    return false;
}

bool DhcpServerChanged(const GatewaySettings& edited, const GatewaySettings& received)
{
    if (edited.dhcpServerEnabled != received.dhcpServerEnabled)
        return true;
    // While the server stays off, a moved range is no change.
    return edited.dhcpServerEnabled == DHCPD_ON &&
           (edited.dhcpStart != received.dhcpStart || edited.dhcpEnd != received.dhcpEnd);
}

bool StorageConfigChanged(const StorageSettings& edited, const StorageSettings& received)
{
    // Storage settings have no credentials, so the name and the four network fields decide.
    return edited.ipMode != received.ipMode || edited.ipAddress != received.ipAddress ||
           edited.subnetMask != received.subnetMask || edited.gateway != received.gateway ||
           edited.system.name != received.system.name;
}

bool GatewayConfigChanged(const GatewaySettings& edited, const GatewaySettings& received)
{
    const GatewaySettings& was = received;
    // Credentials count only for the edited mode: a changed PPPoE password while the mode stays
    // DHCP is no change. The DHCP server fields are left out here; DhcpServerChanged covers them.
    const bool credentialsChanged =
        (edited.wanMode == MODE_PPPOE &&
         (edited.pppoeUser != was.pppoeUser || edited.pppoePassword != was.pppoePassword)) ||
        (edited.wanMode == MODE_PPTP &&
         (edited.pptpUser != was.pptpUser || edited.pptpPassword != was.pptpPassword));
    return edited.wanMode != was.wanMode || edited.wanAddress != was.wanAddress ||
           edited.wanNetmask != was.wanNetmask || edited.wanGateway != was.wanGateway ||
           edited.pptpServer != was.pptpServer || edited.lanAddress != was.lanAddress ||
           edited.lanNetmask != was.lanNetmask || edited.lanGateway != was.lanGateway ||
           credentialsChanged || edited.system.name != was.system.name;
}

namespace {

constexpr SettingsField kClockFields[] = {SettingsField::Year,   SettingsField::Month,
                                          SettingsField::Day,    SettingsField::Hour,
                                          SettingsField::Minute, SettingsField::Second};

// A refused verdict keeps configChanged and writeWithoutRestart false.
SettingsVerdict refused(CoreMessage message, SettingsField field, int limit = 0)
{
    SettingsVerdict verdict;
    verdict.message = message;
    verdict.field = field;
    verdict.limit = limit;
    return verdict;
}

// The name rule and its byte limit.
SettingsVerdict judgeSystem(const SystemSettings& edited, int codePage)
{
    // The name rule runs before the length check, so a 20-byte name with a forbidden character
    // reports InvalidServerName. The length is counted in bytes, so seven double-byte characters
    // already reach the 14-byte limit.
    if (const auto message = CheckServerName(edited.name, codePage); message != CoreMessage::None)
        return refused(message, SettingsField::Name);
    if (edited.name.size() > static_cast<std::size_t>(kServerNameBytes))
        return refused(CoreMessage::FieldTooLong, SettingsField::Name, kServerNameBytes);
    return {};
}

// Each normalised text is written back at once. A refusal at the day leaves the year and month
// normalised and the later fields untouched.
SettingsVerdict judgeClock(SystemSettings& edited)
{
    for (std::size_t i = 0; i < kClockRules.size(); ++i) {
        const ClockRule& rule = kClockRules[i];
        const auto normal = NormaliseClockField(rule, edited.*rule.field);
        if (!normal)
            return refused(rule.message, kClockFields[i]);
        edited.*rule.field = *normal;
    }
    return {};
}

} // namespace

SettingsVerdict JudgeStorageSettings(StorageSettings& edited, const StorageSettings& received,
                                     int codePage)
{
    // Storage settings have no text-length step: name, then clock, then the address only in fixed
    // mode.
    SettingsVerdict verdict = judgeSystem(edited.system, codePage);
    if (verdict.message == CoreMessage::None)
        verdict = judgeClock(edited.system);
    if (verdict.message == CoreMessage::None && edited.ipMode == MODE_FIXED) {
        if (const auto message = CheckNetwork(edited.ipAddress, edited.subnetMask);
            message != CoreMessage::None)
            verdict = refused(message, SettingsField::Address);
    }
    if (verdict.message != CoreMessage::None)
        return verdict;
    // Both decision flags are computed only once every rule has held.
    verdict.configChanged = StorageConfigChanged(edited, received);
    // For a storage server, only a clock change writes without restart.
    verdict.writeWithoutRestart = ClockChanged(edited.system, received.system);
    return verdict;
}

SettingsVerdict JudgeGatewaySettings(GatewaySettings& edited, const GatewaySettings& received,
                                     int codePage)
{
    SettingsVerdict verdict = judgeSystem(edited.system, codePage);
    if (verdict.message != CoreMessage::None)
        return verdict;
    // The dialog reads its texts in this order, each against its field's limit.
    const struct
    {
        // The entries refer to `edited`'s own texts. The lengths of all four are checked whatever
        // the WAN mode, and both user names report the WanUser field.
        const std::string& text;
        int limit;
        SettingsField field;
    } kTexts[] = {{edited.pppoeUser, kUserNameBytes, SettingsField::WanUser},
                  {edited.pppoePassword, kPasswordBytes, SettingsField::WanPassword},
                  {edited.pptpUser, kUserNameBytes, SettingsField::WanUser},
                  {edited.pptpPassword, kPasswordBytes, SettingsField::WanPassword}};
    for (const auto& text : kTexts) {
        if (text.text.size() > static_cast<std::size_t>(text.limit))
            return refused(CoreMessage::FieldTooLong, text.field, text.limit);
    }
    // The clock is checked only after every text length has passed.
    verdict = judgeClock(edited.system);
    if (verdict.message != CoreMessage::None)
        return verdict;
    if (const auto message = CheckWanSide(edited); message != CoreMessage::None) {
        // In PPTP mode, AddressRequired points at the PPTP server and NullUserName at the user.
        // Otherwise AddressRequired comes from fixed mode and points at the WAN address.
        const bool pptpServer =
            edited.wanMode == MODE_PPTP && message == CoreMessage::AddressRequired;
        return refused(message, pptpServer                             ? SettingsField::PptpServer
                                : message == CoreMessage::NullUserName ? SettingsField::WanUser
                                                                       : SettingsField::Address);
    }
    // The LAN network is required in every WAN mode.
    if (const auto message = CheckNetwork(edited.lanAddress, edited.lanNetmask);
        message != CoreMessage::None)
        return refused(message, SettingsField::LanAddress);
    if (const auto message = CheckDhcpRange(edited); message != CoreMessage::None)
        return refused(message, SettingsField::DhcpRange);
    verdict.configChanged = GatewayConfigChanged(edited, received);
    // Switching the gateway's DHCP server or moving its active range is also written without
    // restart, alongside a clock change.
    verdict.writeWithoutRestart =
        ClockChanged(edited.system, received.system) || DhcpServerChanged(edited, received);
    return verdict;
}
