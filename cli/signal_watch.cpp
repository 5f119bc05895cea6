// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/signal_watch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Global because the signal handler can reach nothing else. The event loop reads [0] and the
// handler writes [1].
int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGHUP, SIGTERM, SIGINT};
struct sigaction g_previous[std::size(kSignals)];

// Calls only write(), which may run inside a signal handler, and restores errno so the interrupted
// code never sees it change.
void onSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // Full or gone: the signals already waiting say enough.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

SignalWatch::SignalWatch(std::function<void()> reload, std::function<void()> terminate)
    : m_reload(std::move(reload)), m_terminate(std::move(terminate))
{
    // Nonblocking, so the handler never blocks on a full buffer and readSignals stops once the
    // buffer is empty. On failure no handlers are installed and the destructor does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { readSignals(); });
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // System calls that the signal interrupts resume instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
        ::sigaction(kSignals[i], &action, &g_previous[i]);
    }
}

SignalWatch::~SignalWatch()
{
    if (!m_notifier)
        return;
    // Handlers are restored before the descriptors close, so no signal writes to a closed one.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    m_notifier.reset();
    for (int& fd : g_pipe) {
        ::close(fd);
        fd = -1;
    }
}

void SignalWatch::readSignals()
{
    unsigned char numbers[16];
    ssize_t n;
    while ((n = ::read(g_pipe[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            // One call per byte: SIGHUP reloads, while SIGTERM and SIGINT terminate.
            if (numbers[i] == SIGHUP)
                m_reload();
            else
                m_terminate();
        }
    }
}
