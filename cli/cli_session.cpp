// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exchange of harrier-cli: the same requests, numbering and reply rules as the wizard's
// main window, with answers printed instead of shown.
#include "cli/cli_session.h"

#include "cli/cli_output.h"
#include "core/discovery_reply.h"
#include "core/settings_codec.h"
#include "platform/posted_record.h"
#include "protocol/value_codec.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "transport/device_transport.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <cstring>

namespace {

// Exit codes.
constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;
constexpr int kNotFound = 3;
constexpr int kNoReply = 4;
constexpr int kPortUnusable = 5;

// The login dialog reads its texts into buffers of 128 bytes.
constexpr int kLoginTextBytes = 127;

QString english(int number)
{
    const char* text = EnglishString(number);
    return text ? QString::fromUtf8(text) : QString();
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

const char* typeName(std::uint16_t type)
{
    switch (type) {
    case MSG_DISCOVER:
        return "discover";
    case MSG_GET_CONFIG:
        return "get-config";
    case MSG_LOGIN:
        return "login";
    case MSG_SET_CONFIG:
        return "set-config";
    case MSG_GET_INFO:
        return "get-info";
    case MSG_LOGOUT:
        return "logout";
    default:
        return "request";
    }
}

} // namespace

CliSession::CliSession(DeviceTransport& transport, const CliRequest& request,
                       const CliSecrets& secrets, const WireCodePage& codePage, CliWaits waits,
                       RestartQuestion askRestart)
    : m_transport(transport), m_request(request), m_secrets(secrets), m_codePage(codePage),
      m_waits(waits), m_askRestart(std::move(askRestart))
{
    m_discoveryTimer.setSingleShot(true);
    m_replyTimer.setSingleShot(true);
    connect(&m_discoveryTimer, &QTimer::timeout, this, [this] { endDiscovery(); });
    // The wizard's message for a server that stopped answering, whichever request it was.
    connect(&m_replyTimer, &QTimer::timeout, this,
            [this] { finish(kNoReply, english(IDS_SERVER_DISCONNECTED)); });
}

void CliSession::start()
{
    if (!m_transport.Open(this)) {
        finish(kPortUnusable, english(IDS_PORT_UNUSABLE));
        return;
    }
    m_discoveryOpen = true;
    RequestBuilder discovery;
    discovery.Clear();
    send(discovery, MSG_DISCOVER);
    m_discoveryTimer.start(m_request.waitMs);
}

void CliSession::finish(int code, const QString& error)
{
    if (m_done)
        return;
    m_done = true;
    m_discoveryTimer.stop();
    m_replyTimer.stop();
    m_awaited.reset();
    if (!error.isEmpty())
        print(stderr, QStringLiteral("harrier-cli: %1\n").arg(error));
    QCoreApplication::exit(code);
}

void CliSession::verbose(const QString& line) const
{
    if (m_request.verbose)
        print(stderr, QStringLiteral("harrier-cli: %1\n").arg(line));
}

QString CliSession::interfaceName(unsigned interfaceIndex)
{
    auto known = m_interfaceNames.find(interfaceIndex);
    if (known == m_interfaceNames.end()) {
        const auto addresses = m_transport.AddressesOf(interfaceIndex);
        const QString name = addresses.empty()
                                 ? QString::number(interfaceIndex)
                                 : QString::fromStdString(addresses.front().interfaceName);
        known = m_interfaceNames.emplace(interfaceIndex, name).first;
    }
    return known->second;
}

bool CliSession::send(RequestBuilder& request, std::uint16_t type, const QString& detail)
{
    PrepareRequestHeader(request.header, type == MSG_DISCOVER ? nullptr : m_selected, type);
    std::uint8_t datagram[kMaxDatagram];
    const int length = SerialiseRequest(request, datagram, kMaxDatagram);
    if (type == MSG_DISCOVER) {
        verbose(QStringLiteral("-> discover (broadcast)"));
        m_transport.SendBroadcast(datagram, length);
        return true;
    }
    const int sequence = request.header.sequence;
    verbose(QStringLiteral("-> %1 #%2 to %3 on %4%5")
                .arg(QLatin1String(typeName(type)))
                .arg(sequence)
                .arg(QString::fromStdString(FormatIPv4(m_selected->address)),
                     interfaceName(m_selected->interfaceIndex),
                     detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail)));
    // Requests, credentials and all, stay on the network where the server answered.
    if (!m_transport.SendToServer(m_selected->interfaceIndex, datagram, length)) {
        finish(kNoReply, english(IDS_INTERFACE_GONE));
        return false;
    }
    m_awaited = AwaitedReply{m_selected, type, sequence};
    if (type == MSG_LOGIN || type == MSG_GET_CONFIG || type == MSG_GET_INFO)
        m_replyTimer.start(m_waits.requestMs);
    else if (type == MSG_SET_CONFIG)
        m_replyTimer.start(m_waits.writeMs);
    return true;
}

void CliSession::logout()
{
    // Servers do not answer it; it only ends the administrator's session.
    RequestBuilder request;
    request.Clear();
    send(request, MSG_LOGOUT);
    m_awaited.reset();
}

bool CliSession::event(QEvent* event)
{
    if (event->type() != static_cast<QEvent::Type>(WM_DEVICE_REPLY))
        return QObject::event(event);
    const std::unique_ptr<ReceivedDatagram> reply =
        static_cast<PostedRecord<ReceivedDatagram>*>(event)->take();
    if (reply && !m_done)
        onReply(*reply);
    return true;
}

void CliSession::addServer(const ReceivedDatagram& reply)
{
    ServerEntry* entry = m_servers.AddServer(reply.source, reply.data);
    // The same server heard on a second interface is listed once.
    if (!entry)
        return;
    entry->interfaceIndex = reply.interfaceIndex;
    const DiscoveryTexts texts = ReadDiscoveryReply(reply.data);
    FoundServer found;
    found.address = reply.source;
    std::memcpy(found.mac.data(), entry->mac, found.mac.size());
    found.name = m_codePage.Decode(texts.name);
    found.workgroup = m_codePage.Decode(texts.workgroup);
    found.interfaceName = interfaceName(reply.interfaceIndex);
    verbose(QStringLiteral("<- discovery reply from %1 on %2")
                .arg(QString::fromStdString(FormatIPv4(found.address)), found.interfaceName));
    m_found.push_back(std::move(found));
}

void CliSession::endDiscovery()
{
    m_discoveryOpen = false;
    if (m_request.command == CliCommand::Discover) {
        if (m_request.json) {
            for (const FoundServer& server : m_found)
                print(stdout, JsonLine(DiscoverJson(server)));
        } else if (!m_found.empty()) {
            print(stdout, DiscoverTable(m_found));
        }
        finish(m_found.empty() ? kNotFound : kDone,
               m_found.empty() ? QStringLiteral("no server answered") : QString());
        return;
    }
    const std::vector<int> rows = MatchServers(m_found, m_request.server);
    if (rows.empty()) {
        finish(kNotFound, QStringLiteral("no server %1 answered").arg(m_request.server));
        return;
    }
    if (rows.size() > 1) {
        std::vector<FoundServer> candidates;
        for (int row : rows)
            candidates.push_back(m_found[std::size_t(row)]);
        finish(kUsage, QStringLiteral("%1 names %2 servers; name one by its mac:\n%3")
                           .arg(m_request.server)
                           .arg(rows.size())
                           .arg(DiscoverTable(candidates).trimmed()));
        return;
    }
    m_servers.SelectServerByRow(rows.front());
    m_selected = m_servers.FindSelectedServer();
    RequestBuilder request;
    request.Clear();
    if (m_request.command == CliCommand::Details) {
        m_selected->pendingRequest = PENDING_DETAILS;
        send(request, MSG_GET_INFO);
        return;
    }
    m_selected->pendingRequest = PENDING_CONFIGURE;
    const std::string user =
        m_codePage.ClipBytes(m_codePage.Encode(m_request.user), kLoginTextBytes);
    const std::string password = m_codePage.ClipBytes(
        m_codePage.Encode(QString::fromUtf8(m_secrets.adminPassword)), kLoginTextBytes);
    PushFixedText(request, TAG_ADMIN_PASSWORD, password);
    PushFixedText(request, TAG_ADMIN_NAME, user);
    send(request, MSG_LOGIN, QStringLiteral("user %1, password ***").arg(m_request.user));
}

void CliSession::onReply(const ReceivedDatagram& reply)
{
    MessageHeader header;
    std::memcpy(&header, reply.data, sizeof header);
    const std::optional<AwaitedReply> awaited = m_awaited;
    const ReplyVerdict verdict = JudgeReply(header, m_selected, m_awaited);
    if (verdict == ReplyVerdict::Discovery) {
        if (m_discoveryOpen)
            addServer(reply);
        return;
    }
    if (verdict == ReplyVerdict::Drop)
        return;
    m_replyTimer.stop();
    verbose(QStringLiteral("<- %1 reply #%2 status %3")
                .arg(QLatin1String(typeName(header.type)))
                .arg(awaited ? awaited->sequence : 0)
                .arg(int(header.status)));
    switch (header.type) {
    case MSG_LOGIN:
        onLoginReply(header);
        break;
    case MSG_GET_CONFIG:
        onConfigurationReply(reply);
        break;
    case MSG_SET_CONFIG:
        onWriteReply(header);
        break;
    case MSG_GET_INFO:
        print(stdout, m_request.json ? JsonLine(DetailsJson(reply.data, reply.length, m_codePage))
                                     : DetailsText(reply.data, reply.length, m_codePage));
        finish(kDone);
        break;
    default:
        break;
    }
}

void CliSession::onLoginReply(const MessageHeader& header)
{
    if (header.status != STATUS_OK) {
        finish(kRefused, english(IDS_LOGIN_REFUSED));
        return;
    }
    RequestBuilder request;
    request.Clear();
    send(request, MSG_GET_CONFIG);
}

void CliSession::onConfigurationReply(const ReceivedDatagram& reply)
{
    const bool gateway = IsGatewayReply(reply.data, reply.length);
    const auto storage = gateway ? std::nullopt : ReadStorageSettings(reply.data, reply.length);
    const auto gatewaySettings =
        gateway ? ReadGatewaySettings(reply.data, reply.length) : std::nullopt;
    if (!storage && !gatewaySettings) {
        // A write sends every field and would blank what was not read.
        logout();
        finish(kRefused, english(IDS_SETTINGS_INCOMPLETE));
        return;
    }
    if (m_request.command == CliCommand::Get) {
        if (m_request.json)
            print(stdout, JsonLine(storage ? SettingsJson(*storage, m_codePage)
                                           : SettingsJson(*gatewaySettings, m_codePage)));
        else
            print(stdout, storage ? SettingsText(*storage, m_codePage)
                                  : SettingsText(*gatewaySettings, m_codePage));
        logout();
        finish(kDone);
        return;
    }
    if (storage) {
        if (const QString option = FirstGatewayOnlyOption(m_request); !option.isEmpty()) {
            logout();
            finish(kUsage,
                   QStringLiteral("%1: only gateways have this setting; this is a storage server")
                       .arg(option));
            return;
        }
        StorageSettings edited = *storage;
        ApplyOptions(edited, m_request, m_codePage, QDateTime::currentDateTime());
        const SettingsVerdict verdict =
            JudgeStorageSettings(edited, *storage, m_codePage.windowsNumber());
        if (verdict.message != CoreMessage::None) {
            logout();
            finish(kUsage, RefusalText(verdict, nullptr));
            return;
        }
        writeSettings(edited, verdict,
                      [](RequestBuilder& request, const StorageSettings& settings, bool withClock,
                         std::uint8_t restart) {
                          PushStorageSettings(request, settings, withClock, restart);
                      });
        return;
    }
    GatewaySettings edited = *gatewaySettings;
    ApplyOptions(edited, m_request, m_secrets, m_codePage, QDateTime::currentDateTime());
    const SettingsVerdict verdict =
        JudgeGatewaySettings(edited, *gatewaySettings, m_codePage.windowsNumber());
    if (verdict.message != CoreMessage::None) {
        logout();
        finish(kUsage, RefusalText(verdict, &edited));
        return;
    }
    writeSettings(
        edited, verdict,
        [](RequestBuilder& request, const GatewaySettings& settings, bool withClock,
           std::uint8_t restart) { PushGatewaySettings(request, settings, withClock, restart); });
}

template <typename Settings, typename Push>
void CliSession::writeSettings(const Settings& edited, const SettingsVerdict& verdict, Push push)
{
    std::uint8_t restart = RESTART_NO;
    if (verdict.configChanged) {
        const bool yes =
            m_request.restart == RestartChoice::Yes ||
            (m_request.restart == RestartChoice::Ask && m_askRestart && m_askRestart());
        restart = yes ? RESTART_YES : RESTART_NO;
    } else if (!verdict.writeWithoutRestart && !m_request.syncClock) {
        logout();
        print(stdout, QStringLiteral("Nothing to change.\n"));
        finish(kDone);
        return;
    }
    // --sync-clock means this moment, after any question, and is always sent.
    Settings written = edited;
    const bool withClock = verdict.writeWithoutRestart || m_request.syncClock;
    if (m_request.syncClock)
        StampClock(written.system, QDateTime::currentDateTime());
    RequestBuilder request;
    request.Clear();
    push(request, written, withClock, restart);
    send(request, MSG_SET_CONFIG,
         QStringLiteral("restart %1, date and time %2")
             .arg(restart == RESTART_YES ? QStringLiteral("yes") : QStringLiteral("no"),
                  withClock ? QStringLiteral("sent") : QStringLiteral("not sent")));
}

void CliSession::onWriteReply(const MessageHeader& header)
{
    if (header.status == STATUS_SETUP_IN_USE)
        finish(kRefused, english(IDS_SETUP_IN_USE));
    else if (header.status == STATUS_WRITE_FAILED)
        finish(kRefused, english(IDS_WRITE_FAILED));
    else {
        print(stdout, QStringLiteral("Settings written.\n"));
        finish(kDone);
    }
}
