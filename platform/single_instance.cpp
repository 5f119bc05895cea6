// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Single-instance rule on a per-user local socket.
#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "harrier.instance")

namespace {
constexpr int kConnectTimeoutMs = 1000;
const QByteArray kActivate = QByteArrayLiteral("activate\n");
// Another start holds the lock only while it probes and begins to listen: well under this.
constexpr int kLockTries = 250;
constexpr int kLockPauseMs = 20;

// Two copies started at the same moment would both find nobody listening and both listen; the
// lock makes looking and listening one step. The file stays: removing it would let a third
// start lock a fresh file while the second still holds the old one.
class StartLock
{
public:
    explicit StartLock(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            qCWarning(lcInstance) << "cannot open" << path << std::strerror(errno);
            return;
        }
        for (int attempt = 0; attempt < kLockTries; ++attempt) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                m_held = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                break;
            }
            QThread::msleep(kLockPauseMs);
        }
        qCWarning(lcInstance) << "cannot lock" << path << "; going on without it";
    }
    ~StartLock()
    {
        if (m_fd < 0) {
            return;
        }
        if (m_held) {
            ::flock(m_fd, LOCK_UN);
        }
        ::close(m_fd);
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

private:
    int m_fd = -1;
    bool m_held = false;
};
} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent)
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    m_path = QDir(runtime).filePath(key);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    const StartLock lock(m_path + QStringLiteral(".lock"));
    {
        QLocalSocket probe;
        probe.connectToServer(m_path);
        if (probe.waitForConnected(kConnectTimeoutMs)) {
            probe.write(kActivate);
            probe.waitForBytesWritten(kConnectTimeoutMs);
            probe.disconnectFromServer();
            return false;
        }
    }
    // Nobody answered: whatever is left at the path is from a copy that crashed.
    QLocalServer::removeServer(m_path);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        qCWarning(lcInstance) << "cannot listen on" << m_path << m_server->errorString();
        return true; // cannot guard, but a wizard that runs beats one that refuses to
    }
    qCDebug(lcInstance) << "listening on" << m_path;
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = m_server->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (client->readAll().contains(kActivate.trimmed())) {
                    qCDebug(lcInstance) << "another copy was started; coming forward";
                    emit activationRequested();
                }
            });
        }
    });
    return true;
}
