// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real wizard over a segment that loses datagrams: configuration sessions and details
// until done, a thousand servers found through loss, and on a clean segment every request
// heard once (discovery three times) with the program's own waits.
#include "lab_segment.h"
#include "lossy_cases.h"
#include "lossy_lab.h"
#include "sim_files.h"
#include "wizard_session.h"

#include <QDateTime>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace lossy;

namespace {

const QString kRestartQuestion = "The server configuration has been changed, you need to restart";

QList<int> dialogsShown(WizardSession& wizard)
{
    QList<int> templates;
    for (const QJsonValue& t : wizard.windowsShown()["dialogs"].toArray())
        templates << t.toInt();
    return templates;
}

QStringList addressesOf(const QJsonArray& rows)
{
    QStringList addresses;
    for (const QJsonValue& row : rows)
        addresses << row.toArray()[1].toString();
    return addresses;
}

// Messages and dialogs of one session, from its start.
class SessionWatch
{
public:
    explicit SessionWatch(WizardSession& wizard)
        : m_wizard(wizard), m_boxes(wizard.boxes().size()), m_dialogs(dialogsShown(wizard).size())
    {
    }
    QStringList boxes() { return m_wizard.boxes().mid(m_boxes); }
    QList<int> dialogs() { return dialogsShown(m_wizard).mid(m_dialogs); }
    // Closes whatever is still open; true when something was.
    bool closeLeftOpen()
    {
        bool open = false;
        for (int i = 0; i < 3 && m_wizard.waitDialog(0, 1000) != 0; ++i) {
            open = true;
            m_wizard.press(kOk);
        }
        return open;
    }
    QString seen()
    {
        QStringList numbers;
        for (const int t : dialogs())
            numbers << QString::number(t);
        return QString("dialogs [%1], messages [%2]").arg(numbers.join(", "), boxes().join("; "));
    }

private:
    WizardSession& m_wizard;
    qsizetype m_boxes;
    qsizetype m_dialogs;
};

// Clicks the row that lists `address` now; false when none does.
bool select(WizardSession& wizard, const std::string& address)
{
    const QStringList listed = addressesOf(wizard.waitRows(0, 0));
    const qsizetype row = listed.indexOf(QString::fromStdString(address));
    if (row >= 0)
        wizard.click(int(row));
    return row >= 0;
}

// Waits until the dialog `templateNumber` is on top or a message came, for at most `boundMs`.
bool waitDialogOrMessage(WizardSession& wizard, SessionWatch& watch, int templateNumber,
                         int boundMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!elapsed.hasExpired(boundMs) && watch.boxes().isEmpty())
        if (wizard.waitDialog(templateNumber, 500) == templateNumber)
            return true;
    return false;
}

// Configure, the login, a new name in the settings dialog and the answer to the restart
// question; then the wizard is watched until it has sent nothing for `quietMs`, so that a
// read-back and its message belong to this session.
Session configure(WizardSession& wizard, const std::function<qint64()>& sent,
                  const std::string& address, int settingsTemplate, const QString& name,
                  bool restart, int quietMs)
{
    SessionWatch watch(wizard);
    if (!select(wizard, address))
        return {Ending::Other, "not listed"};
    wizard.login("kestrel");
    const bool settings =
        waitDialogOrMessage(wizard, watch, settingsTemplate, 2 * kRequestWaitMs + kSlackMs);
    if (settings) {
        wizard.set(kServerName, name);
        wizard.answer(restart ? "yes" : "no");
        wizard.press(kOk);
    }
    const bool quiet = waitQuiet(sent, quietMs, kWriteWaitMs + kSlackMs);
    const bool leftOpen = watch.closeLeftOpen();

    QStringList messages = watch.boxes();
    const qsizetype questions =
        std::count_if(messages.begin(), messages.end(),
                      [](const QString& m) { return m.contains(kRestartQuestion); });
    messages.erase(std::remove_if(messages.begin(), messages.end(),
                                  [](const QString& m) { return m.contains(kRestartQuestion); }),
                   messages.end());
    const QList<int> expected =
        settings ? QList<int>{kLoginTemplate, settingsTemplate} : QList<int>{kLoginTemplate};
    const Ending ending = endingOf(messages);
    // Without the settings dialog nothing was written, so nothing can be done.
    const bool oneWay = quiet && !leftOpen && watch.dialogs() == expected &&
                        questions == (settings ? 1 : 0) && (settings || ending == Ending::Silence);
    return {oneWay ? ending : Ending::Other, (quiet ? "" : "still sending: ") + watch.seen()};
}

// Details: the view opens once and is closed, or the message says the server is silent.
Session details(WizardSession& wizard, const std::string& address)
{
    // Replies come at most 250 ms late; a second view or message would show within this.
    constexpr int kSettleMs = 1500;
    SessionWatch watch(wizard);
    if (!select(wizard, address))
        return {Ending::Other, "not listed"};
    wizard.button(kDetails);
    const bool shown =
        waitDialogOrMessage(wizard, watch, kDetailsTemplate, kRequestWaitMs + kSlackMs);
    if (shown) {
        wizard.press(kOk);
        wizard.waitDialog(0);
    }
    const qsizetype boxes = watch.boxes().size();
    const qsizetype dialogs = watch.dialogs().size();
    waitFor([&] { return watch.boxes().size() > boxes || watch.dialogs().size() > dialogs; },
            kSettleMs);
    const bool leftOpen = watch.closeLeftOpen();
    const Ending ending = endingOf(watch.boxes());
    const QList<int> expected = shown ? QList<int>{kDetailsTemplate} : QList<int>{};
    const bool oneWay = !leftOpen && watch.dialogs() == expected &&
                        (shown ? ending == Ending::Done : ending == Ending::Silence);
    return {oneWay ? ending : Ending::Other, watch.seen()};
}

class LossyWizard : public ::testing::TestWithParam<LossCase>
{
};

TEST_P(LossyWizard, SessionsEndDoneWithTheSettingsInPlace)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const LossCase& c = GetParam();
    CaseLab lab("wiz", c);
    bool nftMissing = false;
    const std::string whyNot = lab.start(&nftMissing);
    if (nftMissing)
        SKIP_OR_FAIL(whyNot);
    ASSERT_TRUE(whyNot.empty()) << whyNot;
    WizardSession wizard(lab.lab(), {"--request-wait-ms", QString::number(kRequestWaitMs),
                                     "--reply-wait-ms", QString::number(kWriteWaitMs)});
    ASSERT_TRUE(wizard.ready()) << wizard.errors().toStdString();
    ASSERT_EQ(wizard.waitRows(kServersInFile).size(), kServersInFile);

    // Everything the wizard sends passes the host's counter, dropped or not.
    const auto sent = [&lab] { return lab.host().counters().outSeen; };
    lab.runSessions("wizard", 'W', [&](const SessionDevice& device, const QString& name) {
        if (c.flow == Flow::Details)
            return details(wizard, lab.address(device));
        return configure(wizard, sent, lab.address(device),
                         device.gateway ? kGatewayTemplate : kStorageTemplate, name,
                         c.flow == Flow::ConfigureWithRestart, kQuietMs);
    });
    EXPECT_TRUE(wizard.quit());
}

INSTANTIATE_TEST_SUITE_P(LossyLab, LossyWizard, ::testing::ValuesIn(kLossCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LossyWizardDiscovery, ListsNearlyAllOfAThousandServersWithinTenSeconds)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    checkThousandListed("wizard", "wiz", [](const LabSegment& lab) {
        WizardSession wizard(lab);
        const QStringList listed = addressesOf(wizard.waitRows(kThousand, 10000));
        EXPECT_TRUE(wizard.quit());
        return listed;
    });
}

TEST(CleanSegment, WithItsOwnWaitsTheWizardSendsEachRequestOnceAndDiscoveryThrice)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    // A write's silence before its read-back, with the program's waits.
    constexpr int kWriteSilenceMs = 10000;
    CleanLab lab("wiz");
    const std::string whyNot = lab.start();
    ASSERT_TRUE(whyNot.empty()) << whyNot;
    const std::string wiz = lab.lab().address("wiz");
    std::vector<QJsonObject> lines;
    // Nothing is lost here, so what the simulator heard is what the wizard sent.
    const auto heard = [&] {
        if (!readSimLog(lab.log(), &lines))
            return qint64(-1);
        return qint64(std::count_if(lines.begin(), lines.end(),
                                    [&](const QJsonObject& o) { return isRequestFrom(o, wiz); }));
    };

    WizardSession wizard(lab.lab());
    ASSERT_TRUE(wizard.ready()) << wizard.errors().toStdString();
    const QStringList listed = addressesOf(wizard.waitRows(kThousand + 1, 10000));
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()).size(), kThousand + 1);

    // The write is answered at once, and nothing follows it within the write's silence.
    const Session s = configure(wizard, heard, lab.address(1), kStorageTemplate, "CLEAN-01", false,
                                kWriteSilenceMs + 1500);
    EXPECT_EQ(s.ending, Ending::Done) << s.detail.toStdString();
    EXPECT_EQ(lab.serverName("02-4B-53-00-00-01"), "CLEAN-01");

    // The server that ignores logins: the message once the wait is over.
    SessionWatch watch(wizard);
    ASSERT_TRUE(select(wizard, lab.address(0)));
    wizard.login("kestrel");
    ASSERT_TRUE(waitFor([&] { return !watch.boxes().isEmpty(); }, 10000 + kSlackMs));
    const qint64 shownAt = QDateTime::currentMSecsSinceEpoch();
    EXPECT_EQ(endingOf(watch.boxes()), Ending::Silence) << watch.seen().toStdString();

    ASSERT_TRUE(readSimLog(lab.log(), &lines));
    // Discovery's copies at 0, 1 and 3 s.
    lab.checkOwnWaits("wizard", {lines}, 3000, shownAt);
    EXPECT_TRUE(wizard.quit());
}

} // namespace
