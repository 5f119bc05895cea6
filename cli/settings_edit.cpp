// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Applying the set command's options.
#include "cli/settings_edit.h"

#include "cli/settings_table.h"
#include "platform/wire_code_page.h"
#include "protocol/message.h"
#include "res/core_strings.h"
#include "res/string_table.h"

#include <variant>

namespace {

// Clock texts reach here as digits, so their Latin-1 bytes equal their characters.
std::string latin(const QString& text)
{
    return text.toLatin1().toStdString();
}

// The name goes through the wire code page. The clock comes either from `now` or from the date and
// time options, never from both.
void applySystem(SystemSettings& system, const CliRequest& request, const WireCodePage& codePage,
                 const QDateTime& now)
{
    if (request.name)
        system.name = codePage.Encode(*request.name);
    if (request.syncClock) {
        StampClock(system, now);
        // With --sync-clock the date and time options are dropped, even when they were given.
        return;
    }
    if (request.date) {
        // ClockTexts hold month, day and year in that order, as dateOf fills them for both written
        // forms.
        system.month = latin(request.date->first);
        system.day = latin(request.date->second);
        system.year = latin(request.date->third);
    }
    if (request.time) {
        system.hour = latin(request.time->first);
        system.minute = latin(request.time->second);
        system.second = latin(request.time->third);
    }
}

// An option that was not given leaves the server's value, so an edit changes only what the command
// line names.
void set(std::uint32_t& field, const std::optional<std::uint32_t>& value)
{
    if (value)
        field = *value;
}

// The setting a rule refused.
std::optional<SettingId> refusedSetting(const SettingsVerdict& verdict,
                                        const GatewaySettings* gateway)
{
    const bool pptp = gateway && gateway->wanMode == MODE_PPTP;
    const bool tooLong = verdict.message == CoreMessage::FieldTooLong;
    switch (verdict.field) {
    case SettingsField::Name:
        return SettingId::Name;
    case SettingsField::Year:
    case SettingsField::Month:
    case SettingsField::Day:
        return SettingId::Date;
    case SettingsField::Hour:
    case SettingsField::Minute:
    case SettingsField::Second:
        return SettingId::Time;
    case SettingsField::Address:
        // On a gateway the address rules judge the WAN side.
        return gateway ? SettingId::WanAddress : SettingId::Address;
    case SettingsField::WanUser:
        // Both user names share the WanUser field. A too-long verdict blames the PPPoE user when
        // that name exceeds kUserNameBytes and the PPTP user otherwise; other verdicts follow the
        // WAN mode.
        if (tooLong && gateway)
            return gateway->pppoeUser.size() > std::size_t(kUserNameBytes) ? SettingId::PppoeUser
                                                                           : SettingId::PptpUser;
        return pptp ? SettingId::PptpUser : SettingId::PppoeUser;
    case SettingsField::WanPassword:
        // The same for passwords, measured against kPasswordBytes, with PPTP chosen otherwise.
        if (gateway && gateway->pppoePassword.size() > std::size_t(kPasswordBytes))
            return SettingId::PppoePasswordFile;
        return SettingId::PptpPasswordFile;
    case SettingsField::PptpServer:
        return SettingId::PptpServer;
    case SettingsField::LanAddress:
        return SettingId::LanAddress;
    case SettingsField::DhcpRange:
        // A bad range is blamed on its start.
        return SettingId::DhcpStart;
    case SettingsField::None:
        break;
    }
    return std::nullopt;
}

// Takes the English text of the verdict's string number, or the bare number when the table has
// none. Only FieldTooLong fills a placeholder, with verdict.limit.
QString messageOf(const SettingsVerdict& verdict)
{
    const int number = StringNumberOf(verdict.message);
    const char* english = EnglishString(number);
    QString message = english ? QString::fromUtf8(english) : QString::number(number);
    if (verdict.message == CoreMessage::FieldTooLong)
        message = message.arg(verdict.limit);
    return message;
}

// Sets all three refusal fields together. With a setting, the refusal reads like "--ip: <reason>"
// using the spelling the user typed; without one it is the reason alone.
void refuse(SettingsEdit& edit, const CliRequest& request, std::optional<SettingId> setting,
            const QString& reason)
{
    edit.refused = setting;
    edit.reason = reason;
    edit.refusal = setting
                       ? FlagAsGiven(request, SettingOf(*setting)) + QStringLiteral(": ") + reason
                       : reason;
}

} // namespace

// Produces two-digit, zero-padded fields with a 24-hour hour and a four-digit year, taken from
// `now` in whatever time spec it carries.
void StampClock(SystemSettings& system, const QDateTime& now)
{
    system.month = latin(now.toString(QStringLiteral("MM")));
    system.day = latin(now.toString(QStringLiteral("dd")));
    system.year = latin(now.toString(QStringLiteral("yyyy")));
    system.hour = latin(now.toString(QStringLiteral("HH")));
    system.minute = latin(now.toString(QStringLiteral("mm")));
    system.second = latin(now.toString(QStringLiteral("ss")));
}

void ApplyOptions(StorageSettings& settings, const CliRequest& request,
                  const WireCodePage& codePage, const QDateTime& now)
{
    applySystem(settings.system, request, codePage, now);
    // --ip is applied after --dhcp, so when both are given the mode ends as fixed.
    if (request.dhcp)
        settings.ipMode = MODE_DHCP;
    if (request.ip)
        settings.ipMode = MODE_FIXED;
    set(settings.ipAddress, request.ip);
    set(settings.subnetMask, request.netmask);
    set(settings.gateway, request.gateway);
}

void ApplyOptions(GatewaySettings& settings, const CliRequest& request, const CliSecrets& secrets,
                  const WireCodePage& codePage, const QDateTime& now)
{
    applySystem(settings.system, request, codePage, now);
    // On a gateway the generic address options are its WAN side's.
    if (request.dhcp)
        settings.wanMode = MODE_DHCP;
    if (request.ip)
        settings.wanMode = MODE_FIXED;
    // An explicit --wan comes last and overrides both.
    if (request.wan)
        settings.wanMode = *request.wan;
    set(settings.wanAddress, request.ip);
    set(settings.wanNetmask, request.netmask);
    set(settings.wanGateway, request.gateway);
    if (request.pppoeUser)
        settings.pppoeUser = codePage.Encode(*request.pppoeUser);
    // The file's bytes are read as UTF-8 and then encoded for the wire, like the typed texts.
    if (secrets.pppoePassword)
        settings.pppoePassword = codePage.Encode(QString::fromUtf8(*secrets.pppoePassword));
    set(settings.pptpServer, request.pptpServer);
    if (request.pptpUser)
        settings.pptpUser = codePage.Encode(*request.pptpUser);
    if (secrets.pptpPassword)
        settings.pptpPassword = codePage.Encode(QString::fromUtf8(*secrets.pptpPassword));
    set(settings.lanAddress, request.lanIp);
    set(settings.lanNetmask, request.lanNetmask);
    set(settings.lanGateway, request.lanGateway);
    if (request.dhcpServer)
        settings.dhcpServerEnabled = *request.dhcpServer;
    set(settings.dhcpStart, request.dhcpStart);
    set(settings.dhcpEnd, request.dhcpEnd);
}

// Whichever model the variant holds gets its system clock stamped.
void StampClock(AnySettings& settings, const QDateTime& now)
{
    std::visit([&now](auto& model) { StampClock(model.system, now); }, settings);
}

// Copies the read settings, lays the options over the copy and judges it against the unchanged
// read. A refusal is recorded in the returned edit, which still carries the edited settings.
SettingsEdit EditSettings(const AnySettings& read, const CliRequest& request,
                          const CliSecrets& secrets, const WireCodePage& codePage,
                          const QDateTime& now)
{
    // Starts as the read settings with an empty verdict and no refusal, so an edit that is not
    // refused has an empty refusal and reason.
    SettingsEdit edit{read, {}, {}, {}, {}};
    if (const auto* storage = std::get_if<StorageSettings>(&read)) {
        // Gateway-only options are refused before anything is applied, and the verdict stays
        // empty. The option returned must be one that SettingByFlag finds once its two dashes are
        // dropped.
        if (const QString option = FirstGatewayOnlyOption(request); !option.isEmpty()) {
            refuse(edit, request, SettingByFlag(option.mid(2))->id,
                   QStringLiteral("only gateways have this setting; this is a storage server"));
            return edit;
        }
        auto& edited = std::get<StorageSettings>(edit.settings);
        ApplyOptions(edited, request, codePage, now);
        // Judged against the settings as read, with the code page's Windows number.
        edit.verdict = JudgeStorageSettings(edited, *storage, codePage.windowsNumber());
        if (edit.verdict.message != CoreMessage::None)
            refuse(edit, request, refusedSetting(edit.verdict, nullptr), messageOf(edit.verdict));
        return edit;
    }
    // Anything that is not a storage server is taken to hold GatewaySettings.
    auto& edited = std::get<GatewaySettings>(edit.settings);
    ApplyOptions(edited, request, secrets, codePage, now);
    edit.verdict =
        JudgeGatewaySettings(edited, std::get<GatewaySettings>(read), codePage.windowsNumber());
    if (edit.verdict.message != CoreMessage::None)
        refuse(edit, request, refusedSetting(edit.verdict, &edited), messageOf(edit.verdict));
    return edit;
}
