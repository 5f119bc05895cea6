// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the desired-state document of `harrier-cli apply`.
#include "cli/apply_document.h"

#include "cli/server_match.h"
#include "core/settings.h"
#include "platform/wire_code_page.h"
#include "protocol/message.h"

#include <QDir>

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

enum class Scope { Any, Storage, Gateway };

// An entry's values before they become the set command's options: the addresses mean
// something only in the mode the entry asks for.
struct Raw
{
    CliRequest request;
    std::optional<bool> dhcp;
    std::optional<std::uint32_t> address;
    std::optional<std::uint32_t> netmask;
    std::optional<std::uint32_t> gateway;
};

using Apply = std::function<QString(Raw&, const QString&)>;

struct Key
{
    const char* name;
    Scope scope;
    Apply apply; // returns the rule the value breaks, or empty
};

QString dotted(std::optional<std::uint32_t>& target, const QString& value)
{
    target = ParseDottedAddress(value);
    return target ? QString() : QStringLiteral("takes a dotted address such as 192.168.1.10");
}

QString truth(std::optional<bool>& target, const QString& value)
{
    if (value == QLatin1String("true"))
        target = true;
    else if (value == QLatin1String("false"))
        target = false;
    else
        return QStringLiteral("takes true or false");
    return {};
}

QString file(QString& target, const QString& value)
{
    if (value.isEmpty())
        return QStringLiteral("takes a file name");
    target = value;
    return {};
}

const std::vector<Key>& keyTable()
{
    static const std::vector<Key> table = {
        {"name", Scope::Any,
         [](Raw& r, const QString& v) {
             r.request.name = v;
             return QString();
         }},
        // A backup's clock is the moment it was taken: never written back.
        {"date", Scope::Any, [](Raw&, const QString&) { return QString(); }},
        {"time", Scope::Any, [](Raw&, const QString&) { return QString(); }},
        {"sync_clock", Scope::Any,
         [](Raw& r, const QString& v) {
             std::optional<bool> sync;
             const QString rule = truth(sync, v);
             r.request.syncClock = sync.value_or(false);
             return rule;
         }},
        {"restart", Scope::Any,
         [](Raw& r, const QString& v) {
             if (v == QLatin1String("yes") || v == QLatin1String("true"))
                 r.request.restart = RestartChoice::Yes;
             else if (v == QLatin1String("no") || v == QLatin1String("false"))
                 r.request.restart = RestartChoice::No;
             else
                 return QStringLiteral("takes yes or no");
             return QString();
         }},
        {"password_file", Scope::Any,
         [](Raw& r, const QString& v) { return file(r.request.passwordFile, v); }},
        {"dhcp", Scope::Storage, [](Raw& r, const QString& v) { return truth(r.dhcp, v); }},
        {"address", Scope::Storage, [](Raw& r, const QString& v) { return dotted(r.address, v); }},
        {"netmask", Scope::Storage, [](Raw& r, const QString& v) { return dotted(r.netmask, v); }},
        {"gateway", Scope::Storage, [](Raw& r, const QString& v) { return dotted(r.gateway, v); }},
        {"wan", Scope::Gateway,
         [](Raw& r, const QString& v) {
             static const std::map<QString, std::uint8_t> modes = {
                 {QStringLiteral("dhcp"), MODE_DHCP},
                 {QStringLiteral("fixed"), MODE_FIXED},
                 {QStringLiteral("pppoe"), MODE_PPPOE},
                 {QStringLiteral("pptp"), MODE_PPTP}};
             const auto mode = modes.find(v);
             if (mode == modes.end())
                 return QStringLiteral("takes dhcp, fixed, pppoe or pptp");
             r.request.wan = mode->second;
             return QString();
         }},
        {"wan_address", Scope::Gateway,
         [](Raw& r, const QString& v) { return dotted(r.address, v); }},
        {"wan_netmask", Scope::Gateway,
         [](Raw& r, const QString& v) { return dotted(r.netmask, v); }},
        {"wan_gateway", Scope::Gateway,
         [](Raw& r, const QString& v) { return dotted(r.gateway, v); }},
        {"pppoe_user", Scope::Gateway,
         [](Raw& r, const QString& v) {
             r.request.pppoeUser = v;
             return QString();
         }},
        {"pppoe_password_file", Scope::Gateway,
         [](Raw& r, const QString& v) { return file(r.request.pppoePasswordFile, v); }},
        {"pptp_server", Scope::Gateway,
         [](Raw& r, const QString& v) { return dotted(r.request.pptpServer, v); }},
        {"pptp_user", Scope::Gateway,
         [](Raw& r, const QString& v) {
             r.request.pptpUser = v;
             return QString();
         }},
        {"pptp_password_file", Scope::Gateway,
         [](Raw& r, const QString& v) { return file(r.request.pptpPasswordFile, v); }},
        {"lan_address", Scope::Gateway,
         [](Raw& r, const QString& v) { return dotted(r.request.lanIp, v); }},
        {"lan_netmask", Scope::Gateway,
         [](Raw& r, const QString& v) { return dotted(r.request.lanNetmask, v); }},
        {"lan_gateway", Scope::Gateway,
         [](Raw& r, const QString& v) { return dotted(r.request.lanGateway, v); }},
        {"dhcp_server", Scope::Gateway,
         [](Raw& r, const QString& v) {
             std::optional<bool> on;
             const QString rule = truth(on, v);
             if (on)
                 r.request.dhcpServer = *on ? DHCPD_ON : DHCPD_OFF;
             return rule;
         }},
        {"dhcp_start", Scope::Gateway,
         [](Raw& r, const QString& v) { return dotted(r.request.dhcpStart, v); }},
        {"dhcp_end", Scope::Gateway,
         [](Raw& r, const QString& v) { return dotted(r.request.dhcpEnd, v); }},
    };
    return table;
}

const Key* findKey(const QString& name)
{
    for (const Key& key : keyTable())
        if (name == QLatin1String(key.name))
            return &key;
    return nullptr;
}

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
        std::set<std::array<std::uint8_t, 6>> macs;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            m_entryNumber = int(i) + 1;
            m_entryLine = nodes[i].line;
            m_mac.clear();
            ApplyEntry entry;
            // A document with a fault is not applied at all: no entries go back with it.
            if (!readEntry(nodes[i].node, entry))
                return {{}, m_error};
            if (!macs.insert(entry.mac).second)
                return {{},
                        where(entry.line, QStringLiteral("mac")) +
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

    bool fail(int line, const QString& key, const QString& message)
    {
        m_error = where(line, key) + message;
        return false;
    }

    bool readEntry(const YAML::Node& node, ApplyEntry& entry)
    {
        entry.line = m_entryLine;
        if (!node.IsMap())
            return fail(m_entryLine, {}, QStringLiteral("an entry is a mapping of keys to values"));

        // The mac first, so that every later message names the server.
        const YAML::Node mac = node["mac"];
        if (!mac)
            return fail(m_entryLine, QStringLiteral("mac"), QStringLiteral("is required"));
        const auto macText = scalar(mac);
        const auto parsed = macText ? ParseMacText(*macText) : std::nullopt;
        if (!parsed)
            return fail(lineOf(mac), QStringLiteral("mac"),
                        QStringLiteral("takes six hex pairs such as 02-4B-53-00-00-01"));
        entry.mac = *parsed;
        m_mac = FormatMacDashes(entry.mac);

        Raw raw;
        raw.request.command = CliCommand::Set;
        raw.request.restart = RestartChoice::No;
        std::optional<Scope> scope;
        QString scopeKey;
        if (const YAML::Node kind = node["kind"]) {
            const auto text = scalar(kind);
            if (text == QLatin1String("storage"))
                entry.kind = ServerKind::Storage;
            else if (text == QLatin1String("gateway"))
                entry.kind = ServerKind::Gateway;
            else
                return fail(lineOf(kind), QStringLiteral("kind"),
                            QStringLiteral("takes storage or gateway"));
            scope = entry.kind == ServerKind::Storage ? Scope::Storage : Scope::Gateway;
            scopeKey = QStringLiteral("kind");
        }

        for (auto it = node.begin(); it != node.end(); ++it) {
            const int line = lineOf(it->first);
            const auto name = scalar(it->first);
            if (!name)
                return fail(line, {}, QStringLiteral("a key is a plain word"));
            if (*name == QLatin1String("mac") || *name == QLatin1String("kind"))
                continue;
            if (isPasswordKey(*name))
                return fail(line, *name,
                            QStringLiteral("passwords never go in the document; name a file "
                                           "with %1_file")
                                .arg(*name));
            const Key* key = findKey(*name);
            if (!key)
                return fail(line, *name, QStringLiteral("unknown key"));
            const auto value = scalar(it->second);
            if (!value)
                return fail(line, *name, QStringLiteral("takes a single value"));
            if (key->scope != Scope::Any) {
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
            if (const QString rule = key->apply(raw, *value); !rule.isEmpty())
                return fail(line, *name, rule);
            if (*name == QLatin1String("name") && m_codePage.ByteLength(*value) > kServerNameBytes)
                return fail(line, *name,
                            QStringLiteral("at most %1 bytes in the code page %2")
                                .arg(kServerNameBytes)
                                .arg(m_codePage.windowsNumber()));
            entry.keys << *name;
        }
        if (!entry.kind && scope)
            entry.kind = *scope == Scope::Storage ? ServerKind::Storage : ServerKind::Gateway;
        if (!finishAddresses(raw, entry))
            return false;

        for (QString* path : {&raw.request.passwordFile, &raw.request.pppoePasswordFile,
                              &raw.request.pptpPasswordFile})
            if (!path->isEmpty())
                *path = QDir(m_folder).absoluteFilePath(*path);
        entry.restartGiven = entry.keys.contains(QStringLiteral("restart"));
        entry.settings = std::move(raw.request);
        return true;
    }

    // The addresses are written only in the mode that uses them: a backup of a server on DHCP
    // carries the address it was given, which must not turn it into a fixed one.
    bool finishAddresses(Raw& raw, const ApplyEntry& entry)
    {
        CliRequest& request = raw.request;
        if (entry.kind == ServerKind::Gateway) {
            if (!request.wan || *request.wan == MODE_FIXED) {
                request.ip = raw.address;
                request.netmask = raw.netmask;
                request.gateway = raw.gateway;
            }
            return true;
        }
        if (raw.dhcp == true) {
            request.dhcp = true;
            return true;
        }
        if (raw.dhcp == false && !raw.address)
            return fail(entry.line, QStringLiteral("dhcp"),
                        QStringLiteral("false needs the fixed address under address"));
        request.ip = raw.address;
        request.netmask = raw.netmask;
        request.gateway = raw.gateway;
        return true;
    }

    static int lineOf(const YAML::Node& node) { return node.Mark().line + 1; }

    static std::optional<QString> scalar(const YAML::Node& node)
    {
        if (!node.IsScalar())
            return std::nullopt;
        return QString::fromStdString(node.Scalar());
    }

    QString m_folder;
    const WireCodePage& m_codePage;
    QString m_error;
    QString m_mac;
    int m_entryNumber = 0;
    int m_entryLine = 0;
};

// One JSON object per line, as `get --json` prints them one server after another.
bool readLines(const std::string& text, std::vector<EntryNode>& nodes, QString& error)
{
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        try {
            nodes.push_back({YAML::Load(line), number});
        } catch (const YAML::Exception& e) {
            error = QStringLiteral("line %1: %2").arg(number).arg(QString::fromStdString(e.msg));
            return false;
        }
    }
    return true;
}

} // namespace

QString FormatMacDashes(const std::array<std::uint8_t, 6>& mac)
{
    QStringList pairs;
    for (const std::uint8_t byte : mac)
        pairs << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return pairs.join(QLatin1Char('-'));
}

ApplyDocument ReadApplyDocument(const std::string& text, const QString& folder,
                                const WireCodePage& codePage)
{
    ApplyDocument document;
    std::vector<EntryNode> nodes;
    // One JSON object per line reads as one YAML document that ends after the first line, so
    // such text is read line by line when every line is an object of its own.
    const auto first = text.find_first_not_of(" \t\r\n");
    QString lineError;
    const bool jsonLines = first != std::string::npos && text[first] == '{' &&
                           readLines(text, nodes, lineError) &&
                           std::all_of(nodes.begin(), nodes.end(),
                                       [](const EntryNode& entry) { return entry.node.IsMap(); });
    if (!jsonLines) {
        nodes.clear();
        try {
            const YAML::Node root = YAML::Load(text);
            if (root.IsSequence()) {
                for (const YAML::Node& node : root)
                    nodes.push_back({node, node.Mark().line + 1});
            } else if (root.IsMap()) {
                nodes.push_back({root, root.Mark().line + 1});
            } else if (!root.IsNull()) {
                document.error = QStringLiteral("line 1: the document is a list of servers");
                return document;
            }
        } catch (const YAML::Exception& e) {
            document.error = QStringLiteral("line %1: %2")
                                 .arg(e.mark.line + 1)
                                 .arg(QString::fromStdString(e.msg));
            return document;
        }
    }
    if (nodes.empty()) {
        document.error = QStringLiteral("the document names no server");
        return document;
    }
    return Reader(folder, codePage).read(nodes);
}
