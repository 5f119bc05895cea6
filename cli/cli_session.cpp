// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The run of harrier-cli: the exchange engine decides what goes out, when, and what a reply
// means; this turns its events into what the user reads and the exit code a script tests.
#include "cli/cli_session.h"

#include "cli/apply_document.h"
#include "cli/cli_output.h"
#include "cli/cli_run.h"
#include "core/discovery_reply.h"
#include "core/server_reach.h"
#include "protocol/message_names.h"
#include "protocol/value_codec.h"
#include "res/core_strings.h"
#include "res/resource_ids.h"
#include "transport/device_transport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using namespace cli;

// MessageTypeName gives null for a type it has no name for; "request" stands in for it, so a
// verbose line always has a word where the type goes.
const char* typeName(std::uint16_t type)
{
    const char* name = MessageTypeName(type);
    return name != nullptr ? name : "request";
}

// JSON carries the mac too, so that a saved line is an entry `apply` takes back.
QString settingsOutput(const AnySettings& settings, bool json, const WireCodePage& codePage,
                       const std::uint8_t* mac)
{
    // The generic lambda runs once for whichever model the variant holds, and both branches return
    // QString, so the lambda has a single return type. Exactly six bytes are copied from `mac`, so
    // the caller must pass at least six.
    return std::visit(
        [&](const auto& model) {
            if (!json)
                return SettingsText(model, codePage);
            QJsonObject object = SettingsJson(model, codePage);
            std::array<std::uint8_t, 6> bytes = {};
            std::memcpy(bytes.data(), mac, bytes.size());
            object[QStringLiteral("mac")] = MacText(bytes);
            return JsonLine(object);
        },
        settings);
}

} // namespace

// The secrets are kept by reference, so the object passed in must outlive the session.
CliSession::CliSession(DeviceTransport& transport, const CliRequest& request,
                       const CliSecrets& secrets, const WireCodePage& codePage, ExchangeTimes times,
                       RestartQuestion askRestart)
    : NetworkRun(transport, request, codePage, std::move(times)), m_secrets(secrets),
      m_askRestart(std::move(askRestart))
{
}

// The m_done guard means only the first call counts: its code is the exit code, and later calls
// print nothing. Stopping discovery and the job first keeps further events from arriving while the
// event loop winds down with `code`.
void CliSession::finish(int code, const QString& error)
{
    if (m_done)
        return;
    m_done = true;
    m_discovery.stop();
    if (m_job)
        m_job->stop();
    if (!error.isEmpty())
        print(stderr, QStringLiteral("harrier-cli: %1\n").arg(error));
    QCoreApplication::exit(code);
}

// The name is looked up once per index and cached for the run. The interface name of the first
// address is preferred, then the transport's name, and then the index itself, so index 3 with no
// name shows as "3".
QString CliSession::interfaceName(unsigned interfaceIndex)
{
    auto known = m_interfaceNames.find(interfaceIndex);
    if (known == m_interfaceNames.end()) {
        const auto addresses = m_transport.AddressesOf(interfaceIndex);
        std::string name = addresses.empty() ? m_transport.InterfaceName(interfaceIndex)
                                             : addresses.front().interfaceName;
        if (name.empty())
            name = std::to_string(interfaceIndex);
        known = m_interfaceNames.emplace(interfaceIndex, QString::fromStdString(name)).first;
    }
    return known->second;
}

// The verbose "->" line for each datagram. A discovery on index 0 shows only "broadcast". Any
// other type uses m_job->server(), so it is only sent once endDiscovery has made the job. The
// sequence is kept so that onHeard can quote it. A copy above 1 is a repeat, shown as "again 2/3"
// for the second of three.
void CliSession::sent(const Outgoing& outgoing)
{
    QStringList notes;
    QString line;
    if (outgoing.type == MSG_DISCOVER) {
        line = QStringLiteral("-> discover");
        // The exchange asks for a restarting server on its own network only.
        notes << (outgoing.interfaceIndex == 0 ? QStringLiteral("broadcast")
                                               : QStringLiteral("broadcast on %1")
                                                     .arg(interfaceName(outgoing.interfaceIndex)));
    } else {
        m_lastSequence = outgoing.sequence;
        const ServerEntry& server = m_job->server();
        line = QStringLiteral("-> %1 #%2 to %3 on %4")
                   .arg(QLatin1String(typeName(outgoing.type)))
                   .arg(outgoing.sequence)
                   .arg(QString::fromStdString(FormatIPv4(server.address)),
                        interfaceName(outgoing.interfaceIndex));
        if (outgoing.type == MSG_LOGIN)
            notes << QStringLiteral("user %1, password ***").arg(m_request.user);
        else if (outgoing.type == MSG_SET_CONFIG)
            notes << m_writeNote;
    }
    if (outgoing.copy > 1)
        notes << QStringLiteral("again %1/%2").arg(outgoing.copy).arg(outgoing.copies);
    if (!notes.isEmpty())
        line += QStringLiteral(" (%1)").arg(notes.join(QStringLiteral(", ")));
    verbose(line);
}

// Before endDiscovery creates the job, nothing is handed on from here.
void CliSession::onDatagram(const ReceivedDatagram& datagram)
{
    if (m_job)
        m_job->deliver(datagram);
}

// The header is copied out of the received bytes rather than read in place, which avoids an
// unaligned access. The number printed is the last sequence sent, not one read from the reply.
void CliSession::onHeard(const ReceivedDatagram& datagram)
{
    MessageHeader header;
    std::memcpy(&header, datagram.data, sizeof header);
    verbose(header.type == MSG_DISCOVER
                ? QStringLiteral("<- discovery reply from %1 on %2")
                      .arg(QString::fromStdString(FormatIPv4(datagram.source)),
                           interfaceName(datagram.interfaceIndex))
                : QStringLiteral("<- %1 reply #%2 status %3")
                      .arg(QLatin1String(typeName(header.type)))
                      .arg(m_lastSequence)
                      .arg(int(header.status)));
}

// Each reply adds one FoundServer, in the same order as m_servers, so a row from MatchServers
// indexes both lists. When ReachOf finds no network for the address, and the reply came on a named
// interface other than 0, the interface has no IPv4 address. Otherwise reachable and noOwnAddress
// keep their defaults.
void CliSession::listed(ServerEntry& server, const ReceivedDatagram& reply)
{
    const DiscoveryTexts texts = ReadDiscoveryReply(reply.data);
    FoundServer found;
    found.address = reply.source;
    std::memcpy(found.mac.data(), server.mac, found.mac.size());
    found.name = m_codePage.Decode(texts.name);
    found.workgroup = m_codePage.Decode(texts.workgroup);
    found.interfaceName = interfaceName(reply.interfaceIndex);
    auto known = m_interfaceAddresses.find(reply.interfaceIndex);
    if (known == m_interfaceAddresses.end())
        known = m_interfaceAddresses
                    .emplace(reply.interfaceIndex, m_transport.AddressesOf(reply.interfaceIndex))
                    .first;
    if (const auto reach = ReachOf(found.address, known->second)) {
        found.reachable = reach->reachable;
        found.network = QString::fromStdString(FormatNetwork(reach->foundOn));
    } else if (reply.interfaceIndex != 0 &&
               !m_transport.InterfaceName(reply.interfaceIndex).empty()) {
        // Found on a port of this computer that has no IPv4 address.
        found.reachable = false;
        found.noOwnAddress = true;
    }
    verbose(QStringLiteral("<- discovery reply from %1 on %2")
                .arg(QString::fromStdString(FormatIPv4(found.address)), found.interfaceName));
    m_found.push_back(std::move(found));
}

// Discover prints one JSON line per server, or the table only when there is a row, and exits
// kNotFound when no server answered. The other commands need exactly one match for SERVER. None
// gives kNotFound. Two or more give kUsage, with a table of the candidates so the user can choose
// one by mac.
void CliSession::endDiscovery()
{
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
    m_servers.SelectServer(m_servers.at(rows.front()));
    m_job = std::make_unique<ExchangeJob>(*m_servers.FindSelectedServer(), m_exchangeSink, m_times);
    // The signals are connected before details() or login() is called.
    connect(m_job.get(), &ExchangeJob::heard, this, &CliSession::onHeard);
    connect(m_job.get(), &ExchangeJob::progressed, this, &CliSession::onProgress);
    connect(m_job.get(), &ExchangeJob::finished, this, &CliSession::onFinished);
    // Details reads what the server reports without logging in, so no user or password goes out on
    // this path.
    if (m_request.command == CliCommand::Details) {
        m_job->details();
        return;
    }
    // Both texts are encoded in the server's code page and then clipped by bytes to 127. That
    // leaves one byte of the login dialog's 128 for the terminator, and a multi-byte character
    // counts by its encoded length.
    const std::string user =
        m_codePage.ClipBytes(m_codePage.Encode(m_request.user), kLoginTextBytes);
    const std::string password = m_codePage.ClipBytes(
        m_codePage.Encode(QString::fromUtf8(m_secrets.adminPassword)), kLoginTextBytes);
    m_job->login(user, password);
}

// SettingsRead is passed on to onSettingsRead. Any other progress event is taken to mean the
// details reply has arrived, which is printed before the run ends with kDone.
void CliSession::onProgress(ExchangeEvent event)
{
    if (event == ExchangeEvent::SettingsRead) {
        onSettingsRead(*m_job->exchange().settings());
        return;
    }
    const std::vector<std::uint8_t>& reply = m_job->exchange().detailsReply();
    const int length = static_cast<int>(reply.size());
    print(stdout, m_request.json ? JsonLine(DetailsJson(reply.data(), length, m_codePage))
                                 : DetailsText(reply.data(), length, m_codePage));
    finish(kDone);
}

// Done and DoneByReadBack print to stdout and exit kDone. Refused and NoReply pass the event's
// text to finish, which writes it to stderr under their own exit codes.
void CliSession::onFinished(ExchangeOutcome outcome, ExchangeEvent event)
{
    switch (outcome) {
    case ExchangeOutcome::Done:
        print(stdout, QStringLiteral("Settings written.\n"));
        finish(kDone);
        return;
    case ExchangeOutcome::DoneByReadBack:
        print(stdout, EnglishText(StringNumberOf(event)) + QLatin1Char('\n'));
        finish(kDone);
        return;
    case ExchangeOutcome::Refused:
        finish(kRefused, EnglishText(StringNumberOf(event)));
        return;
    case ExchangeOutcome::NoReply:
        finish(kNoReply, EnglishText(StringNumberOf(event)));
        return;
    }
}

void CliSession::logout()
{
    m_job->logout();
}

// Get prints the settings and logs out. Set goes on to build, decide and send the write.
void CliSession::onSettingsRead(const AnySettings& read)
{
    if (m_request.command == CliCommand::Get) {
        print(stdout, settingsOutput(read, m_request.json, m_codePage, m_job->server().mac));
        logout();
        finish(kDone);
        return;
    }
    const SettingsEdit edit =
        EditSettings(read, m_request, m_secrets, m_codePage, QDateTime::currentDateTime());
    // A refusal, such as an edit the rules reject, logs out before ending with kUsage.
    if (!edit.refusal.isEmpty()) {
        logout();
        finish(kUsage, edit.refusal);
        return;
    }
    // The clock goes along when the verdict allows a write without a restart or when --sync-clock
    // is given. The restart question comes up only for a configuration change. With only
    // --sync-clock and nothing else changed, configChanged is false and withClock is true, so the
    // write happens without a question.
    const bool withClock = edit.verdict.writeWithoutRestart || m_request.syncClock;
    WriteDecision decision = DecideWrite({.write = edit.verdict.configChanged || withClock,
                                          .restartQuestion = edit.verdict.configChanged,
                                          .withClock = withClock},
                                         m_request.restart);
    if (decision.step == WriteDecision::Step::Logout) {
        logout();
        print(stdout, QStringLiteral("Nothing to change.\n"));
        finish(kDone);
        return;
    }
    // Without a terminal to ask on, the server does not restart.
    if (decision.step == WriteDecision::Step::AskRestart)
        decision = AnswerRestart(decision, m_askRestart && m_askRestart());
    // --sync-clock means this moment, after any question, and is always sent.
    AnySettings written = edit.settings;
    if (m_request.syncClock)
        StampClock(written, QDateTime::currentDateTime());
    // This is set before write() so that sent() can show it on the MSG_SET_CONFIG line.
    m_writeNote =
        QStringLiteral("restart %1, date and time %2")
            .arg(decision.restart == RESTART_YES ? QStringLiteral("yes") : QStringLiteral("no"),
                 decision.withClock ? QStringLiteral("sent") : QStringLiteral("not sent"));
    m_job->write(written, decision.withClock, decision.restart);
}
