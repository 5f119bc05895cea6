// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Configuration sessions of the real wizard over a lossy, reordering segment: the wizard's host
// drops a share of the datagrams on port 8097 both ways (nftables), and harrier-sim loses,
// doubles and holds back its replies at random, some past the wizard's wait. Each session must
// end one way only: the settings dialog opened once and closed, or exactly one message that the
// server went silent.
#include "lab_segment.h"
#include "lossy_cases.h"
#include "lossy_lab.h"
#include "sim_files.h"
#include "wizard_session.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <ostream>
#include <vector>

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

// Two of the servers of sim_files.h's device file; sessions take turns between them.
struct Device
{
    const char* name;
    int settingsTemplate;
};
const Device kDevices[] = {{"NAS-01", kStorageTemplate}, {"GW-02", kGatewayTemplate}};
constexpr int kServersInFile = 3;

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
               messages[0].endsWith(lossy::kSilence) && !leftOpen;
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
    lossy::LossyHost host(lab, "wiz");
    if (!host.available())
        SKIP_OR_FAIL(lossy::kNftMissing);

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
    ASSERT_TRUE(host.drop(loss.percent, false, &nftError)) << nftError.toStdString();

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

    const lossy::LossyHost::Counters drops = host.counters();
    std::vector<QJsonObject> lines;
    ASSERT_TRUE(lossy::readSimLog(log, &lines));
    const lossy::SimFigures simDid = lossy::simFigures(lines);
    std::printf("lossy segment, %d%% dropped each way by the wizard's host; harrier-sim losing "
                "%s%%, doubling %s%%, holding back %s ms (seed %s):\n"
                "  %d sessions: %d completed, %d ended with the message, %d otherwise\n"
                "  the wizard's host dropped %lld of %lld datagrams in, %lld of %lld out\n"
                "  harrier-sim lost %d of %d replies and sent %d twice\n",
                loss.percent, kSimLoss, kSimDuplicate, qPrintable(delay), kSimSeed, kSessions,
                completed, reported, int(wrong.size()), drops.inDropped, drops.inSeen,
                drops.outDropped, drops.outSeen, simDid.lost, simDid.replies, simDid.doubled);

    // The segment was as careless as the case says: the host dropped both ways (or, in a case
    // without drops, nothing at all of what passed), and the simulator lost and doubled.
    ASSERT_TRUE(drops.read());
    EXPECT_GT(drops.inSeen, 0);
    EXPECT_GT(drops.outSeen, 0);
    if (loss.percent > 0) {
        EXPECT_GT(drops.inDropped, 0);
        EXPECT_GT(drops.outDropped, 0);
    } else {
        EXPECT_EQ(drops.inDropped, 0);
        EXPECT_EQ(drops.outDropped, 0);
    }
    EXPECT_GT(simDid.lost, 0);
    EXPECT_GT(simDid.doubled, 0);

    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
    EXPECT_EQ(completed + reported, kSessions);
    // A lost reply is made good by the reply to a later copy: when nothing else is lost or
    // late, every session completes.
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
