// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the desired-state document of `harrier-cli apply`.
#include "cli/apply_document.h"

#include "cli/cli_output.h"
#include "cli/server_match.h"
#include "cli/setting_value.h"
#include "cli/settings_table.h"
#include "core/settings.h"
#include "platform/wire_code_page.h"
#include "protocol/message.h"

#include <QDir>

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace {

// Matches "password" and any key ending in "_password"; a key ending in "_password_file" does not
// match, so password files pass on to the table.
bool isPasswordKey(const QString& name)
{
    return name == QLatin1String("password") || name.endsWith(QLatin1String("_password"));
}

// An entry's node and the line it starts on.
struct EntryNode
{
    YAML::Node node;
    int line;
};

// Keeps the current entry's number, first line and mac text so that where() can prefix every
// message; read() resets them per entry, and the first fault stops the whole document.
class Reader
{
public:
    Reader(const QString& folder, const WireCodePage& codePage)
        : m_folder(folder), m_codePage(codePage)
    {
    }

    ApplyDocument read(const std::vector<EntryNode>& nodes)
    {
        ApplyDocument document;
        // Keyed on the parsed bytes, so two spellings of one mac still count as the same server.
        std::set<std::array<std::uint8_t, 6>> macs;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            m_entryNumber = int(i) + 1;
            m_entryLine = nodes[i].line;
            // Cleared so that a fault found before this entry's mac is parsed does not name the
            // previous entry's server.
            m_mac.clear();
            ApplyEntry entry;
            // A document with a fault is not applied at all: no entries go back with it.
            if (!readEntry(nodes[i].node, entry))
                return {{}, m_error};
            // The later entry is the one reported, at its own line; the earlier one is taken as
            // the server's entry.
            if (!macs.insert(entry.mac).second)
                return {{},
                        where(entry.line, KeyOf(SettingId::Mac)) +
                            QStringLiteral("this server is named by an earlier entry too")};
            document.entries.push_back(std::move(entry));
        }
        return document;
    }

private:
    QString where(int line, const QString& key) const
    {
        QString text = QStringLiteral("line %1: entry %2").arg(line).arg(m_entryNumber);
        if (!m_mac.isEmpty())
            text += QStringLiteral(" (%1)").arg(m_mac);
        if (!key.isEmpty())
            text += QStringLiteral(": ") + key;
        return text + QStringLiteral(": ");
    }

    // Stores the message and returns false, so callers can end with return fail(...).
    bool fail(int line, const QString& key, const QString& message)
    {
        m_error = where(line, key) + message;
        return false;
    }

    bool readEntry(const YAML::Node& node, ApplyEntry& entry)
    {
        entry.line = m_entryLine;
        // A scalar or list where an entry belongs is refused before any key is looked at.
        if (!node.IsMap())
            return fail(m_entryLine, {}, QStringLiteral("an entry is a mapping of keys to values"));

        // The mac first, so that every later message names the server.
        const QString macKey = KeyOf(SettingId::Mac);
        // On a const node a missing key yields an invalid node, which tests false, rather than
        // inserting one.
        const YAML::Node mac = node[macKey.toStdString()];
        if (!mac)
            return fail(m_entryLine, macKey, QStringLiteral("is required"));
        const auto macText = scalar(mac);
        // A mac that is a list or mapping gets the same message as one that does not parse.
        const auto parsed = macText ? ParseMac(macText->toStdString()) : std::nullopt;
        if (!parsed)
            return fail(lineOf(mac), macKey,
                        QStringLiteral("takes six hex pairs such as 02-4B-53-00-00-01"));
        entry.mac = *parsed;
        m_mac = MacText(entry.mac);

        CliRequest& request = entry.settings;
        // Each entry is a set command with restart preset to No; a restart key in the entry
        // overwrites it through ReadSetting, and restartGiven records that it did.
        request.command = CliCommand::Set;
        request.restart = RestartChoice::No;
        std::optional<Scope> scope;
        QString scopeKey;
        const Setting& kindRow = SettingOf(SettingId::Kind);
        // The kind is read before the loop, so a storage-only or gateway-only key clashes with it
        // wherever in the mapping either key stands.
        if (const YAML::Node kind = node[kindRow.key]) {
            const auto text = scalar(kind);
            const auto code = text ? ChoiceCode(kindRow, *text, Source::Document) : std::nullopt;
            if (!code)
                return fail(lineOf(kind), QLatin1String(kindRow.key),
                            QStringLiteral("takes ") + ChoiceWords(kindRow, Source::Document));
            entry.kind = ServerKind(*code);
            scope = entry.kind == ServerKind::Storage ? Scope::Storage : Scope::Gateway;
            scopeKey = QLatin1String(kindRow.key);
        }

        // Keys are judged in document order; the first faulty key ends the entry.
        for (auto it = node.begin(); it != node.end(); ++it) {
            const int line = lineOf(it->first);
            const auto name = scalar(it->first);
            if (!name)
                return fail(line, {}, QStringLiteral("a key is a plain word"));
            // Mac and kind were read above and are skipped here.
            if (*name == macKey || *name == QLatin1String(kindRow.key))
                continue;
            // e.g. a pppoe_password key is refused with a pointer to pppoe_password_file.
            if (isPasswordKey(*name))
                return fail(line, *name,
                            QStringLiteral("passwords never go in the document; name a file "
                                           "with %1_file")
                                .arg(*name));
            const Setting* key = SettingByKey(*name);
            if (!key)
                return fail(line, *name, QStringLiteral("unknown key"));
            // Lists, mappings and empty values are refused; each setting takes one scalar.
            const auto value = scalar(it->second);
            if (!value)
                return fail(line, *name, QStringLiteral("takes a single value"));
            // The first kind-specific key fixes the scope when no kind was given; a later key of
            // the other kind fails, naming the most recent key that set the scope, e.g. a storage
            // key then a gateway key gives "only gateways have this setting; <storage key> says
            // storage".
            if (key->scope == Scope::Storage || key->scope == Scope::Gateway) {
                if (scope && *scope != key->scope)
                    return fail(line, *name,
                                key->scope == Scope::Gateway
                                    ? QStringLiteral("only gateways have this setting; %1 says "
                                                     "storage")
                                          .arg(scopeKey)
                                    : QStringLiteral("only storage servers have this setting; "
                                                     "%1 says gateway")
                                          .arg(scopeKey));
                scope = key->scope;
                scopeKey = *name;
            }
            // Recorded before the Ignored test, so ignored keys still appear in keys.
            entry.keys << *name;
            // A backup's clock is the moment it was taken: never written back.
            if (key->document == InDocument::Ignored)
                continue;
            // ReadSetting returns an empty text on success, else the rule the value breaks.
            if (const QString rule = ReadSetting(*key, request, *value, Source::Document);
                !rule.isEmpty())
                return fail(line, *name, rule);
            // The limit counts bytes in the wire code page, not characters, so a name in a
            // multi-byte code page reaches it with fewer characters.
            if (key->id == SettingId::Name && m_codePage.ByteLength(*value) > kServerNameBytes)
                return fail(line, *name,
                            QStringLiteral("at most %1 bytes in the code page %2")
                                .arg(kServerNameBytes)
                                .arg(m_codePage.windowsNumber()));
        }
        // With no kind key, the scope of the kind-specific keys decides the kind; an entry with
        // neither keeps kind empty.
        if (!entry.kind && scope)
            entry.kind = *scope == Scope::Storage ? ServerKind::Storage : ServerKind::Gateway;
        // Runs after the kind is settled, since the kind decides whether wan or dhcp governs the
        // addresses.
        if (!finishAddresses(entry))
            return false;

        // Every password-file path becomes absolute against the document's folder; empty paths
        // stay empty, and QDir leaves an already absolute path as it is.
        for (const Setting& setting : Settings()) {
            if (setting.type != ValueType::PasswordFile)
                continue;
            // setting.field holds a pointer to the CliRequest member the row fills.
            QString& path = request.*std::get<QString CliRequest::*>(setting.field);
            if (!path.isEmpty())
                path = QDir(m_folder).absoluteFilePath(path);
        }
        entry.restartGiven = entry.keys.contains(KeyOf(SettingId::Restart));
        return true;
    }

    // The addresses are written only in the mode that uses them: a backup of a server on DHCP
    // carries the address it was given, which must not turn it into a fixed one.
    bool finishAddresses(ApplyEntry& entry)
    {
        CliRequest& request = entry.settings;
        const bool dhcpGiven = entry.keys.contains(KeyOf(SettingId::Dhcp));
        // A gateway drops its addresses only when a wan mode is given and is not fixed; a storage
        // server when dhcp is on; a gateway without wan keeps whatever addresses the entry gives.
        const bool modeWithoutAddresses = entry.kind == ServerKind::Gateway
                                              ? request.wan && *request.wan != MODE_FIXED
                                              : request.dhcp;
        if (modeWithoutAddresses) {
            request.ip.reset();
            request.netmask.reset();
            request.gateway.reset();
        } else if (dhcpGiven && !request.ip) {
            return fail(entry.line, KeyOf(SettingId::Dhcp),
                        QStringLiteral("false needs the fixed address under %1")
                            .arg(KeyOf(SettingId::Address)));
        }
        return true;
    }

    // yaml-cpp counts lines from 0; messages count from 1.
    static int lineOf(const YAML::Node& node) { return node.Mark().line + 1; }

    // Maps, sequences and null nodes give nullopt, so both a key and a value must be plain
    // scalars.
    static std::optional<QString> scalar(const YAML::Node& node)
    {
        if (!node.IsScalar())
            return std::nullopt;
        return QString::fromStdString(node.Scalar());
    }

    QString m_folder;
    // A reference: the code page passed in must outlive the Reader, which ReadApplyDocument keeps
    // to one call.
    const WireCodePage& m_codePage;
    QString m_error;
    QString m_mac;
    int m_entryNumber = 0;
    int m_entryLine = 0;
};

// One JSON object per line, as `get --json` prints them one server after another.
bool readLines(const std::string& text, std::vector<EntryNode>& nodes, QString& error)
{
    // Blank and whitespace-only lines are skipped, but still counted, so each line number is the
    // line's place in the text.
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        try {
            // The first line that does not load stops reading, with that line's number in the
            // error.
            nodes.push_back({YAML::Load(line), number});
        } catch (const YAML::Exception& e) {
            error = QStringLiteral("line %1: %2").arg(number).arg(QString::fromStdString(e.msg));
            return false;
        }
    }
    return true;
}

} // namespace

ApplyDocument ReadApplyDocument(const std::string& text, const QString& folder,
                                const WireCodePage& codePage)
{
    ApplyDocument document;
    std::vector<EntryNode> nodes;
    // One JSON object per line reads as one YAML document that ends after the first line, so
    // such text is read line by line when every line is an object of its own.
    const auto first = text.find_first_not_of(" \t\r\n");
    QString lineError;
    // Line-by-line mode needs all three: the text starts with '{', every nonblank line loads
    // alone, and each is a mapping; a multi-line YAML flow mapping fails the line test and falls
    // back to reading the text whole.
    const bool jsonLines = first != std::string::npos && text[first] == '{' &&
                           readLines(text, nodes, lineError) &&
                           std::all_of(nodes.begin(), nodes.end(),
                                       [](const EntryNode& entry) { return entry.node.IsMap(); });
    if (!jsonLines) {
        // Nodes from the failed line-by-line attempt are discarded before the whole text is read.
        nodes.clear();
        try {
            const YAML::Node root = YAML::Load(text);
            // A list gives one entry per item, a single mapping one entry, an empty document none,
            // which is reported below.
            if (root.IsSequence()) {
                for (const YAML::Node& node : root)
                    nodes.push_back({node, node.Mark().line + 1});
            } else if (root.IsMap()) {
                nodes.push_back({root, root.Mark().line + 1});
            } else if (!root.IsNull()) {
                // A scalar at the top level is not a list of servers.
                document.error = QStringLiteral("line 1: the document is a list of servers");
                return document;
            }
        } catch (const YAML::Exception& e) {
            // The parse error's mark counts lines from 0, hence the +1.
            document.error = QStringLiteral("line %1: %2")
                                 .arg(e.mark.line + 1)
                                 .arg(QString::fromStdString(e.msg));
            return document;
        }
    }
    // Reached by an empty text and by an empty list alike.
    if (nodes.empty()) {
        document.error = QStringLiteral("the document names no server");
        return document;
    }
    return Reader(folder, codePage).read(nodes);
}
