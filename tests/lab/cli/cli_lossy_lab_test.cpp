// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli over a segment that loses datagrams: `set` and `details` until done, a thousand
// servers found through loss by `discover`, and on a clean segment every request heard once
// (discovery three times) with the program's own waits.
#include "cli_devices.h"
#include "cli_lab.h"
#include "lab_segment.h"
#include "lossy_cases.h"
#include "lossy_lab.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lossy;

namespace {

const QMap<QString, QString> kShortWaits = {
    {"HARRIER_PASSWORD", kAdminPassword},
    {"HARRIER_CLI_TEST_REQUEST_WAIT_MS", QString::number(kRequestWaitMs)},
    {"HARRIER_CLI_TEST_WRITE_WAIT_MS", QString::number(kWriteWaitMs)}};
// Discovery is spared the loss in the sessions; this finds the servers of the file.
const QStringList kDiscoveryWait = {"--wait", "1"};

// Success is exit status 0, with the read-back's line when no reply came; the other endings
// are told on standard error.
Session sessionOf(const CliResult& r)
{
    const QString detail =
        QString("exit %1: %2 %3").arg(r.exitCode).arg(r.out.simplified(), r.err.simplified());
    if (!r.ended)
        return {Ending::Other, "did not end: " + detail};
    if (r.exitCode == 0)
        return {outputLines(r.out).contains(kShownByReadBack) ? Ending::ShownByReadBack
                                                              : Ending::Done,
                detail};
    const QStringList errors = outputLines(r.err);
    const Ending ending = endingOf(errors.filter(kNotTaken) + errors.filter(kSilence));
    return {ending == Ending::Done ? Ending::Other : ending, detail};
}

class LossyCli : public ::testing::TestWithParam<LossCase>
{
};

TEST_P(LossyCli, SessionsEndDoneWithTheSettingsInPlace)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const LossCase& c = GetParam();
    CaseLab lab("cli", c);
    bool nftMissing = false;
    const std::string whyNot = lab.start(&nftMissing);
    if (nftMissing)
        SKIP_OR_FAIL(whyNot);
    ASSERT_TRUE(whyNot.empty()) << whyNot;

    lab.runSessions("harrier-cli", 'C', [&](const SessionDevice& device, const QString& name) {
        const QString address = QString::fromStdString(lab.address(device));
        const QStringList args =
            c.flow == Flow::Details
                ? QStringList{"details", address}
                : QStringList{"set",       address,
                              "--name",    name,
                              "--restart", c.flow == Flow::ConfigureWithRestart ? "yes" : "no"};
        CliRun cli(lab.lab(), "cli", args + kDiscoveryWait, kShortWaits);
        return sessionOf(cli.finish(kWriteWaitMs + 2 * kRequestWaitMs + kSlackMs));
    });
}

INSTANTIATE_TEST_SUITE_P(CliLab, LossyCli, ::testing::ValuesIn(kLossCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The addresses `discover --json` printed.
QStringList addressesOf(const CliResult& r)
{
    QStringList addresses;
    for (const QString& line : outputLines(r.out))
        addresses << QJsonDocument::fromJson(line.toUtf8())["address"].toString();
    return addresses;
}

TEST(LossyCliDiscovery, ListsNearlyAllOfAThousandServersInItsOwnWait)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    checkThousandListed("harrier-cli", "cli", [](const LabSegment& lab) {
        CliRun cli(lab, "cli", {"discover", "--json"});
        const CliResult r = cli.finish();
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return addressesOf(r);
    });
}

TEST(CleanSegment, WithItsOwnWaitsHarrierCliSendsEachRequestOnceAndDiscoveryThrice)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    CleanLab lab("cli");
    const std::string whyNot = lab.start();
    ASSERT_TRUE(whyNot.empty()) << whyNot;
    const QMap<QString, QString> admin = {{"HARRIER_PASSWORD", kAdminPassword}};

    // Each run's part of the log: once a run has ended, the simulator has heard all it sent,
    // as it waited for a reply or its time after each.
    std::vector<std::vector<QJsonObject>> runs;
    std::vector<QJsonObject> lines;
    ASSERT_TRUE(readSimLog(lab.log(), &lines));
    const auto run = [&](const QStringList& args) {
        const std::size_t mark = lines.size();
        CliRun cli(lab.lab(), "cli", args, admin);
        const CliResult result = cli.finish(3 * kCliWaitMs);
        EXPECT_TRUE(readSimLog(lab.log(), &lines));
        runs.emplace_back(lines.begin() + long(std::min(mark, lines.size())), lines.end());
        return result;
    };

    const CliResult listing = run({"discover", "--json"});
    EXPECT_EQ(listing.exitCode, 0) << listing;
    const QStringList listed = addressesOf(listing);
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()).size(), kThousand + 1);

    const CliResult written = run(
        {"set", QString::fromStdString(lab.address(1)), "--name", "CLEAN-01", "--restart", "no"});
    EXPECT_EQ(written.exitCode, 0) << written;
    EXPECT_EQ(lab.serverName("02-4B-53-00-00-01"), "CLEAN-01");

    const CliResult silent = run({"get", QString::fromStdString(lab.address(0))});
    const qint64 endedAt = QDateTime::currentMSecsSinceEpoch();
    EXPECT_EQ(silent.exitCode, 4) << silent;
    EXPECT_TRUE(silent.err.contains(kSilence)) << silent;

    // Discovery's copies at 0, 2/9 and 2/3 of the 3-s wait.
    lab.checkOwnWaits("harrier-cli", runs, 2000, endedAt);
}

} // namespace
