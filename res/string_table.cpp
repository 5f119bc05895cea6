// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The English texts of the string table.
#include "res/string_table.h"

#include "res/resource_ids.h"

#include <QtGlobal>

namespace {

// QT_TRANSLATE_NOOP3 leaves each text untranslated and expands to a pair of source text and
// comment, which fills StringEntry::text; the context "StringTable" matches kStringTableContext.
// The comment is the entry's number in decimal, so IDS_FIELD_TOO_LONG carries "61716", and two
// entries with the same English would still be told apart. Entries are in ascending number order,
// though lookups do not depend on it. "IP Address" here is a separate message from the template
// label with the same text, because their contexts differ.
const std::vector<StringEntry> kTable = {
    {IDS_ABOUTBOX, QT_TRANSLATE_NOOP3("StringTable", "&About Kestrel...", "101")},
    {IDS_SOCKETS_INIT_FAILED,
     QT_TRANSLATE_NOOP3("StringTable",
                        "Windows sockets initialization failed, please check the network "
                        "configuration of your computer.",
                        "103")},
    {IDS_NAME, QT_TRANSLATE_NOOP3("StringTable", "Name", "104")},
    {IDS_IP_ADDRESS, QT_TRANSLATE_NOOP3("StringTable", "IP Address", "105")},
    {IDS_WORKGROUP, QT_TRANSLATE_NOOP3("StringTable", "Workgroup", "106")},
    {IDS_STATUS, QT_TRANSLATE_NOOP3("StringTable", "Status", "107")},
    {IDS_VALUE, QT_TRANSLATE_NOOP3("StringTable", "Value", "108")},
    {IDS_SERVER_NAME, QT_TRANSLATE_NOOP3("StringTable", "Server Name", "109")},
    {IDS_WORKGROUP_NAME, QT_TRANSLATE_NOOP3("StringTable", "Workgroup Name", "110")},
    {IDS_MAC_ADDRESS, QT_TRANSLATE_NOOP3("StringTable", "MAC Address", "111")},
    {IDS_SUBNET_MASK, QT_TRANSLATE_NOOP3("StringTable", "Subnet Mask", "112")},
    {IDS_GATEWAY, QT_TRANSLATE_NOOP3("StringTable", "Gateway", "113")},
    {IDS_DHCP, QT_TRANSLATE_NOOP3("StringTable", "DHCP", "114")},
    {IDS_ENABLED, QT_TRANSLATE_NOOP3("StringTable", "Enabled", "115")},
    {IDS_DISABLED, QT_TRANSLATE_NOOP3("StringTable", "Disabled", "116")},
    {IDS_VERSION, QT_TRANSLATE_NOOP3("StringTable", "Version", "117")},
    {IDS_SERVER_DISCONNECTED,
     QT_TRANSLATE_NOOP3("StringTable", "Server disconnected, please try again.", "118")},
    {IDS_WARNING, QT_TRANSLATE_NOOP3("StringTable", "Warning", "119")},
    {IDS_LOGIN_REFUSED,
     QT_TRANSLATE_NOOP3("StringTable", "Incorrect name or password, please check and enter again.",
                        "120")},
    {IDS_SETUP_IN_USE,
     QT_TRANSLATE_NOOP3("StringTable",
                        "Setup is used by another administrator now, please try again later.",
                        "121")},
    {IDS_WRITE_FAILED,
     QT_TRANSLATE_NOOP3("StringTable",
                        "Writing configuration file error, please contact the technical support.",
                        "122")},
    {IDS_ERROR, QT_TRANSLATE_NOOP3("StringTable", "Error", "123")},
    {IDS_ADDRESS_REQUIRED,
     QT_TRANSLATE_NOOP3("StringTable",
                        "IP Address or Subnet Mask cannot be null, please check again.", "124")},
    {IDS_INVALID_YEAR,
     QT_TRANSLATE_NOOP3("StringTable",
                        "Invalid year value for the ' Date' field, please check again.", "125")},
    {IDS_INVALID_MONTH,
     QT_TRANSLATE_NOOP3("StringTable",
                        "Invalid month value for the ' Date' field, please check again.", "126")},
    {IDS_INVALID_DAY,
     QT_TRANSLATE_NOOP3("StringTable",
                        "Invalid day value for the ' Date' field, please check again.", "127")},
    {IDS_INVALID_HOUR,
     QT_TRANSLATE_NOOP3("StringTable",
                        "Invalid hour value for the ' Time' field, please check again.", "128")},
    {IDS_INVALID_MINUTE,
     QT_TRANSLATE_NOOP3("StringTable",
                        "Invalid minute value for the ' Time' field, please check again.", "129")},
    {IDS_INVALID_SECOND,
     QT_TRANSLATE_NOOP3("StringTable",
                        "Invalid second value for the ' Time' field, please check again.", "130")},
    {IDS_RESTART_QUESTION,
     QT_TRANSLATE_NOOP3("StringTable",
                        "The server configuration has been changed, you need to restart the "
                        "server for changes to take effect. \nRestart the server now?",
                        "131")},
    {IDS_INVALID_SERVER_NAME,
     QT_TRANSLATE_NOOP3("StringTable",
                        "You have specify an invalid server name, please refer to your user's "
                        "manual and try again.",
                        "132")},
    {IDS_CONNECTION_TYPE, QT_TRANSLATE_NOOP3("StringTable", "Connection Type", "133")},
    {IDS_STATIC, QT_TRANSLATE_NOOP3("StringTable", "Static", "134")},
    {IDS_NULL_USER_NAME, QT_TRANSLATE_NOOP3("StringTable", "Null user name isn't allowed!", "135")},
    {IDS_WAN_SETTINGS, QT_TRANSLATE_NOOP3("StringTable", "WAN Settings", "136")},
    {IDS_LAN_SETTINGS, QT_TRANSLATE_NOOP3("StringTable", "LAN Settings", "137")},
    {IDS_PORT_UNUSABLE,
     QT_TRANSLATE_NOOP3("StringTable",
                        "Port 8097 is in use by another program or the network cannot be used, "
                        "so no servers can be found.",
                        "138")},
    {IDS_INTERFACE_GONE,
     QT_TRANSLATE_NOOP3("StringTable",
                        "The network on which this server was found is no longer connected. "
                        "Press Refresh to search again.",
                        "139")},
    {IDS_SETTINGS_INCOMPLETE,
     QT_TRANSLATE_NOOP3("StringTable",
                        "The server's settings could not be read completely, so nothing was "
                        "changed. Please try again.",
                        "140")},
    {IDS_FOUND_ON, QT_TRANSLATE_NOOP3("StringTable", "Found on %1 (%2)", "141")},
    {IDS_NOT_REACHABLE,
     QT_TRANSLATE_NOOP3("StringTable",
                        "The server's web page cannot be reached from this computer until the "
                        "server has an address in the network %1.",
                        "142")},
    {IDS_FIREWALL_HINT,
     QT_TRANSLATE_NOOP3("StringTable",
                        "No server has answered. A firewall on this computer may be blocking "
                        "the servers' replies on UDP port 8097. To let them in, run:\n%1",
                        "143")},
    {IDS_WRITE_SHOWN_BY_READBACK,
     QT_TRANSLATE_NOOP3("StringTable",
                        "The server did not confirm the change, but its settings now show it.",
                        "144")},
    {IDS_WRITE_NOT_TAKEN,
     QT_TRANSLATE_NOOP3("StringTable", "The server did not take the change.", "145")},
    {IDS_FILTER, QT_TRANSLATE_NOOP3("StringTable", "Filter", "146")},
    {IDS_SERVER_COUNT, QT_TRANSLATE_NOOP3("StringTable", "%1 of %2 servers", "147")},
    {IDS_SERVER_LIST, QT_TRANSLATE_NOOP3("StringTable", "Servers found", "148")},
    {IDS_CLEAR_FILTER, QT_TRANSLATE_NOOP3("StringTable", "Clear filter", "149")},
    {IDS_NO_ADDRESS_HERE,
     QT_TRANSLATE_NOOP3("StringTable",
                        "This computer has no IPv4 address on %1, so the server's web page "
                        "cannot be opened from here. Give %1 an address in the server's network, "
                        "then press Refresh.",
                        "150")},
    {IDS_FIELD_TOO_LONG,
     QT_TRANSLATE_NOOP3("StringTable", "Please enter no more than %1 characters.", "61716")},
};

} // namespace

// Hands out the whole table in its stored order, each number with its English text and its decimal
// comment.
const std::vector<StringEntry>& EnglishStringTable()
{
    // kTable is a namespace-scope object, so the reference stays valid for the rest of the
    // program.
    return kTable;
}

// Returns the English source text, before any translation; the pointer refers to a string literal,
// so it lives as long as the program. The port 8097 in entries 138 and 143 is part of the text,
// not a placeholder, so each translation must carry that number itself.
const char* EnglishString(int number)
{
    // A linear scan of the fifty entries that stops at the first match; IDS_FIELD_TOO_LONG, 61716,
    // is last, so looking it up walks the whole table.
    for (const StringEntry& entry : kTable) {
        // Every number in the table is distinct, so the first match is the only one; a repeated
        // number would hide each later entry that has it.
        if (entry.number == number) {
            // Only the English member is returned; a translated lookup needs the decimal comment
            // as well as the context. Placeholders come back unfilled: entry 150 uses %1 twice, so
            // both places show the same interface name once the caller fills it.
            return entry.text.english;
        }
    }
    // Numbers absent from the table give nullptr. Examples are 0, which StringNumberOf returns for
    // CoreMessage::None and for events with no text of their own, and template numbers such as
    // 102.
    return nullptr;
}
