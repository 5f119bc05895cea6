// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cases the lossy lab tests run with the wizard and with harrier-cli alike: their table,
// their labs, how a session's end is judged and what must hold over all of a case's sessions.
// A test file adds only how its front end is worked. Needs HARRIER_SIM_PATH.
#pragma once

#include "lab_segment.h"
#include "lossy_lab.h"
#include "sim_files.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace lossy {

// Test-shortened waits: a login, read or details request is repeated within 2.5 s, and a
// write is settled within 25 s.
constexpr int kRequestWaitMs = 2500;
constexpr int kWriteWaitMs = 25000;
// A front end that sends nothing for this long has ended its session: a write's silence lasts
// one request wait before the read-back, every other gap is shorter.
constexpr int kQuietMs = kRequestWaitMs + 1500;
// Headroom for starting programs and answering on a loaded machine.
constexpr int kSlackMs = 10000;
constexpr int kThousand = 1000;

// The simulator's part: it doubles replies and holds them back past the first repeat, so late
// copies and duplicates that pass every filter arrive; the loss each way is the host's. With
// this seed the first reply of each session server comes twice.
inline const QStringList kSimFaults = {"--duplicate", "10",     "--delay-ms",
                                       "50-250",      "--seed", "20260272"};

// The English texts that end a session.
inline const QString kSilence = "Server disconnected, please try again.";
inline const QString kShownByReadBack =
    "The server did not confirm the change, but its settings now show it.";
inline const QString kNotTaken = "The server did not take the change.";

enum class Flow {
    Configure,            // login, read, a new name written without restart
    ConfigureWithRestart, // the same, the server restarting
    Details,
};

struct LossCase
{
    const char* name;
    Flow flow;
    int percent;       // dropped each way by the client's host
    int leastFinished; // sessions of kSessions that must end done and in place (or shown)
};

constexpr int kSessions = 20;

// A restarting write is never sent twice, so one the server never heard ends as not taken:
// of those sessions only most must finish.
inline const LossCase kLossCases[] = {
    {"configureAtTwentyPercent", Flow::Configure, 20, 19},
    {"configureAtFivePercent", Flow::Configure, 5, kSessions},
    {"restartAtTwentyPercent", Flow::ConfigureWithRestart, 20, kSessions / 2},
    {"detailsAtTwentyPercent", Flow::Details, 20, 19},
};

inline void PrintTo(const LossCase& c, std::ostream* out)
{
    *out << c.name;
}

// How a session ended, as the user was told.
enum class Ending {
    Done,            // no message (the wizard) or the program's success (harrier-cli)
    ShownByReadBack, // done: no reply came, but the read-back shows the change
    NotTaken,
    Silence,
    Other, // anything else: a second dialog, two messages, an unknown text
};

inline const char* nameOf(Ending e)
{
    switch (e) {
    case Ending::Done:
        return "done";
    case Ending::ShownByReadBack:
        return "done by read-back";
    case Ending::NotTaken:
        return "not taken";
    case Ending::Silence:
        return "silence";
    default:
        return "other";
    }
}

// The ending the one message of a session (or none) stands for.
inline Ending endingOf(const QStringList& messages)
{
    if (messages.isEmpty())
        return Ending::Done;
    if (messages.size() > 1)
        return Ending::Other;
    const QString& m = messages.front();
    if (m.endsWith(kShownByReadBack))
        return Ending::ShownByReadBack;
    if (m.endsWith(kNotTaken))
        return Ending::NotTaken;
    if (m.endsWith(kSilence))
        return Ending::Silence;
    return Ending::Other;
}

struct Session
{
    Ending ending = Ending::Other;
    QString detail; // what the user saw, for the report
};

// Every session of a case: how it ended and whether the server has what it was told.
class SessionTally
{
public:
    // `wanted`: the name written (empty for details); `found`: the server's name afterwards;
    // `restartWrites`: writes asking for a restart the server heard in this session; `heard`:
    // the session as the simulator saw it.
    void add(int session, const Session& s, const QString& wanted, const QString& found,
             int restartWrites, const QString& heard)
    {
        ++m_endings[s.ending];
        const bool done = s.ending == Ending::Done || s.ending == Ending::ShownByReadBack;
        const bool inPlace = wanted.isEmpty() || wanted == found;
        m_finished += done && inPlace;
        m_restarts += std::min(restartWrites, 1);
        const QString line = QString("session %1: %2 (%3), server named \"%4\"%5")
                                 .arg(session)
                                 .arg(nameOf(s.ending), s.detail, found)
                                 .arg(wanted.isEmpty() ? "" : ", written \"" + wanted + "\"");
        if (!(done && inPlace))
            m_unfinished << line + "\n    harrier-sim heard: " + heard;
        if (done && !inPlace)
            m_doneNotInPlace << line;
        if (s.ending == Ending::Other)
            m_other << line;
        if (restartWrites > 1)
            m_restartedAgain << line + QString(", %1 restarting writes").arg(restartWrites);
    }

    // What must hold in every case, and the case's least number.
    void check(const LossCase& c) const
    {
        EXPECT_TRUE(m_doneNotInPlace.isEmpty())
            << "reported done, but the server does not show it:\n"
            << m_doneNotInPlace.join('\n').toStdString();
        EXPECT_TRUE(m_other.isEmpty()) << "ended otherwise:\n" << m_other.join('\n').toStdString();
        EXPECT_TRUE(m_restartedAgain.isEmpty()) << "a restarting write went out again:\n"
                                                << m_restartedAgain.join('\n').toStdString();
        EXPECT_GE(m_finished, c.leastFinished) << summary() << "; unfinished:\n"
                                               << m_unfinished.join('\n').toStdString();
    }

    std::string summary() const
    {
        QStringList parts;
        for (const auto& [ending, count] : m_endings)
            parts << QString("%1 %2").arg(count).arg(nameOf(ending));
        return QString("%1 finished (done and in place); endings: %2; restarts: %3")
            .arg(m_finished)
            .arg(parts.join(", "))
            .arg(m_restarts)
            .toStdString();
    }

private:
    std::map<Ending, int> m_endings;
    int m_finished = 0;
    int m_restarts = 0;
    QStringList m_unfinished;
    QStringList m_doneNotInPlace;
    QStringList m_other;
    QStringList m_restartedAgain;
};

inline void printCounters(const char* frontEnd, const LossyHost::Counters& c)
{
    std::printf("  %s's host dropped %lld of %lld datagrams in, %lld of %lld out\n", frontEnd,
                c.inDropped, c.inSeen, c.outDropped, c.outSeen);
}

inline bool simReady(const QString& line)
{
    return line.contains("\"event\":\"ready\"");
}

// The servers of sim_files.h's device file that sessions take turns with.
struct SessionDevice
{
    const char* mac;
    int index; // among the device host's extra addresses
    bool gateway;
};
inline const SessionDevice kSessionDevices[] = {{"02-4B-53-00-00-01", 0, false},
                                                {"02-4B-53-00-00-02", 1, true}};
constexpr int kServersInFile = 3;

// One case's lab: the front end's host `client` drops the case's share (discovery spared, so
// that every session starts from a server found); harrier-sim on "dev" serves sim_files.h's
// device file with kSimFaults, logging and keeping its state.
class CaseLab
{
public:
    using Run = std::function<Session(const SessionDevice&, const QString& name)>;

    CaseLab(const std::string& client, const LossCase& c)
        : m_lab({{client}, {"dev", {0}, true, kServersInFile}}), m_host(m_lab, client), m_case(c)
    {
    }

    // Builds the segment and starts the simulator: empty when ready, else why not;
    // `nftMissing` when the host has no nft.
    std::string start(bool* nftMissing)
    {
        if (!m_lab.ok())
            return m_lab.error();
        *nftMissing = !m_host.available();
        if (*nftMissing)
            return kNftMissing;
        QString error;
        if (!m_host.drop(m_case.percent, true, &error))
            return "nft refused the rules: " + error.toStdString();
        m_sim = std::make_unique<LabProcess>(m_lab, "dev", HARRIER_SIM_PATH,
                                             QStringList{"--file", writeDeviceFile(m_dir, m_lab),
                                                         "--log", log(), "--state-file",
                                                         m_dir.filePath("state.json")} +
                                                 kSimFaults);
        if (!m_sim->waitForLine(simReady, kSlackMs))
            return "harrier-sim did not start: " + m_sim->errorOutput().toStdString();
        return {};
    }

    const LabSegment& lab() const { return m_lab; }
    LossyHost& host() { return m_host; }
    std::string address(const SessionDevice& d) const
    {
        return m_lab.extraAddresses("dev").at(std::size_t(d.index));
    }

    // Runs kSessions sessions with `run`, taking turns between the servers, each writing a
    // name of its own that starts with `tag`; then checks them. `frontEnd` names the program
    // in the figures printed.
    void runSessions(const char* frontEnd, char tag, const Run& run)
    {
        QElapsedTimer clock;
        clock.start();
        SessionTally tally;
        std::vector<QJsonObject> lines;
        ASSERT_TRUE(readSimLog(log(), &lines));
        for (int i = 0; i < kSessions; ++i) {
            const SessionDevice& device = kSessionDevices[i % std::size(kSessionDevices)];
            const QString name = QString("%1%2-%3").arg(tag).arg(m_case.percent).arg(i + 1);
            const std::size_t mark = lines.size();
            const Session s = run(device, name);
            ASSERT_TRUE(readSimLog(log(), &lines));
            tally.add(i + 1, s, m_case.flow == Flow::Details ? QString() : name,
                      deviceState(m_dir.filePath("state.json"), device.mac)["name"].toString(),
                      restartWrites(lines, name), exchangeOf(lines, mark, device.mac));
        }
        const SimFigures simDid = simFigures(lines);
        const LossyHost::Counters counters = m_host.counters();
        std::printf("%s, %s: %d%% dropped each way, %d sessions in %.0f s\n  %s\n", frontEnd,
                    m_case.name, m_case.percent, kSessions, double(clock.elapsed()) / 1000,
                    tally.summary().c_str());
        printCounters(frontEnd, counters);
        std::printf("  harrier-sim sent %d of its %d replies twice\n", simDid.doubled,
                    simDid.replies);

        // The segment was as careless as the case says, both ways.
        ASSERT_TRUE(counters.read());
        EXPECT_GT(counters.inDropped, 0);
        EXPECT_GT(counters.outDropped, 0);
        EXPECT_GT(simDid.doubled, 0);
        tally.check(m_case);
    }

private:
    QString log() const { return m_dir.filePath("sim.log"); }

    LabSegment m_lab;
    LossyHost m_host;
    LossCase m_case;
    QTemporaryDir m_dir;
    std::unique_ptr<LabProcess> m_sim;
};

// A thousand servers (harrier-sim --devices) found by `list`, which returns the addresses the
// front end listed, while the client's host drops 20% each way, discovery included: nearly all
// must be listed.
inline void checkThousandListed(const char* frontEnd, const std::string& client,
                                const std::function<QStringList(const LabSegment&)>& list)
{
    constexpr int kPercent = 20;
    LabSegment lab({{client}, {"dev", {0}, true, kThousand}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    LossyHost host(lab, client);
    if (!host.available())
        SKIP_OR_FAIL(kNftMissing);
    QString nftError;
    ASSERT_TRUE(host.drop(kPercent, false, &nftError)) << nftError.toStdString();
    QTemporaryDir dir;
    const QString log = dir.filePath("sim.log");
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--devices", QString::number(kThousand), "--first-address",
                    QString::fromStdString(lab.extraAddresses("dev").front()), "--log", log});
    ASSERT_TRUE(sim.waitForLine(simReady, kSlackMs)) << sim.errorOutput().toStdString();

    QElapsedTimer clock;
    clock.start();
    const QStringList addresses = list(lab);
    const int listed = int(QSet<QString>(addresses.begin(), addresses.end()).size());
    std::vector<QJsonObject> lines;
    ASSERT_TRUE(readSimLog(log, &lines));
    const LossyHost::Counters counters = host.counters();
    const int copies = int(requestTimes(lines, lab.address(client), "discover").size());
    std::printf("%s, a thousand servers, %d%% dropped each way: %d listed in %.1f s; "
                "harrier-sim heard %d discovery copies\n",
                frontEnd, kPercent, listed, double(clock.elapsed()) / 1000, copies);
    printCounters(frontEnd, counters);
    // A thousand replies come in, so some were dropped; of the few copies out, maybe none.
    ASSERT_TRUE(counters.read());
    EXPECT_GT(counters.inDropped, 0);
    ASSERT_GE(copies, 1) << "a lost copy is sent again";
    // Every server answers each copy it hears, and each answer is dropped one time in five: a
    // server stays unlisted only when all of its answers were. Beyond four standard deviations
    // over that, the front end lost answers that arrived (one time in 30,000 by chance).
    const double unlisted = kThousand * std::pow(kPercent / 100.0, copies);
    const int allowed = int(std::ceil(unlisted + 4 * std::sqrt(unlisted)));
    EXPECT_GE(listed, kThousand - allowed) << "with " << copies << " copies heard";
}

// A clean segment of 1,001 servers (writeCleanDeviceFile), for the program's own waits.
class CleanLab
{
public:
    explicit CleanLab(const std::string& client)
        : m_lab({{client}, {"dev", {0}, true, kThousand + 1}}), m_client(client)
    {
    }

    // Empty when ready, else why not.
    std::string start()
    {
        if (!m_lab.ok())
            return m_lab.error();
        m_sim = std::make_unique<LabProcess>(
            m_lab, "dev", HARRIER_SIM_PATH,
            QStringList{
                "--file",
                writeCleanDeviceFile(m_dir.filePath("devices.json"), m_lab.extraAddresses("dev")),
                "--log", log(), "--state-file", m_dir.filePath("state.json")});
        if (!m_sim->waitForLine(simReady, kSlackMs))
            return "harrier-sim did not start: " + m_sim->errorOutput().toStdString();
        return {};
    }

    const LabSegment& lab() const { return m_lab; }
    QString log() const { return m_dir.filePath("sim.log"); }
    std::string address(int index) const
    {
        return m_lab.extraAddresses("dev").at(std::size_t(index));
    }
    QString serverName(const QString& mac) const
    {
        return deviceState(m_dir.filePath("state.json"), mac)["name"].toString();
    }

    // What the simulator heard in `runs` (parts of its log; discovery's times from the first,
    // the login nobody answers from the last) with the program's own waits: each request once,
    // discovery three times with its third copy about `thirdCopyMs` after the first, the
    // ignored login seven times at growing gaps, and its end shown at `silenceShownAt` (ms since
    // the epoch).
    void checkOwnWaits(const char* frontEnd, const std::vector<std::vector<QJsonObject>>& runs,
                       qint64 thirdCopyMs, qint64 silenceShownAt) const
    {
        const std::string client = m_lab.address(m_client);
        const std::vector<qint64> discovery =
            fromFirst(requestTimes(runs.front(), client, "discover"));
        const std::vector<qint64> loginsAt =
            requestTimes(runs.back(), client, "login", kLoginIgnoredMac);
        const std::vector<qint64> logins = fromFirst(loginsAt);
        const qint64 shownAfterMs = loginsAt.empty() ? -1 : silenceShownAt - loginsAt.front();
        std::printf("%s, clean segment, its own waits: discovery copies heard at", frontEnd);
        for (const qint64 t : discovery)
            std::printf(" %.2f", double(t) / 1000);
        std::printf(" s; a server ignoring logins: copies at");
        for (const qint64 t : logins)
            std::printf(" %.2f", double(t) / 1000);
        std::printf(" s, the silence shown after %.1f s\n", double(shownAfterMs) / 1000);

        // The third discovery copy found nobody new, so no fourth; every other request once,
        // but the login nobody answers: seven copies.
        for (const auto& run : runs)
            for (const auto& [request, copies] : requestCopies(run, client)) {
                const auto& [mac, type, number] = request;
                const int expected = type == "discover" ? 3 : mac == kLoginIgnoredMac ? 7 : 1;
                EXPECT_EQ(copies, expected)
                    << type.toStdString() << ' ' << number << " to " << mac.toStdString();
            }
        ASSERT_EQ(discovery.size(), 3u);
        EXPECT_GE(discovery[2], thirdCopyMs - 1000);
        EXPECT_LE(discovery[2], thirdCopyMs + 1500);
        // Gaps of 0.5, 1 and then 1.5 s, each a fifth either way, and the message once the
        // ten seconds are over.
        ASSERT_EQ(logins.size(), 7u);
        EXPECT_GE(logins[6], 6000 - 1000);
        EXPECT_LE(logins[6], 9000 + 1000);
        EXPECT_GE(shownAfterMs, 10000 - 1000);
    }

private:
    LabSegment m_lab;
    std::string m_client;
    QTemporaryDir m_dir;
    std::unique_ptr<LabProcess> m_sim;
};

} // namespace lossy
