// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Single-instance rule on a per-user local socket, plain POSIX under the event loop.
#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "harrier.instance")

namespace {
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

// A socket address for `path`, or nothing when the path does not fit one.
std::optional<sockaddr_un> addressOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return address;
}

int streamSocket(int flags = 0)
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
}
} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent)
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    m_path = QDir(runtime).filePath(key);
}

SingleInstance::~SingleInstance()
{
    if (m_listener < 0)
        return;
    for (auto& [fd, notifier] : m_clients)
        ::close(fd);
    m_clients.clear();
    m_listening.reset();
    ::close(m_listener);
    ::unlink(QFile::encodeName(m_path).constData());
}

bool SingleInstance::acquire()
{
    const StartLock lock(m_path + QStringLiteral(".lock"));
    const QByteArray path = QFile::encodeName(m_path);
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) {
        qCWarning(lcInstance) << "cannot listen on" << m_path << ": the path is too long";
        return true; // cannot guard, but a wizard that runs beats one that refuses to
    }
    const auto* socketAddress = reinterpret_cast<const sockaddr*>(&*address);
    if (const int probe = streamSocket(); probe >= 0) {
        // A local connect is answered at once or refused: nobody listening never waits.
        const bool answered = ::connect(probe, socketAddress, sizeof *address) == 0;
        if (answered) {
            const bool asked = ::send(probe, kActivate.constData(), std::size_t(kActivate.size()),
                                      MSG_NOSIGNAL) == kActivate.size();
            ::close(probe);
            if (!asked)
                qCWarning(lcInstance) << "the running copy did not take the request";
            return false;
        }
        ::close(probe);
    }
    // Nobody answered: whatever is left at the path is from a copy that crashed.
    ::unlink(path.constData());
    // Accepted until there is nobody left, never waiting for the next.
    m_listener = streamSocket(SOCK_NONBLOCK);
    // Only this user may ask the running copy anything: the socket is made without rights for
    // anybody else, whatever folder it is in.
    const mode_t previous = ::umask(0177);
    const bool bound = m_listener >= 0 && ::bind(m_listener, socketAddress, sizeof *address) == 0;
    ::umask(previous);
    if (!bound || ::listen(m_listener, 4) != 0) {
        qCWarning(lcInstance) << "cannot listen on" << m_path << std::strerror(errno);
        if (m_listener >= 0)
            ::close(m_listener);
        m_listener = -1;
        return true;
    }
    qCDebug(lcInstance) << "listening on" << m_path;
    m_listening = std::make_unique<QSocketNotifier>(m_listener, QSocketNotifier::Read);
    connect(m_listening.get(), &QSocketNotifier::activated, this, [this] { acceptClients(); });
    return true;
}

void SingleInstance::acceptClients()
{
    int client;
    while ((client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        auto notifier = std::make_unique<QSocketNotifier>(client, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this,
                [this, client] { readClient(client); });
        m_clients.emplace(client, std::move(notifier));
    }
}

void SingleInstance::readClient(int client)
{
    char buffer[64];
    const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // The request is one short line, then the other copy goes: a read decides it.
    if (n > 0 && QByteArray(buffer, int(n)).contains(kActivate.trimmed())) {
        qCDebug(lcInstance) << "another copy was started; coming forward";
        emit activationRequested();
    }
    const auto known = m_clients.find(client);
    if (known != m_clients.end()) {
        known->second->setEnabled(false);
        // Deleted once its signal has returned.
        known->second.release()->deleteLater();
        m_clients.erase(known);
    }
    ::close(client);
}
