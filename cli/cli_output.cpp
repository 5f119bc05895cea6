// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Formatting the results for people and for scripts.
#include "cli/cli_output.h"

#include "cli/settings_table.h"
#include "core/details_rows.h"
#include "platform/wire_code_page.h"
#include "protocol/message.h"
#include "protocol/value_codec.h"
#include "res/core_strings.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

#include <QJsonDocument>

namespace {

// Maps the connection mode byte to the name the text output shows; a mode outside the four known
// ones prints as its number.
QString connectionTypeText(std::uint8_t mode)
{
    switch (mode) {
    case MODE_DHCP:
        return QStringLiteral("DHCP");
    case MODE_FIXED:
        return EnglishText(IDS_STATIC);
    case MODE_PPPOE:
        return QStringLiteral("PPPoE");
    case MODE_PPTP:
        return QStringLiteral("PPTP");
    default:
        return QString::number(mode);
    }
}

QString enabledText(bool enabled)
{
    return EnglishText(enabled ? IDS_ENABLED : IDS_DISABLED);
}

// Reads the optional fields of a details reply into JSON values, null when absent.
class DetailsReader
{
public:
    // Holds only a pointer to the reply and a reference to the code page, so both must outlive the
    // reader.
    DetailsReader(const std::uint8_t* reply, int length, const WireCodePage& codePage)
        : m_reply(reply), m_length(length), m_codePage(codePage)
    {
    }

    // Each reader looks up one tag and yields JSON null when the reply lacks it, so absent fields
    // still appear as keys.
    QJsonValue text(std::uint8_t tag) const
    {
        const auto found = FindText(m_reply, m_length, tag);
        return found ? QJsonValue(m_codePage.Decode(*found)) : QJsonValue();
    }
    QJsonValue address(std::uint8_t tag) const
    {
        const auto found = FindIPv4(m_reply, m_length, tag);
        return found ? QJsonValue(DottedText(*found)) : QJsonValue();
    }
    QJsonValue mac(std::uint8_t tag) const
    {
        const auto found = FindMac(m_reply, m_length, tag);
        return found ? QJsonValue(MacColonsText(found->data())) : QJsonValue();
    }
    QJsonValue connection(std::uint8_t tag) const
    {
        const auto found = FindByte(m_reply, m_length, tag);
        // A type outside the choices keeps its number.
        return found ? ChoiceJson(SettingId::Wan, *found) : QJsonValue();
    }
    // Any mode byte other than STORAGE_REPLY_FIXED counts as DHCP, so an unexpected value reads as
    // true rather than null.
    QJsonValue dhcp() const
    {
        const auto found = FindByte(m_reply, m_length, TAG_IP_MODE);
        return found ? QJsonValue(*found != STORAGE_REPLY_FIXED) : QJsonValue();
    }
    QJsonValue version() const
    {
        const auto found = FindVersion(m_reply, m_length);
        return found ? QJsonValue(QString::fromStdString(*found)) : QJsonValue();
    }

private:
    const std::uint8_t* m_reply;
    int m_length;
    const WireCodePage& m_codePage;
};

struct Line
{
    QString label;
    QString value;
};

// "Label: value", or "Label:" alone when there is no value, so no line ends in a blank.
QString labelLine(const QString& label, const QString& value)
{
    return value.isEmpty() ? label + QStringLiteral(":\n")
                           : label + QStringLiteral(": ") + value + QLatin1Char('\n');
}

// Joins the lines in the order given, each through labelLine, so an empty value still prints its
// label.
QString labelled(std::initializer_list<Line> lines)
{
    QString text;
    for (const Line& line : lines)
        text += labelLine(line.label, line.value);
    return text;
}

// The if constexpr picks the storage accessor for StorageSettings and the gateway accessor
// otherwise; a setting without an accessor for that kind is left out, so the two kinds yield
// different key sets.
template <typename Model>
QJsonObject settingsJson(const Model& settings, const WireCodePage& codePage)
{
    QJsonObject object;
    for (const Setting& setting : Settings()) {
        if constexpr (std::is_same_v<Model, StorageSettings>) {
            if (setting.storage)
                object.insert(QLatin1String(setting.key), setting.storage(settings, codePage));
        } else if (setting.gateway) {
            object.insert(QLatin1String(setting.key), setting.gateway(settings, codePage));
        }
    }
    return object;
}

} // namespace

QString DottedText(std::uint32_t address)
{
    return QString::fromStdString(FormatIPv4(address));
}

// Fields are joined in month, day, year order with slashes, and TimeText likewise with colons;
// both are read as Latin-1.
QString DateText(const SystemSettings& system)
{
    return QString::fromLatin1(system.month + '/' + system.day + '/' + system.year);
}

QString TimeText(const SystemSettings& system)
{
    return QString::fromLatin1(system.hour + ':' + system.minute + ':' + system.second);
}

// Widths are measured over every row including the header, so a column is never narrower than its
// title.
QString DiscoverTable(const std::vector<FoundServer>& servers)
{
    std::vector<QStringList> rows = {{QStringLiteral("NAME"), QStringLiteral("ADDRESS"),
                                      QStringLiteral("WORKGROUP"), QStringLiteral("MAC"),
                                      QStringLiteral("INTERFACE")}};
    for (const FoundServer& server : servers)
        rows.push_back({server.name, DottedText(server.address), server.workgroup,
                        MacColonsText(server.mac.data()), server.interfaceName});
    std::vector<qsizetype> widths(rows.front().size(), 0);
    for (const QStringList& row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[std::size_t(column)] = std::max(widths[std::size_t(column)], row[column].size());
    }
    QString table;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype column = 0; column < row.size(); ++column) {
            // Every column but the last is padded to its widest cell plus two spaces; the last
            // keeps its own length.
            const bool last = column + 1 == row.size();
            line += last ? row[column] : row[column].leftJustified(widths[std::size_t(column)] + 2);
        }
        // An empty last cell, such as a missing interface name, would leave the padding of the
        // column before it; trimming keeps lines free of trailing blanks.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        table += line + QLatin1Char('\n');
    }
    return table;
}

// The reachable and note keys appear only when reachability is known; an unreachable server gets a
// note naming its interface when it has no address there, otherwise naming the network.
QJsonObject DiscoverJson(const FoundServer& server)
{
    QJsonObject object{{QStringLiteral("name"), server.name},
                       {QStringLiteral("address"), DottedText(server.address)},
                       {QStringLiteral("workgroup"), server.workgroup},
                       {QStringLiteral("mac"), MacColonsText(server.mac.data())},
                       {QStringLiteral("interface"), server.interfaceName}};
    // A new server often still has its factory address: set up by mac, it needs a new one
    // before its page or a browser can reach it.
    if (server.reachable) {
        object[QStringLiteral("reachable")] = *server.reachable;
        if (!*server.reachable)
            object[QStringLiteral("note")] =
                server.noOwnAddress ? EnglishText(IDS_NO_ADDRESS_HERE).arg(server.interfaceName)
                                    : EnglishText(IDS_NOT_REACHABLE).arg(server.network);
    }
    return object;
}

QString DetailsText(const std::uint8_t* reply, int length, const WireCodePage& codePage)
{
    QString text;
    // Rows come from the shared details builder; a row labelled None becomes a blank line and the
    // WAN and LAN headings stand alone on their line.
    for (const DetailsRow& row : BuildDetailsRows(reply, length, codePage.windowsNumber())) {
        const QString label = EnglishText(StringNumberOf(row.label));
        if (row.label == CoreMessage::None)
            text += QLatin1Char('\n');
        else if (row.label == CoreMessage::WanSettings || row.label == CoreMessage::LanSettings)
            text += label + QLatin1Char('\n');
        else
            text += labelLine(label, row.valueString != CoreMessage::None
                                         ? EnglishText(StringNumberOf(row.valueString))
                                         : codePage.Decode(row.value));
    }
    return text;
}

QJsonObject DetailsJson(const std::uint8_t* reply, int length, const WireCodePage& codePage)
{
    const DetailsReader read(reply, length, codePage);
    QJsonObject object{{QStringLiteral("name"), read.text(TAG_NAME)},
                       {QStringLiteral("workgroup"), read.text(TAG_WORKGROUP)},
                       {QStringLiteral("version"), read.version()}};
    // A reply without the gateway model tag is taken as a storage server, whose single interface
    // uses the unprefixed keys.
    if (!HasTag(reply, length, TAG_GATEWAY_MODEL)) {
        object.insert(QStringLiteral("kind"), QStringLiteral("storage"));
        object.insert(QStringLiteral("mac"), read.mac(TAG_MAC));
        object.insert(QStringLiteral("dhcp"), read.dhcp());
        object.insert(QStringLiteral("address"), read.address(TAG_IP));
        object.insert(QStringLiteral("netmask"), read.address(TAG_NETMASK));
        object.insert(QStringLiteral("gateway"), read.address(TAG_GATEWAY));
        return object;
    }
    // A gateway reuses the main tags for its WAN side and the LAN tags for its LAN side, so each
    // gets the same five keys under its prefix.
    object.insert(QStringLiteral("kind"), QStringLiteral("gateway"));
    object.insert(QStringLiteral("wan_mac"), read.mac(TAG_MAC));
    object.insert(QStringLiteral("wan_connection_type"), read.connection(TAG_IP_MODE));
    object.insert(QStringLiteral("wan_address"), read.address(TAG_IP));
    object.insert(QStringLiteral("wan_netmask"), read.address(TAG_NETMASK));
    object.insert(QStringLiteral("wan_gateway"), read.address(TAG_GATEWAY));
    object.insert(QStringLiteral("lan_mac"), read.mac(TAG_LAN_MAC));
    object.insert(QStringLiteral("lan_connection_type"), read.connection(TAG_LAN_IP_MODE));
    object.insert(QStringLiteral("lan_address"), read.address(TAG_LAN_IP));
    object.insert(QStringLiteral("lan_netmask"), read.address(TAG_LAN_NETMASK));
    object.insert(QStringLiteral("lan_gateway"), read.address(TAG_LAN_GATEWAY));
    return object;
}

// The storage text shows DHCP as enabled only when the mode is exactly MODE_DHCP.
QString SettingsText(const StorageSettings& settings, const WireCodePage& codePage)
{
    return labelled({{EnglishText(IDS_SERVER_NAME), codePage.Decode(settings.system.name)},
                     {QStringLiteral("Date"), DateText(settings.system)},
                     {QStringLiteral("Time"), TimeText(settings.system)},
                     {EnglishText(IDS_DHCP), enabledText(settings.ipMode == MODE_DHCP)},
                     {EnglishText(IDS_IP_ADDRESS), DottedText(settings.ipAddress)},
                     {EnglishText(IDS_SUBNET_MASK), DottedText(settings.subnetMask)},
                     {EnglishText(IDS_GATEWAY), DottedText(settings.gateway)}});
}

// Addresses print even for connection types that do not use them; the DHCP server counts as
// enabled for any value other than DHCPD_OFF.
QString SettingsText(const GatewaySettings& settings, const WireCodePage& codePage)
{
    return labelled(
        {{EnglishText(IDS_SERVER_NAME), codePage.Decode(settings.system.name)},
         {QStringLiteral("Date"), DateText(settings.system)},
         {QStringLiteral("Time"), TimeText(settings.system)},
         {QStringLiteral("WAN Connection Type"), connectionTypeText(settings.wanMode)},
         {QStringLiteral("WAN IP Address"), DottedText(settings.wanAddress)},
         {QStringLiteral("WAN Subnet Mask"), DottedText(settings.wanNetmask)},
         {QStringLiteral("WAN Gateway"), DottedText(settings.wanGateway)},
         {QStringLiteral("PPPoE User"), codePage.Decode(settings.pppoeUser)},
         {QStringLiteral("PPTP Server"), DottedText(settings.pptpServer)},
         {QStringLiteral("PPTP User"), codePage.Decode(settings.pptpUser)},
         {QStringLiteral("LAN IP Address"), DottedText(settings.lanAddress)},
         {QStringLiteral("LAN Subnet Mask"), DottedText(settings.lanNetmask)},
         {QStringLiteral("LAN Gateway"), DottedText(settings.lanGateway)},
         {QStringLiteral("DHCP Server"), enabledText(settings.dhcpServerEnabled != DHCPD_OFF)},
         {QStringLiteral("DHCP Start"), DottedText(settings.dhcpStart)},
         {QStringLiteral("DHCP End"), DottedText(settings.dhcpEnd)}});
}

QJsonObject SettingsJson(const StorageSettings& settings, const WireCodePage& codePage)
{
    return settingsJson(settings, codePage);
}

QJsonObject SettingsJson(const GatewaySettings& settings, const WireCodePage& codePage)
{
    return settingsJson(settings, codePage);
}

// QJsonObject keeps its keys sorted, and the compact form keeps the object on one line, which the
// added line end finishes.
QString JsonLine(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) +
           QLatin1Char('\n');
}

// A null pointer from the table, for a number it lacks, becomes an empty QString.
QString EnglishText(int number)
{
    const char* text = EnglishString(number);
    return text ? QString::fromUtf8(text) : QString();
}
