// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Applying the set command's options.
#include "cli/settings_edit.h"

#include "platform/wire_code_page.h"
#include "protocol/message.h"
#include "res/core_strings.h"
#include "res/string_table.h"

#include <variant>

namespace {

std::string latin(const QString& text)
{
    return text.toLatin1().toStdString();
}

void applySystem(SystemSettings& system, const CliRequest& request, const WireCodePage& codePage,
                 const QDateTime& now)
{
    if (request.name)
        system.name = codePage.Encode(*request.name);
    if (request.syncClock) {
        StampClock(system, now);
        return;
    }
    if (request.date) {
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

void set(std::uint32_t& field, const std::optional<std::uint32_t>& value)
{
    if (value)
        field = *value;
}

// The field a rule refused, as the option that sets it.
QString optionOf(const SettingsVerdict& verdict, const GatewaySettings* gateway)
{
    const bool pptp = gateway && gateway->wanMode == MODE_PPTP;
    const bool tooLong = verdict.message == CoreMessage::FieldTooLong;
    switch (verdict.field) {
    case SettingsField::Name:
        return QStringLiteral("--name");
    case SettingsField::Year:
    case SettingsField::Month:
    case SettingsField::Day:
        return QStringLiteral("--date");
    case SettingsField::Hour:
    case SettingsField::Minute:
    case SettingsField::Second:
        return QStringLiteral("--time");
    case SettingsField::Address:
        return QStringLiteral("--ip");
    case SettingsField::WanUser:
        if (tooLong && gateway)
            return gateway->pppoeUser.size() > std::size_t(kUserNameBytes)
                       ? QStringLiteral("--pppoe-user")
                       : QStringLiteral("--pptp-user");
        return pptp ? QStringLiteral("--pptp-user") : QStringLiteral("--pppoe-user");
    case SettingsField::WanPassword:
        if (gateway && gateway->pppoePassword.size() > std::size_t(kPasswordBytes))
            return QStringLiteral("--pppoe-password-file");
        return QStringLiteral("--pptp-password-file");
    case SettingsField::PptpServer:
        return QStringLiteral("--pptp-server");
    case SettingsField::LanAddress:
        return QStringLiteral("--lan-ip");
    case SettingsField::DhcpRange:
        return QStringLiteral("--dhcp-start");
    case SettingsField::None:
        break;
    }
    return {};
}

} // namespace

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
    if (request.wan)
        settings.wanMode = *request.wan;
    set(settings.wanAddress, request.ip);
    set(settings.wanNetmask, request.netmask);
    set(settings.wanGateway, request.gateway);
    if (request.pppoeUser)
        settings.pppoeUser = codePage.Encode(*request.pppoeUser);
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

QString RefusalText(const SettingsVerdict& verdict, const GatewaySettings* settings)
{
    const int number = StringNumberOf(verdict.message);
    const char* english = EnglishString(number);
    QString message = english ? QString::fromUtf8(english) : QString::number(number);
    if (verdict.message == CoreMessage::FieldTooLong)
        message = message.arg(verdict.limit);
    const QString option = optionOf(verdict, settings);
    return option.isEmpty() ? message : option + QStringLiteral(": ") + message;
}

void StampClock(AnySettings& settings, const QDateTime& now)
{
    std::visit([&now](auto& model) { StampClock(model.system, now); }, settings);
}

SettingsEdit EditSettings(const AnySettings& read, const CliRequest& request,
                          const CliSecrets& secrets, const WireCodePage& codePage,
                          const QDateTime& now)
{
    SettingsEdit edit{read, {}, {}};
    if (const auto* storage = std::get_if<StorageSettings>(&read)) {
        if (const QString option = FirstGatewayOnlyOption(request); !option.isEmpty()) {
            edit.refusal =
                option +
                QStringLiteral(": only gateways have this setting; this is a storage server");
            return edit;
        }
        auto& edited = std::get<StorageSettings>(edit.settings);
        ApplyOptions(edited, request, codePage, now);
        edit.verdict = JudgeStorageSettings(edited, *storage, codePage.windowsNumber());
        if (edit.verdict.message != CoreMessage::None)
            edit.refusal = RefusalText(edit.verdict, nullptr);
        return edit;
    }
    auto& edited = std::get<GatewaySettings>(edit.settings);
    ApplyOptions(edited, request, secrets, codePage, now);
    edit.verdict =
        JudgeGatewaySettings(edited, std::get<GatewaySettings>(read), codePage.windowsNumber());
    if (edit.verdict.message != CoreMessage::None)
        edit.refusal = RefusalText(edit.verdict, &edited);
    return edit;
}
