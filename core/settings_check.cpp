// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Comparing a read-back with the write it should show.
#include "core/settings_check.h"

#include "protocol/message.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr long long kClockTolerance = 120; // seconds

std::optional<long long> number(const std::string& text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(long long year, long long month, long long day)
{
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The clock texts as seconds; nothing when one is not a number.
std::optional<long long> clockSeconds(const SystemSettings& system)
{
    const auto year = number(system.year), month = number(system.month), day = number(system.day);
    const auto hour = number(system.hour), minute = number(system.minute),
               second = number(system.second);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    return daysFromCivil(*year, *month, *day) * 86400 + *hour * 3600 + *minute * 60 + *second;
}

bool clockAt(const SystemSettings& found, const SystemSettings& written, Duration sinceWrite)
{
    const auto now = clockSeconds(found), then = clockSeconds(written);
    if (!now || !then)
        return false;
    const long long expected =
        *then + std::chrono::duration_cast<std::chrono::seconds>(sinceWrite).count();
    return std::llabs(*now - expected) <= kClockTolerance;
}

SystemSettings withoutClock(SystemSettings system)
{
    system.month = system.day = system.year = system.hour = system.minute = system.second = {};
    return system;
}

// Everything but the clock, as the server reports it back.
StorageSettings comparable(StorageSettings settings)
{
    settings.system = withoutClock(settings.system);
    // A write says DHCP or fixed; the reply reports fixed or "anything else".
    settings.ipMode = settings.ipMode == MODE_DHCP ? MODE_DHCP : MODE_FIXED;
    return settings;
}

GatewaySettings comparable(GatewaySettings settings)
{
    settings.system = withoutClock(settings.system);
    settings.dhcpServerEnabled = settings.dhcpServerEnabled != DHCPD_OFF ? DHCPD_ON : DHCPD_OFF;
    return settings;
}

template <typename Settings>
WriteCheck check(const Settings& written, const Settings& before, const Settings& found,
                 bool withClock, Duration sinceWrite)
{
    const bool clockInPlace = !withClock || clockAt(found.system, written.system, sinceWrite);
    if (comparable(found) == comparable(written) && clockInPlace)
        return WriteCheck::InPlace;
    if (comparable(found) == comparable(before))
        return WriteCheck::Untouched;
    return WriteCheck::Other;
}

} // namespace

WriteCheck CheckWrite(const AnySettings& written, const AnySettings& before,
                      const AnySettings& found, bool withClock, Duration sinceWrite)
{
    if (written.index() != before.index() || written.index() != found.index())
        return WriteCheck::Other;
    if (const auto* storage = std::get_if<StorageSettings>(&written))
        return check(*storage, std::get<StorageSettings>(before), std::get<StorageSettings>(found),
                     withClock, sinceWrite);
    return check(std::get<GatewaySettings>(written), std::get<GatewaySettings>(before),
                 std::get<GatewaySettings>(found), withClock, sinceWrite);
}
