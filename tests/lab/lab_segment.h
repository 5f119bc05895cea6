// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fixtures for lab tests: private network segments built from namespaces (lab.sh) and processes
// started inside their hosts. Everything a test creates is gone when the fixture goes, and also
// when the test process is killed: a guard process outlives it and removes the namespaces.
//
//   LAB_SKIP_UNLESS_AVAILABLE();
//   LabSegment lab({{"wiz"}, {"dev", {0}, false, 300}});
//   ASSERT_TRUE(lab.ok()) << lab.error();
//   LabProcess peer(lab, "dev", LAB_PEER_PATH, {"listen", "--count", "1"});
//   ASSERT_TRUE(peer.waitForLine(LabProcess::Is("ready"), 5000));
//
// Addresses: segment S is 10.(70+S).0.0/16; the K-th host (from 0) is 10.(70+S).0.(10+K) and its
// interface there is ethS; extra addresses of a segment run from 10.(70+S).1.1 in host order, the
// first 1,000 of a host on ethS, the rest on helper interfaces of that segment (see lab.sh).
// Tests link harrier_lab_main, whose main() creates the QCoreApplication that QProcess needs.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include "support/skip_or_fail.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct LabHost
{
    std::string name;                // [a-z][a-z0-9]*, at most 12 characters, not "sw"
    std::vector<int> segments = {0}; // the first one carries the default route
    bool defaultRoute = true;        // via an address on the segment that nobody holds
    int extraAddresses = 0;          // more addresses on each segment, up to 65,276 in all
};

class LabSegment
{
public:
    // Root and a usable `ip netns`; otherwise `whyNot` says what is missing.
    static bool Available(std::string* whyNot);

    // Builds the hosts; namespace names are unique to this process and object.
    explicit LabSegment(std::vector<LabHost> hosts);
    ~LabSegment();
    LabSegment(const LabSegment&) = delete;
    LabSegment& operator=(const LabSegment&) = delete;

    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; } // lab.sh's complaint when !ok()
    const std::string& prefix() const { return m_prefix; }

    std::string namespaceOf(const std::string& host) const;
    std::string address(const std::string& host, int segment = 0) const;
    std::vector<std::string> extraAddresses(const std::string& host, int segment = 0) const;
    // "ip netns exec NAMESPACE argv..."
    QStringList wrap(const std::string& host, const QStringList& argv) const;

private:
    using Key = std::pair<std::string, int>;
    std::string m_prefix;
    bool m_ok = false;
    std::string m_error;
    int m_guardPipe = -1;
    std::map<Key, std::string> m_main;
    std::map<Key, std::vector<std::string>> m_extra;
};

#define LAB_SKIP_UNLESS_AVAILABLE()                                                                \
    do {                                                                                           \
        std::string labWhyNot;                                                                     \
        if (!LabSegment::Available(&labWhyNot))                                                    \
            SKIP_OR_FAIL(labWhyNot);                                                               \
    } while (false)

// A program run inside one host, its stdout read as lines. Killed by its pid when destroyed.
class LabProcess
{
public:
    using Match = std::function<bool(const QString&)>;

    LabProcess(const LabSegment& lab, const std::string& host, const QString& program,
               const QStringList& args);
    ~LabProcess();
    LabProcess(const LabProcess&) = delete;
    LabProcess& operator=(const LabProcess&) = delete;

    // Waits up to `timeoutMs` for a line that matches, looking only at lines that no earlier
    // call has passed over; false on time-out or when the program ended without one.
    bool waitForLine(const Match& match, int timeoutMs, QString* line = nullptr);
    // Every stdout line so far, including what arrived since the last wait.
    QStringList lines()
    {
        readAvailable();
        return m_lines;
    }
    // Writes one line to the program's standard input.
    void writeLine(const QString& line);
    QString errorOutput() const { return m_errors; }
    // Waits for the program to end by itself; false when it is still running or crashed.
    bool finish(int timeoutMs, int* exitCode = nullptr);

    static Match Is(const QString& text)
    {
        return [text](const QString& line) { return line == text; };
    }
    static Match StartsWith(const QString& text)
    {
        return [text](const QString& line) { return line.startsWith(text); };
    }

private:
    void readAvailable();

    QProcess m_process;
    QStringList m_lines;
    QByteArray m_partial;
    QString m_errors;
    qsizetype m_next = 0;
};
