// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which firewall guards this computer, read without root.
#include "platform/firewall_check.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QStringList>

namespace {

// A bus that does not answer must not hold up the window that asks.
constexpr int kBusTimeoutMs = 1000;

} // namespace

bool NameOnSystemBus(const QString& name)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << name;
    const QDBusMessage reply = bus.call(ask, QDBus::Block, kBusTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().toBool();
}

bool UfwEnabled(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The file is sourced by a shell: the last assignment wins, quotes and comments are
    // allowed. Spaces around '=' are taken too: a hint too many costs less than one missed.
    bool enabled = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        QByteArray line = raw.trimmed();
        const int equals = line.indexOf('=');
        if (line.startsWith('#') || equals < 0 || line.left(equals).trimmed() != "ENABLED")
            continue;
        // A comment or anything else after the value starts at a space.
        QByteArray value = line.mid(equals + 1).simplified();
        value = value.left(value.indexOf(' ') < 0 ? value.size() : value.indexOf(' '));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        enabled = value.toLower() == "yes";
    }
    return enabled;
}

QString ActiveFirewalls::openCommand() const
{
    QStringList commands;
    if (ufw)
        commands << QString::fromLatin1(kUfwOpenCommand);
    if (firewalld)
        commands << QString::fromLatin1(kFirewalldOpenCommand);
    return commands.join(QLatin1Char('\n'));
}

ActiveFirewalls FindActiveFirewalls(const FirewallInputs& inputs)
{
    ActiveFirewalls active;
    active.ufw = UfwEnabled(inputs.ufwSettings);
    active.firewalld =
        inputs.onSystemBus && inputs.onSystemBus(QString::fromLatin1(kFirewalldBusName));
    return active;
}
