// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli on the "cli" host of a lab segment, harrier-sim on "dev": a run of the program
// with its own environment and standard input, and the simulator's log and state read from a
// mark on, so one lab serves a table of runs.
#pragma once

#include "lab_segment.h"
#include "sim_files.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// Failures show Qt values as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QJsonObject& object, std::ostream* out)
{
    *out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

constexpr int kCliWaitMs = 10000;
constexpr const char* kAdminPassword = "kestrel";

// Polls `condition` until it holds, for at most `timeoutMs`.
inline bool pollFor(const std::function<bool()>& condition, int timeoutMs = kCliWaitMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

struct CliResult
{
    bool ended = false; // by itself, in time, without a signal
    int exitCode = -1;
    QString out;
    QString err;
    qint64 elapsedMs = 0;
};

inline std::ostream& operator<<(std::ostream& out, const CliResult& r)
{
    return out << "exit " << r.exitCode << (r.ended ? "" : " (did not end)") << "\n--- stdout\n"
               << r.out.toStdString() << "--- stderr\n"
               << r.err.toStdString();
}

// One harrier-cli process inside a lab host. It runs in a session of its own, so it has no
// terminal to ask on; killed by its pid when still running at the end.
class CliRun
{
public:
    CliRun(const LabSegment& lab, const std::string& host, const QStringList& args,
           const QMap<QString, QString>& environment = {}, const QByteArray& input = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"HARRIER_PASSWORD", "HARRIER_CODEPAGE", "LANGUAGE",
              "HARRIER_CLI_TEST_REQUEST_WAIT_MS", "HARRIER_CLI_TEST_WRITE_WAIT_MS"})
            env.remove(name);
        env.insert("LC_ALL", "C.UTF-8");
        for (auto it = environment.begin(); it != environment.end(); ++it)
            env.insert(it.key(), it.value());
        m_process.setProcessEnvironment(env);
        m_process.setChildProcessModifier([] { ::setsid(); });
        const QStringList argv = lab.wrap(host, QStringList{HARRIER_CLI_PATH} + args);
        m_clock.start();
        m_process.start(argv.first(), argv.mid(1));
        m_process.waitForStarted(5000);
        if (!input.isEmpty()) {
            m_process.write(input);
            m_process.waitForBytesWritten(1000);
        }
        m_process.closeWriteChannel();
    }
    ~CliRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill(); // SIGKILL to this one pid
            m_process.waitForFinished(5000);
        }
    }
    CliRun(const CliRun&) = delete;
    CliRun& operator=(const CliRun&) = delete;

    // `ip netns exec` runs the program in its own place, so this is harrier-cli's pid.
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }

    CliResult finish(int timeoutMs = 3 * kCliWaitMs)
    {
        CliResult result;
        m_process.waitForFinished(timeoutMs);
        result.elapsedMs = m_clock.elapsed();
        result.ended = m_process.state() == QProcess::NotRunning &&
                       m_process.exitStatus() == QProcess::NormalExit;
        result.exitCode = result.ended ? m_process.exitCode() : -1;
        result.out = QString::fromUtf8(m_process.readAllStandardOutput());
        result.err = QString::fromUtf8(m_process.readAllStandardError());
        return result;
    }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
};

// A device of the simulator's file, "@" standing for the address it is given.
using DeviceTemplate = const char*;

// One request as the simulator logged it.
struct LoggedRequest
{
    QJsonObject line;
    QString typeName() const { return line["typeName"].toString(); }
    QString mac() const { return line["mac"].toString(); }
};

// The value of the entry named `tag` ("TAG_RESTART") of a logged request; undefined when absent.
inline QJsonValue entryValue(const QJsonObject& request, const QString& tag)
{
    for (const QJsonValue& entry : request["entries"].toArray())
        if (entry["name"].toString() == tag)
            return entry.toObject().contains("value") ? entry["value"] : QJsonValue("present");
    return QJsonValue(QJsonValue::Undefined);
}

// Hosts "cli" (the program), "dev" (the simulator, one extra address per device on
// `serverSegments`' first) and "ear" (free for a listener).
class CliLab
{
public:
    explicit CliLab(const std::vector<DeviceTemplate>& devices, std::vector<int> cliSegments = {0},
                    std::vector<int> serverSegments = {0}, std::vector<int> earSegments = {0})
        : m_lab({{"cli", cliSegments},
                 {"dev", serverSegments, true, int(devices.size())},
                 {"ear", earSegments}}),
          m_serverSegment(serverSegments.front())
    {
        if (!m_lab.ok()) {
            m_error = m_lab.error();
            return;
        }
        const std::vector<std::string> addresses = m_lab.extraAddresses("dev", m_serverSegment);
        QStringList list;
        for (std::size_t i = 0; i < devices.size() && i < addresses.size(); ++i)
            list << QString(devices[i]).replace("@", QString::fromStdString(addresses[i]));
        QFile file(m_dir.filePath("devices.json"));
        if (!file.open(QIODevice::WriteOnly)) {
            m_error = "cannot write the device file";
            return;
        }
        file.write(QString(R"({"adminPassword":"%1","restartSeconds":1,"devices":[%2]})")
                       .arg(kAdminPassword, list.join(','))
                       .toUtf8());
        file.close();
        m_sim = std::make_unique<LabProcess>(m_lab, "dev", HARRIER_SIM_PATH,
                                             QStringList{"--file", file.fileName(), "--state-file",
                                                         statePath(), "--log", logPath()});
        if (!m_sim->waitForLine(
                [](const QString& line) { return line.contains("\"event\":\"ready\""); },
                kCliWaitMs))
            m_error = "harrier-sim did not start: " + m_sim->errorOutput().toStdString();
    }

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    const LabSegment& lab() const { return m_lab; }
    QString deviceAddress(int index) const
    {
        return QString::fromStdString(m_lab.extraAddresses("dev", m_serverSegment).at(index));
    }
    QString logPath() const { return m_dir.filePath("sim.log"); }
    QString statePath() const { return m_dir.filePath("state.json"); }
    // A file holding `text`, for the options that read a password from one.
    QString writeFile(const QString& name, const QByteArray& text) const
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return file.fileName();
    }

    // Runs harrier-cli to its end, from a fresh mark in the log.
    CliResult run(const QStringList& args, const QMap<QString, QString>& environment = {},
                  const QByteArray& input = {})
    {
        mark();
        CliRun cli(m_lab, "cli", args, environment, input);
        return cli.finish();
    }

    // Requests logged from here on.
    void mark() { m_mark = QFile(logPath()).size(); }

    // Once the simulator has logged a datagram that "cli" sent after everything harrier-cli
    // sent, nothing more of harrier-cli's is on its way: one host, one interface, in order.
    bool settle()
    {
        const std::string to = m_lab.address("dev", m_serverSegment);
        const QString from = QString::fromStdString(m_lab.address("cli", m_serverSegment)) + ':';
        LabProcess peer(m_lab, "cli", LAB_PEER_PATH,
                        {"send", "--to", QString::fromStdString(to), "--len", "4"});
        if (!peer.finish(kCliWaitMs))
            return false;
        return pollFor([&] {
            for (const QJsonObject& line : lines())
                if (line["event"] == "request" && line["from"].toString().startsWith(from) &&
                    line["length"].toInt() == 4)
                    return true;
            return false;
        });
    }

    // Every request with a message header since the mark, in order.
    std::vector<LoggedRequest> requests()
    {
        std::vector<LoggedRequest> found;
        for (const QJsonObject& line : lines())
            if (line["event"] == "request" && line.contains("type"))
                found.push_back({line});
        return found;
    }

    // The requests for one server since the mark, as type name and number.
    std::vector<Request> requestsFor(const QString& mac)
    {
        std::vector<Request> found;
        for (const LoggedRequest& r : requests())
            if (r.mac() == mac)
                found.push_back({r.typeName(), r.line["sequence"].toInt()});
        return found;
    }

    // The last write to one server since the mark; empty when there was none.
    QJsonObject lastWrite(const QString& mac)
    {
        QJsonObject write;
        for (const LoggedRequest& r : requests())
            if (r.mac() == mac && r.typeName() == "set-config")
                write = r.line;
        return write;
    }

    QJsonObject state(const QString& mac) const { return deviceState(statePath(), mac); }

private:
    std::vector<QJsonObject> lines() const
    {
        std::vector<QJsonObject> result;
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_mark))
            return result;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                result.push_back(QJsonDocument::fromJson(line).object());
        return result;
    }

    LabSegment m_lab;
    int m_serverSegment;
    QTemporaryDir m_dir;
    std::unique_ptr<LabProcess> m_sim;
    std::string m_error;
    qint64 m_mark = 0;
};
