// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Configuration sessions of the real wizard over a lossy, reordering segment: the wizard's host
// drops a share of the datagrams on port 8097 both ways (nftables), and harrier-sim loses,
// doubles and holds back its replies at random, some past the wizard's wait. Each session must
// end one way only: the settings dialog opened once and closed, or exactly one message that the
// server went silent.
#include "lab_segment.h"
#include "sim_files.h"
#include "wizard_session.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <ostream>

namespace {

constexpr int kSessions = 20;
// The wizard's wait for a login, read or details reply, shortened from 10 s.
constexpr int kRequestWaitMs = 1500;
// A session ends within two request waits; the rest is headroom for a loaded machine.
constexpr int kOutcomeMs = 2 * kRequestWaitMs + kWaitMs;
constexpr int kDiscoveryTries = 5;
constexpr int kStillOpenTries = 3;

const char* const kSimLoss = "10";
const char* const kSimDuplicate = "10";
const char* const kSimSeed = "20260115";
const char* const kSilence = "Server disconnected, please try again.";
const char* const kTable = "kestrel_lossy";

// Two of the servers of sim_files.h's device file; sessions take turns between them.
struct Device
{
    const char* name;
    int settingsTemplate;
};
const Device kDevices[] = {{"NAS-01", kStorageTemplate}, {"GW-02", kGatewayTemplate}};
constexpr int kServersInFile = 3;

// Drops `percent` of the UDP datagrams to or from port 8097, each way drawn on its own and
// counted, so the figures can say how many went. The wizard hears its own broadcast requests
// too; those copies are neither dropped nor counted.
QByteArray ruleset(int percent)
{
    return QString(R"(table inet %1 {
    counter inSeen {}
    counter inDropped {}
    counter outSeen {}
    counter outDropped {}
    chain lossyIn {
        counter name "inSeen"
        numgen random mod 100 < %2 counter name "inDropped" drop
        accept
    }
    chain lossyOut {
        counter name "outSeen"
        numgen random mod 100 < %2 counter name "outDropped" drop
        accept
    }
    chain input {
        type filter hook input priority 0; policy accept;
        fib saddr type local accept
        udp dport 8097 jump lossyIn
        udp sport 8097 jump lossyIn
    }
    chain output {
        type filter hook output priority 0; policy accept;
        udp dport 8097 jump lossyOut
        udp sport 8097 jump lossyOut
    }
}
)")
        .arg(QLatin1String(kTable))
        .arg(percent)
        .toUtf8();
}

// Runs nft on the wizard's host; false when it could not run or refused.
bool nft(const LabSegment& lab, const QStringList& args, const QByteArray& input,
         QByteArray* output = nullptr, QString* error = nullptr)
{
    QProcess process;
    const QStringList argv = lab.wrap("wiz", QStringList{"nft"} + args);
    process.start(argv.first(), argv.mid(1));
    if (!process.waitForStarted(kWaitMs))
        return false;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(kWaitMs)) {
        process.kill();
        process.waitForFinished(kWaitMs);
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (error)
        *error = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The table's counters by name: packets seen and dropped each way.
std::map<QString, qint64> dropCounters(const LabSegment& lab)
{
    QByteArray json;
    std::map<QString, qint64> counters;
    if (!nft(lab, {"-j", "list", "counters", "table", "inet", kTable}, {}, &json))
        return counters;
    for (const QJsonValue& item : QJsonDocument::fromJson(json)["nftables"].toArray()) {
        const QJsonObject counter = item["counter"].toObject();
        if (!counter.isEmpty())
            counters[counter["name"].toString()] = qint64(counter["packets"].toDouble());
    }
    return counters;
}

// What harrier-sim did with the login and read replies of the sessions: how many it worked
// out, how many of those it lost and how many it sent twice.
struct SimFigures
{
    int replies = 0;
    int lost = 0;
    int doubled = 0;
};

SimFigures simFigures(const QString& log)
{
    SimFigures figures;
    QFile file(log);
    // Zeros would read as a clean path.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << log.toStdString();
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        const QString type = o["typeName"].toString();
        if (type != "login" && type != "get-config")
            continue;
        const QString event = o["event"].toString();
        figures.replies += event == "lost" || (event == "reply" && o["copy"].toInt() != 2);
        figures.lost += event == "lost";
        figures.doubled += event == "reply" && o["copy"].toInt() == 2;
    }
    return figures;
}

// The rows of the servers, by name; discovery replies may be lost, so Refresh is tried again.
std::map<QString, int> discover(WizardSession& wizard)
{
    std::map<QString, int> rowOf;
    const auto found = [&] {
        return std::all_of(std::begin(kDevices), std::end(kDevices),
                           [&](const Device& d) { return rowOf.count(d.name) > 0; });
    };
    for (int attempt = 0; attempt < kDiscoveryTries && !found(); ++attempt) {
        if (attempt > 0)
            wizard.button(kRefresh);
        rowOf.clear();
        const QJsonArray rows = wizard.waitRows(kServersInFile, 3000);
        for (int i = 0; i < rows.size(); ++i)
            rowOf[rows[i].toArray()[0].toString()] = i;
    }
    return rowOf;
}

// The templates of the dialogs the wizard has shown so far, in order.
QList<int> dialogsShown(WizardSession& wizard)
{
    QList<int> templates;
    for (const QJsonValue& t : wizard.windowsShown()["dialogs"].toArray())
        templates << t.toInt();
    return templates;
}

// How one session went, as the user saw it.
struct Session
{
    QList<int> dialogs; // shown during the session, by template
    QStringList messages;
    bool leftOpen = false; // a dialog was still up once the session had settled

    bool completed(int settingsTemplate) const
    {
        return dialogs == QList<int>{kLoginTemplate, settingsTemplate} && messages.isEmpty() &&
               !leftOpen;
    }
    bool silenceReported() const
    {
        return dialogs == QList<int>{kLoginTemplate} && messages.size() == 1 &&
               messages[0].endsWith(kSilence) && !leftOpen;
    }
};

// `settleMs`: how long a session is watched after its end for a second message or a second
// dialog; longer than any wait the wizard may still have running and than any reply held back.
Session runSession(WizardSession& wizard, int row, int settingsTemplate, int settleMs)
{
    Session session;
    const qsizetype boxesBefore = wizard.boxes().size();
    const qsizetype dialogsBefore = dialogsShown(wizard).size();
    const auto newBoxes = [&] { return wizard.boxes().mid(boxesBefore); };
    wizard.click(row);
    wizard.button(kConfigure);
    if (wizard.waitDialog(kLoginTemplate) == kLoginTemplate) {
        wizard.set(kAdminPassword, "kestrel");
        wizard.press(kOk);
    }

    // The settings dialog, or a message: whichever comes first, polled in short bounded waits.
    QElapsedTimer elapsed;
    elapsed.start();
    bool settings = false;
    while (!elapsed.hasExpired(kOutcomeMs) && newBoxes().isEmpty() && !settings)
        settings = wizard.waitDialog(settingsTemplate, 500) == settingsTemplate;

    // Closed untouched: a logout, never answered. Should a reply have been acted on twice, a
    // second dialog lies beneath; it is closed too, and the count below shows it.
    for (int i = 0; settings && i < kStillOpenTries; ++i) {
        wizard.press(kOk);
        settings = wizard.waitDialog(0, 3000) != 0;
    }

    // Nothing more may follow: no second message, no late dialog.
    const qsizetype seen = newBoxes().size();
    waitFor([&] { return newBoxes().size() > seen; }, settleMs);
    for (int i = 0; i < kStillOpenTries && wizard.waitDialog(0, 1000) != 0; ++i) {
        session.leftOpen = true;
        wizard.press(kOk);
    }
    session.messages = newBoxes();
    session.dialogs = dialogsShown(wizard).mid(dialogsBefore);
    return session;
}

struct Loss
{
    const char* name;
    int percent; // dropped by the wizard's host, each way
    int delayMinMs;
    int delayMaxMs; // harrier-sim holds each reply back this long at most

    // Then a message means the simulator lost a reply, and nothing else.
    bool onlySimulatorLoses() const { return percent == 0 && delayMaxMs < kRequestWaitMs; }
};

// Test names say which case, not its bytes.
void PrintTo(const Loss& c, std::ostream* out)
{
    *out << c.name;
}

class LossySegment : public ::testing::TestWithParam<Loss>
{
};

TEST_P(LossySegment, EverySessionEndsOnceEitherWay)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const Loss& loss = GetParam();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, kServersInFile}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    if (!nft(lab, {"--version"}, {}))
        GTEST_SKIP() << "nft is not installed (scripts/install-deps.sh installs nftables)";

    QTemporaryDir dir;
    const QString devices = writeDeviceFile(dir, lab);
    const QString log = dir.filePath("sim.log");
    const QString delay = QString("%1-%2").arg(loss.delayMinMs).arg(loss.delayMaxMs);
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--file", devices, "--log", log, "--loss", kSimLoss, "--duplicate",
                    kSimDuplicate, "--delay-ms", delay, "--seed", kSimSeed});
    ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs)) << sim.errorOutput().toStdString();

    WizardSession wizard(lab, {"--request-wait-ms", QString::number(kRequestWaitMs)});
    ASSERT_TRUE(wizard.ready()) << wizard.errors().toStdString();
    const std::map<QString, int> rowOf = discover(wizard);
    for (const Device& device : kDevices)
        ASSERT_EQ(rowOf.count(device.name), 1u) << device.name << " not found";
    ASSERT_TRUE(wizard.boxes().isEmpty()) << wizard.boxes().join('\n').toStdString();

    // Only now the host starts dropping: the sessions are under test, not the discovery.
    QString nftError;
    ASSERT_TRUE(nft(lab, {"-f", "-"}, ruleset(loss.percent), nullptr, &nftError))
        << nftError.toStdString();

    int completed = 0;
    int reported = 0;
    QStringList wrong;
    for (int i = 0; i < kSessions; ++i) {
        const Device& device = kDevices[i % std::size(kDevices)];
        const Session s = runSession(wizard, rowOf.at(device.name), device.settingsTemplate,
                                     std::max(kRequestWaitMs, loss.delayMaxMs) + 1000);
        completed += s.completed(device.settingsTemplate);
        reported += s.silenceReported();
        if (!s.completed(device.settingsTemplate) && !s.silenceReported()) {
            QStringList dialogs;
            for (const int t : s.dialogs)
                dialogs << QString::number(t);
            wrong << QString("session %1 (%2): dialogs [%3], messages [%4]%5")
                         .arg(i + 1)
                         .arg(device.name)
                         .arg(dialogs.join(", "), s.messages.join("; "))
                         .arg(s.leftOpen ? ", a dialog left open" : "");
        }
    }

    const std::map<QString, qint64> drops = dropCounters(lab);
    const auto count = [&](const char* name) {
        const auto found = drops.find(name);
        return found == drops.end() ? qint64(-1) : found->second;
    };
    const SimFigures simDid = simFigures(log);
    std::printf("lossy segment, %d%% dropped each way by the wizard's host; harrier-sim losing "
                "%s%%, doubling %s%%, holding back %s ms (seed %s):\n"
                "  %d sessions: %d completed, %d ended with the message, %d otherwise\n"
                "  the wizard's host dropped %lld of %lld datagrams in, %lld of %lld out\n"
                "  harrier-sim lost %d of %d login or read replies and sent %d twice\n",
                loss.percent, kSimLoss, kSimDuplicate, qPrintable(delay), kSimSeed, kSessions,
                completed, reported, int(wrong.size()), count("inDropped"), count("inSeen"),
                count("outDropped"), count("outSeen"), simDid.lost, simDid.replies, simDid.doubled);

    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
    EXPECT_EQ(completed + reported, kSessions);
    // The segment was lossy indeed: replies went missing and came twice.
    EXPECT_GT(simDid.lost, 0);
    EXPECT_GT(simDid.doubled, 0);
    // A lost reply costs a copy of its request, not the session, when nothing else is lost
    // or late.
    if (loss.onlySimulatorLoses()) {
        EXPECT_EQ(completed, kSessions);
    }
    EXPECT_TRUE(wizard.quit());
}

INSTANTIATE_TEST_SUITE_P(LossyLab, LossySegment,
                         ::testing::Values(Loss{"twentyPercentDropped", 20, 50, 200},
                                           Loss{"noneDropped", 0, 50, 200},
                                           // Many replies come after the wizard gave up.
                                           Loss{"repliesAfterTheWait", 0, 1000, 2500}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
