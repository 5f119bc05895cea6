// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of the settings a server holds, with where get --json reads each from.
#include "cli/table_rows.h"

#include "cli/apply_document.h"
#include "cli/cli_output.h"
#include "platform/wire_code_page.h"
#include "protocol/message.h"

namespace {

// Left undefined for every type but a pointer to a data member, so naming anything else as a field
// fails to compile.
template <typename> struct ModelOf;
// Takes the class out of a pointer-to-member type: for `Value Model::*`, `type` is Model.
template <typename Model, typename Value> struct ModelOf<Value Model::*>
{
    using type = Model;
};
// For example, ModelOfField<&StorageSettings::ipAddress> is StorageSettings. That lets dotted and
// text take the model that owns the field, so one template fits both StorageSettings and
// GatewaySettings.
template <auto Field> using ModelOfField = typename ModelOf<decltype(Field)>::type;

// Ignores the code page, because an address field is printed as dotted text.
template <auto Field> QJsonValue dotted(const ModelOfField<Field>& model, const WireCodePage&)
{
    return DottedText(model.*Field);
}

// Decodes the field's bytes with the wire code page, so the JSON holds the text as the code page
// reads it.
template <auto Field> QJsonValue text(const ModelOfField<Field>& model, const WireCodePage& page)
{
    return page.Decode(model.*Field);
}

// Both models keep the name under `system`, so one template serves both readers of the name row.
template <typename Model> QJsonValue nameOf(const Model& model, const WireCodePage& page)
{
    return page.Decode(model.system.name);
}

// Reads only `system`, like nameOf, so both models share it.
template <typename Model> QJsonValue dateOf(const Model& model, const WireCodePage&)
{
    return DateText(model.system);
}

// Reads only `system`, like dateOf.
template <typename Model> QJsonValue timeOf(const Model& model, const WireCodePage&)
{
    return TimeText(model.system);
}

// Does not look at the model. The type alone decides, so a storage reading always reports storage
// and a gateway reading always reports gateway.
template <typename Model> QJsonValue kindOf(const Model&, const WireCodePage&)
{
    const bool storage = std::is_same_v<Model, StorageSettings>;
    return ChoiceJson(SettingId::Kind, int(storage ? ServerKind::Storage : ServerKind::Gateway));
}

} // namespace

// Builds a new vector on every call. .storage and .gateway hold the readers get --json uses for
// each model, and a row without one is absent from that model's JSON. For example, dhcp and
// address print only for storage, and wan only for a gateway. mac has no reader but prints beside
// both. .needs names a row that must come with this one, and .conflicts names rows that may not.
// The storage and gateway address rows share CliRequest fields: address and wan_address both fill
// `ip`, and netmask and gateway share theirs with the wan_ rows.
std::vector<Setting> ServerSettingRows()
{
    using enum SettingId;
    // mac and kind set no .commands, so no command takes them as options; they appear only in
    // apply documents. The date and time rows are InDocument::Ignored, so a document may hold
    // them, but they are not written. sync_clock conflicts with date and time, so one request
    // cannot both copy this computer's clock and give a date. The restart flag marks the rows
    // whose change may need a restart.
    return {
        {.id = Mac,
         .key = "mac",
         .type = ValueType::Mac,
         .document = InDocument::Yes,
         .help = "the server's hardware address, such as 02-4B-53-00-00-01",
         .printedBeside = true},
        {.id = Kind,
         .key = "kind",
         .type = ValueType::Choice,
         .document = InDocument::Yes,
         .choices = {{"storage", int(ServerKind::Storage)}, {"gateway", int(ServerKind::Gateway)}},
         .help = "what the server must be; a server of the other kind fails",
         .storage = kindOf<StorageSettings>,
         .gateway = kindOf<GatewaySettings>},
        {.id = Name,
         .key = "name",
         .type = ValueType::Text,
         .scope = Scope::Both,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::name,
         .value = "NAME",
         .help = "server name",
         .manual = "The server's name.",
         .storage = nameOf<StorageSettings>,
         .gateway = nameOf<GatewaySettings>},
        {.id = Date,
         .key = "date",
         .type = ValueType::Date,
         .scope = Scope::Both,
         .commands = kSet,
         .document = InDocument::Ignored,
         .field = &CliRequest::date,
         .value = "DATE",
         .help = "the server's date, MM/DD/YYYY or YYYY-MM-DD",
         .manual = "The server's date, as MM/DD/YYYY or as YYYY-MM-DD (ISO 8601, what *date +%F* "
                   "prints); get --json prints MM/DD/YYYY. The date in an apply document is "
                   "ignored: a backup's clock is never written back.",
         .storage = dateOf<StorageSettings>,
         .gateway = dateOf<GatewaySettings>},
        {.id = Time,
         .key = "time",
         .type = ValueType::Time,
         .scope = Scope::Both,
         .commands = kSet,
         .document = InDocument::Ignored,
         .field = &CliRequest::time,
         .value = "TIME",
         .help = "the server's time, HH:MM:SS or HH:MM (seconds 00)",
         .manual = "The server's time, as HH:MM:SS or as HH:MM, which sets the seconds to 00; get "
                   "--json prints HH:MM:SS. The time in an apply document is ignored, as the date.",
         .storage = timeOf<StorageSettings>,
         .gateway = timeOf<GatewaySettings>},
        {.id = SyncClock,
         .key = "sync_clock",
         .scope = Scope::Both,
         .commands = kSet,
         .document = InDocument::Yes,
         .field = &CliRequest::syncClock,
         .conflicts = {Date, Time},
         .help = "the server's date and time from this computer's clock",
         .manual = "Sets the server's date and time from this computer's local clock, read just "
                   "before the write; set sends them always, even when the server's clock agrees "
                   "to the minute. In an apply document *sync_clock: true* sets the clock only "
                   "when it is more than 60 seconds off; a clock that agrees leaves the server "
                   "unchanged."},
        {.id = Dhcp,
         .key = "dhcp",
         .scope = Scope::Storage,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::dhcp,
         .conflicts = {Address, Wan},
         .help = "address by DHCP (a gateway's WAN side: like --wan dhcp)",
         .manual = "The server takes its address by DHCP; on a gateway its WAN side does, like "
                   "--wan dhcp. In an apply document *dhcp: false* needs the fixed address under "
                   "*address*; with *dhcp: true* the addresses in the entry are the ones the "
                   "server was given and are not written.",
         .storage = [](const StorageSettings& s, const WireCodePage&) -> QJsonValue {
             // Reports true only for MODE_DHCP; any other ipMode prints false.
             return s.ipMode == MODE_DHCP;
         }},
        {.id = Address,
         .key = "address",
         .olderFlags = {"ip"},
         .type = ValueType::Address,
         .scope = Scope::Storage,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::ip,
         .value = "A",
         .help = "fixed address (a gateway's WAN side: like --wan-address)",
         .manual = "A fixed address; on a gateway its WAN side's, as --wan-address, with the "
                   "connection type *fixed* unless --wan says otherwise.",
         .storage = dotted<&StorageSettings::ipAddress>},
        {.id = Netmask,
         .key = "netmask",
         .type = ValueType::Address,
         .scope = Scope::Storage,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::netmask,
         .needs = Address,
         .value = "M",
         .help = "subnet mask of the fixed address",
         .storage = dotted<&StorageSettings::subnetMask>},
        {.id = Gateway,
         .key = "gateway",
         .type = ValueType::Address,
         .scope = Scope::Storage,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::gateway,
         .needs = Address,
         .value = "G",
         .help = "default gateway of the fixed address",
         .storage = dotted<&StorageSettings::gateway>},
        {.id = Wan,
         .key = "wan",
         .type = ValueType::Choice,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::wan,
         .choices = {{"dhcp", MODE_DHCP},
                     {"fixed", MODE_FIXED},
                     {"pppoe", MODE_PPPOE},
                     {"pptp", MODE_PPTP}},
         .help = "the WAN connection type",
         .manual = "The WAN connection type. With one other than *fixed* the WAN addresses of an "
                   "apply document's entry are the ones the gateway was given and are not written.",
         .gateway = [](const GatewaySettings& g,
                       const WireCodePage&) { return ChoiceJson(Wan, g.wanMode); }},
        {.id = WanAddress,
         .key = "wan_address",
         .type = ValueType::Address,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::ip,
         .value = "A",
         .help = "the WAN side's fixed address",
         .manual = "The WAN side's fixed address, with the connection type *fixed* unless --wan "
                   "says otherwise.",
         .gateway = dotted<&GatewaySettings::wanAddress>},
        {.id = WanNetmask,
         .key = "wan_netmask",
         .type = ValueType::Address,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::netmask,
         .needs = WanAddress,
         .value = "M",
         .help = "subnet mask of the WAN side's fixed address",
         .gateway = dotted<&GatewaySettings::wanNetmask>},
        {.id = WanGateway,
         .key = "wan_gateway",
         .type = ValueType::Address,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::gateway,
         .needs = WanAddress,
         .value = "G",
         .help = "default gateway of the WAN side's fixed address",
         .gateway = dotted<&GatewaySettings::wanGateway>},
        {.id = PppoeUser,
         .key = "pppoe_user",
         .type = ValueType::Text,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::pppoeUser,
         .value = "USER",
         .help = "PPPoE user name",
         .gateway = text<&GatewaySettings::pppoeUser>},
        {.id = PppoePasswordFile,
         .key = "pppoe_password_file",
         .type = ValueType::PasswordFile,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::pppoePasswordFile,
         .value = "FILE",
         .help = "PPPoE password from FILE, - for standard input",
         .manual = "The PPPoE password, from {FILE} or from standard input for *-*; in an apply "
                   "document relative to the document's folder."},
        {.id = PptpServer,
         .key = "pptp_server",
         .type = ValueType::Address,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::pptpServer,
         .value = "A",
         .help = "PPTP server address",
         .gateway = dotted<&GatewaySettings::pptpServer>},
        {.id = PptpUser,
         .key = "pptp_user",
         .type = ValueType::Text,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::pptpUser,
         .value = "USER",
         .help = "PPTP user name",
         .gateway = text<&GatewaySettings::pptpUser>},
        {.id = PptpPasswordFile,
         .key = "pptp_password_file",
         .type = ValueType::PasswordFile,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::pptpPasswordFile,
         .value = "FILE",
         .help = "PPTP password from FILE, - for standard input",
         .manual = "The PPTP password, from {FILE} or from standard input for *-*; in an apply "
                   "document relative to the document's folder."},
        {.id = LanAddress,
         .key = "lan_address",
         .olderFlags = {"lan-ip"},
         .type = ValueType::Address,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::lanIp,
         .value = "A",
         .help = "the LAN side's address",
         .gateway = dotted<&GatewaySettings::lanAddress>},
        {.id = LanNetmask,
         .key = "lan_netmask",
         .type = ValueType::Address,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::lanNetmask,
         .value = "M",
         .help = "the LAN side's subnet mask",
         .gateway = dotted<&GatewaySettings::lanNetmask>},
        {.id = LanGateway,
         .key = "lan_gateway",
         .type = ValueType::Address,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .restart = true,
         .field = &CliRequest::lanGateway,
         .value = "G",
         .help = "the LAN side's gateway",
         .gateway = dotted<&GatewaySettings::lanGateway>},
        {.id = DhcpServer,
         .key = "dhcp_server",
         .type = ValueType::Boolean,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .field = &CliRequest::dhcpServer,
         .choices = {{"true", DHCPD_ON, "on"}, {"false", DHCPD_OFF, "off"}},
         .help = "whether the gateway's DHCP server runs",
         .gateway = [](const GatewaySettings& g, const WireCodePage&) -> QJsonValue {
             // Anything other than DHCPD_OFF counts as running, so a value that is neither
             // DHCPD_ON nor DHCPD_OFF still prints true.
             return g.dhcpServerEnabled != DHCPD_OFF;
         }},
        {.id = DhcpStart,
         .key = "dhcp_start",
         .type = ValueType::Address,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .field = &CliRequest::dhcpStart,
         .value = "A",
         .help = "the first address the DHCP server hands out",
         .gateway = dotted<&GatewaySettings::dhcpStart>},
        {.id = DhcpEnd,
         .key = "dhcp_end",
         .type = ValueType::Address,
         .scope = Scope::Gateway,
         .commands = kSet,
         .document = InDocument::Yes,
         .field = &CliRequest::dhcpEnd,
         .value = "A",
         .help = "the last address the DHCP server hands out",
         .gateway = dotted<&GatewaySettings::dhcpEnd>},
    };
}
