// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One running copy per user session. The first copy listens on a per-user local socket; a later
// copy finds it there, asks it to come forward, and ends.
#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // `key` names the socket inside the user's runtime directory.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy: it now listens. False when a running copy answered and
    // was asked to come forward.
    bool acquire();

signals:
    // Another copy was started: bring our topmost window forward.
    void activationRequested();

private:
    void acceptClients();
    void readClient(int client);

    QString m_path;
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_listening;
    std::map<int, std::unique_ptr<QSocketNotifier>> m_clients;
};
