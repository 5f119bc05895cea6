// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which firewall guards this computer, from what any user may read: ufw's settings file and
// the names on the system bus. Both inputs are handed in, so tests and the lab can play either.
#pragma once

#include <QString>

#include <functional>

// ufw loads its rules at boot while its settings say ENABLED=yes; firewalld holds this name on
// the system bus while it runs.
constexpr const char* kUfwSettingsFile = "/etc/ufw/ufw.conf";
constexpr const char* kFirewalldBusName = "org.fedoraproject.FirewallD1";

// The commands that let the servers' replies in by the name the package gives the port.
constexpr const char* kUfwOpenCommand = "sudo ufw allow harrier";
constexpr const char* kFirewalldOpenCommand =
    "sudo firewall-cmd --permanent --add-service=harrier && sudo firewall-cmd --reload";

// Whether `name` has an owner on the system bus; false when there is no bus to ask.
bool NameOnSystemBus(const QString& name);

// True when the ufw settings in `path` say ENABLED=yes; false when they are missing.
bool UfwEnabled(const QString& path);

struct FirewallInputs
{
    QString ufwSettings = QString::fromLatin1(kUfwSettingsFile);
    std::function<bool(const QString& name)> onSystemBus = NameOnSystemBus;
};

struct ActiveFirewalls
{
    bool ufw = false;
    bool firewalld = false;

    bool any() const { return ufw || firewalld; }
    // One command per active firewall, a line each; empty when none is active.
    QString openCommand() const;
};

ActiveFirewalls FindActiveFirewalls(const FirewallInputs& inputs = {});
