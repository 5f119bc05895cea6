// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lab fixtures: namespaces through lab.sh, processes through `ip netns exec`.
#include "lab_segment.h"

#include <QDeadlineTimer>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Wraps the text in single quotes so the shell sees it as one word, and turns each embedded quote
// into '\'' (close, escaped quote, reopen). For example, it's becomes 'it'\''s'.
std::string quoted(const std::string& text)
{
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// Builds one host argument for `lab.sh up`. For example, {"dev", {0, 2}, false, 3} gives
// "dev:seg=0,2:noroute:extra=3", and {"wiz"} with its defaults gives "wiz:seg=0".
std::string hostLine(const LabHost& host)
{
    std::string line = host.name + ":seg=";
    for (std::size_t i = 0; i < host.segments.size(); ++i)
        line += (i ? "," : "") + std::to_string(host.segments[i]);
    if (!host.defaultRoute)
        line += ":noroute";
    if (host.extraAddresses > 0)
        line += ":extra=" + std::to_string(host.extraAddresses);
    return line;
}

// Runs a shell command; returns its exit status (-1 when it did not exit) and its output.
int run(const std::string& command, std::string* output)
{
    // Stderr is merged into the pipe so lab.sh's complaints reach the caller's output, and from
    // there m_error.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    std::size_t n;
    // Reads to end of file even when output is null, so the command never blocks on a full pipe
    // while pclose waits for it.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        if (output)
            output->append(buffer, n);
    }
    const int status = ::pclose(pipe);
    // A command killed by a signal reports -1, the same as a failed popen.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts `lab.sh guard PREFIX` detached from this process and its session, reading a pipe that
// only this process writes. When this process ends, however it ends, the pipe closes and the
// guard removes the namespaces. Returns the pipe's write end.
int startGuard(const std::string& prefix)
{
    int fds[2];
    // O_CLOEXEC keeps the write end out of the exec'd guard and out of later children; any copy
    // left open would stop the guard from ever seeing the pipe close. dup2 onto fd 0 drops the
    // flag for the read end only.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        // Orphaned twice over, so killing this process's children does not reach it.
        if (::fork() == 0) {
            ::setsid();
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(fds[0], 0);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
            ::execl("/bin/bash", "bash", LAB_SCRIPT_PATH, "guard", prefix.c_str(), nullptr);
        }
        ::_exit(0);
    }
    ::close(fds[0]);
    if (child < 0) {
        ::close(fds[1]);
        return -1;
    }
    ::waitpid(child, nullptr, 0);
    return fds[1];
}

// Gives each fixture in the process its own suffix; the second fixture in pid 4321 gets the prefix
// "hl4321x2".
std::atomic<int> s_labCounter{0};

} // namespace

bool LabSegment::Available(std::string* whyNot)
{
    std::string reason;
    if (::geteuid() != 0)
        reason = "lab tests build network namespaces and need root";
    else if (run("ip netns list", nullptr) != 0)
        reason = "`ip netns` is not usable here";
    if (whyNot)
        *whyNot = reason;
    return reason.empty();
}

LabSegment::LabSegment(std::vector<LabHost> hosts)
    : m_prefix("hl" + std::to_string(::getpid()) + "x" + std::to_string(++s_labCounter))
{
    // The guard starts before `up`, so namespaces left by an `up` that fails or is killed are
    // still covered.
    m_guardPipe = startGuard(m_prefix);
    std::string command = "bash " + quoted(LAB_SCRIPT_PATH) + " up " + m_prefix;
    for (const LabHost& host : hosts)
        command += " " + quoted(hostLine(host));
    std::string output;
    // The output is parsed whatever the status; a line that is neither main nor extras goes to
    // m_error.
    const int status = run(command, &output);

    std::istringstream plan(output);
    std::string line;
    while (std::getline(plan, line)) {
        std::istringstream fields(line);
        std::string kind, host, address;
        int segment = -1;
        int count = 0;
        in_addr first{};
        // Expects "main HOST SEG ADDR". An extras line reads its first four fields the same way,
        // then its count.
        if (fields >> kind >> host >> segment >> address && kind == "main") {
            m_main[{host, segment}] = address;
        } else if (kind == "extras" && fields >> count && count > 0 &&
                   ::inet_pton(AF_INET, address.c_str(), &first) == 1) {
            // Consecutive addresses, told as the first and how many.
            std::vector<std::string>& extras = m_extra[{host, segment}];
            extras.reserve(extras.size() + std::size_t(count));
            char text[INET_ADDRSTRLEN];
            for (std::uint32_t i = 0; i < std::uint32_t(count); ++i) {
                const in_addr next{htonl(ntohl(first.s_addr) + i)};
                extras.emplace_back(::inet_ntop(AF_INET, &next, text, sizeof text));
            }
        } else {
            m_error += line + "\n";
        }
    }
    // Both `up` and the guard must have succeeded.
    m_ok = status == 0 && m_guardPipe >= 0;
    if (m_guardPipe < 0)
        m_error += "could not start the clean-up guard\n";
}

LabSegment::~LabSegment()
{
    // `down` runs whether or not `up` succeeded; closing the pipe afterwards lets the guard end.
    run("bash " + quoted(LAB_SCRIPT_PATH) + " down " + m_prefix, nullptr);
    if (m_guardPipe >= 0)
        ::close(m_guardPipe);
}

std::string LabSegment::namespaceOf(const std::string& host) const
{
    return m_prefix + "-" + host;
}

std::string LabSegment::address(const std::string& host, int segment) const
{
    const auto found = m_main.find({host, segment});
    return found == m_main.end() ? std::string() : found->second;
}

std::vector<std::string> LabSegment::extraAddresses(const std::string& host, int segment) const
{
    const auto found = m_extra.find({host, segment});
    return found == m_extra.end() ? std::vector<std::string>() : found->second;
}

QStringList LabSegment::wrap(const std::string& host, const QStringList& argv) const
{
    // For example, wrap("dev", {"prog", "a"}) gives ip netns exec hl4321x1-dev prog a.
    return QStringList{"ip", "netns", "exec", QString::fromStdString(namespaceOf(host))} + argv;
}

LabProcess::LabProcess(const LabSegment& lab, const std::string& host, const QString& program,
                       const QStringList& args)
{
    const QStringList argv = lab.wrap(host, QStringList{program} + args);
    m_process.start(argv.first(), argv.mid(1));
    // The result is ignored; a failed start later shows as NotRunning.
    m_process.waitForStarted(5000);
}

LabProcess::~LabProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill(); // SIGKILL to this one pid
        m_process.waitForFinished(5000);
    }
}

void LabProcess::readAvailable()
{
    // Stdout stays in m_partial until a newline completes a line; stderr is kept whole as text.
    m_partial += m_process.readAllStandardOutput();
    m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_partial.left(end));
        m_partial.remove(0, end + 1);
    }
    // Once the program has ended, trailing text with no newline becomes the last line.
    if (m_process.state() == QProcess::NotRunning && !m_partial.isEmpty()) {
        m_lines << QString::fromUtf8(m_partial);
        m_partial.clear();
    }
}

bool LabProcess::waitForLine(const Match& match, int timeoutMs, QString* line)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Sampled before reading, so output written just before exit is still matched before the
        // call gives up.
        const bool ended = m_process.state() == QProcess::NotRunning;
        readAvailable();
        while (m_next < m_lines.size()) {
            // m_next also moves past lines that do not match, so later calls never see them.
            const QString& candidate = m_lines.at(m_next++);
            if (match(candidate)) {
                if (line)
                    *line = candidate;
                return true;
            }
        }
        if (ended || deadline.hasExpired())
            return false;
        m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
}

bool LabProcess::finish(int timeoutMs, int* exitCode)
{
    if (m_process.state() != QProcess::NotRunning)
        m_process.waitForFinished(timeoutMs);
    // Reading after the wait splits the final output into lines for lines().
    readAvailable();
    // A time-out or a crash gives false; the exit code is read only on a normal exit.
    if (m_process.state() != QProcess::NotRunning || m_process.exitStatus() != QProcess::NormalExit)
        return false;
    if (exitCode)
        *exitCode = m_process.exitCode();
    return true;
}

void LabProcess::writeLine(const QString& line)
{
    m_process.write(line.toUtf8() + '\n');
    m_process.waitForBytesWritten(1000);
}
