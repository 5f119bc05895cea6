// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Comparing a read-back with the write it should show.
#include "core/settings_check.h"

#include "core/clock_fields.h"
#include "protocol/message.h"

namespace {

bool clockAt(const SystemSettings& found, const SystemSettings& written, ClockReading reading)
{
    const auto now = ClockSeconds(found), then = ClockSeconds(written);
    if (!now || !then || !ClockReadingConclusive(reading))
        return false;
    using std::chrono::seconds;
    const seconds ran{*now - *then};
    return ran >= reading.earliest - kClockResolution && ran <= reading.latest + kClockResolution;
}

SystemSettings withoutClock(SystemSettings system)
{
    system.month = system.day = system.year = system.hour = system.minute = system.second = {};
    return system;
}

// Everything but the clock and what the server assigns itself, as the server reports it back.
StorageSettings comparable(StorageSettings settings)
{
    settings.system = withoutClock(settings.system);
    // A write says DHCP or fixed; the reply reports fixed or "anything else".
    settings.ipMode = settings.ipMode == MODE_DHCP ? MODE_DHCP : MODE_FIXED;
    // A DHCP server gives the address, mask and gateway.
    if (settings.ipMode == MODE_DHCP)
        settings.ipAddress = settings.subnetMask = settings.gateway = 0;
    return settings;
}

GatewaySettings comparable(GatewaySettings settings)
{
    settings.system = withoutClock(settings.system);
    settings.dhcpServerEnabled = settings.dhcpServerEnabled != DHCPD_OFF ? DHCPD_ON : DHCPD_OFF;
    // The WAN side's addresses come from its DHCP server or from the provider.
    if (settings.wanMode == MODE_DHCP || settings.wanMode == MODE_PPPOE ||
        settings.wanMode == MODE_PPTP)
        settings.wanAddress = settings.wanNetmask = settings.wanGateway = 0;
    return settings;
}

template <typename Settings>
WriteCheck check(const Settings& written, const Settings& before, const Settings& found,
                 bool withClock, ClockReading reading)
{
    const bool clockInPlace = !withClock || clockAt(found.system, written.system, reading);
    if (comparable(found) == comparable(written) && clockInPlace)
        return WriteCheck::InPlace;
    if (comparable(found) == comparable(before))
        return WriteCheck::Untouched;
    return WriteCheck::Other;
}

} // namespace

WriteCheck CheckWrite(const AnySettings& written, const AnySettings& before,
                      const AnySettings& found, bool withClock, ClockReading reading)
{
    if (written.index() != before.index() || written.index() != found.index())
        return WriteCheck::Other;
    if (const auto* storage = std::get_if<StorageSettings>(&written))
        return check(*storage, std::get<StorageSettings>(before), std::get<StorageSettings>(found),
                     withClock, reading);
    return check(std::get<GatewaySettings>(written), std::get<GatewaySettings>(before),
                 std::get<GatewaySettings>(found), withClock, reading);
}

bool ClockReadingConclusive(ClockReading reading)
{
    return reading.latest >= reading.earliest &&
           reading.latest - reading.earliest + 2 * kClockResolution < kClockWriteThreshold;
}
