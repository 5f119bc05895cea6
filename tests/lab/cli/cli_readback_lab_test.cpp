// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli's `set` and `apply` against harrier-sim when a write's request or reply is lost:
// what the program reports is what the simulator's state shows. Clocks a little or far off
// whose write the server never heard, and a switch to DHCP whose server comes back with its
// lease.
#include "cli_devices.h"
#include "cli_lab.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

const QString kWriteNotTaken = "The server did not take the change.";
const QString kShownByReadBack =
    "The server did not confirm the change, but its settings now show it.";
const QString kWritten = "Settings written.";

// The write's silence is the request wait, 3 s; time for four writes and their read-backs.
const QMap<QString, QString> kReadBack = {{"HARRIER_PASSWORD", kAdminPassword},
                                          {"HARRIER_CLI_TEST_REQUEST_WAIT_MS", "3000"},
                                          {"HARRIER_CLI_TEST_WRITE_WAIT_MS", "20000"}};

// A storage server whose clock is `offSeconds` behind this host's; `faults` as the device
// file writes them.
QByteArray storage(int offSeconds, const char* faults)
{
    return QString(R"({"kind":"storage","address":"@","mac":"02-4B-53-00-00-01","name":"NAS-01",
        "clockOffsetSeconds":%1,"ipMode":"fixed","ip":"@","netmask":"255.255.0.0",
        "gateway":"10.70.255.254","leaseIp":"10.70.200.7","leaseNetmask":"255.255.255.0",
        "leaseGateway":"10.70.200.1","faults":%2})")
        .arg(-offSeconds)
        .arg(QLatin1String(faults))
        .toUtf8();
}

// The first write never reaches the server; every write never does.
const char* const kFirstWriteLost = R"({"missRequests":[{"type":4,"count":1}]})";
const char* const kEveryWriteLost = R"({"missRequests":[{"type":4,"count":99}]})";
const char* const kFirstWriteReplyLost = R"({"missReplies":[{"type":4,"count":1}]})";

enum class Command { Set, Apply };

struct ReadBackCase
{
    const char* name;
    QByteArray device;
    Command command;
    QStringList options; // set: after the server; apply: the document's entry, one key a line
    int exitCode;
    QString printed; // set: a line of output or a text of standard error; apply: the result
    std::function<void(const QJsonObject& state)> shows;
};

void PrintTo(const ReadBackCase& c, std::ostream* out)
{
    *out << c.name;
}

// The server's clock is this host's, give or take the second a write cuts off.
std::function<void(const QJsonObject&)> clockWritten()
{
    return [](const QJsonObject& state) {
        EXPECT_LE(std::abs(state["clockOffsetSeconds"].toDouble()), 2.0)
            << QJsonDocument(state).toJson().toStdString();
    };
}

std::function<void(const QJsonObject&)> clockStill(int offSeconds)
{
    return [offSeconds](const QJsonObject& state) {
        EXPECT_NEAR(state["clockOffsetSeconds"].toDouble(), -offSeconds, 1.0)
            << QJsonDocument(state).toJson().toStdString();
    };
}

class ReadBack : public ::testing::TestWithParam<ReadBackCase>
{
};

TEST_P(ReadBack, ReportsWhatTheServerShows)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const ReadBackCase& c = GetParam();
    const QByteArray device = c.device;
    CliLab lab({device.constData()});
    ASSERT_TRUE(lab.ok()) << lab.error();
    if (c.command == Command::Set) {
        const CliResult r = lab.run(QStringList{"set", "NAS-01"} + c.options + kWait, kReadBack);
        EXPECT_EQ(r.exitCode, c.exitCode) << r;
        if (c.exitCode == 0)
            EXPECT_TRUE(outputLines(r.out).contains(c.printed)) << r;
        else
            EXPECT_TRUE(r.err.contains(c.printed)) << r;
    } else {
        const QString document = lab.writeFile(
            "site.yaml", ("- mac: 02-4B-53-00-00-01\n  " + c.options.join("\n  ") + '\n').toUtf8());
        const CliResult r =
            lab.run({"apply", document, "--json", "--restart", "no", "--wait", "0.5"}, kReadBack);
        EXPECT_EQ(r.exitCode, c.exitCode) << r;
        const QJsonObject line = QJsonDocument::fromJson(r.out.trimmed().toUtf8()).object();
        EXPECT_EQ(line["result"].toString(), c.printed) << r;
        EXPECT_EQ(line["written"].toBool(), c.printed == "changed") << r;
    }
    ASSERT_TRUE(lab.settle());
    c.shows(lab.state(kNasMac));
}

INSTANTIATE_TEST_SUITE_P(
    CliLab, ReadBack,
    ::testing::Values(
        // The second write is heard and answered: done because the server said so.
        ReadBackCase{"syncClock30sOffFirstWriteLost",
                     storage(30, kFirstWriteLost),
                     Command::Set,
                     {"--sync-clock"},
                     0,
                     kWritten,
                     clockWritten()},
        ReadBackCase{"syncClock61sOffFirstWriteLost",
                     storage(61, kFirstWriteLost),
                     Command::Set,
                     {"--sync-clock"},
                     0,
                     kWritten,
                     clockWritten()},
        ReadBackCase{"syncClock90sOffFirstWriteLost",
                     storage(90, kFirstWriteLost),
                     Command::Set,
                     {"--sync-clock"},
                     0,
                     kWritten,
                     clockWritten()},
        ReadBackCase{"syncClock119sOffFirstWriteLost",
                     storage(119, kFirstWriteLost),
                     Command::Set,
                     {"--sync-clock"},
                     0,
                     kWritten,
                     clockWritten()},
        ReadBackCase{"syncClock10MinOffFirstWriteLost",
                     storage(600, kFirstWriteLost),
                     Command::Set,
                     {"--sync-clock"},
                     0,
                     kWritten,
                     clockWritten()},
        ReadBackCase{"syncClock61sOffNeverHeard",
                     storage(61, kEveryWriteLost),
                     Command::Set,
                     {"--sync-clock"},
                     1,
                     kWriteNotTaken,
                     clockStill(61)},
        // The write took and its reply was lost: the read-back shows the clock.
        ReadBackCase{"syncClock90sOffReplyLost",
                     storage(90, kFirstWriteReplyLost),
                     Command::Set,
                     {"--sync-clock"},
                     0,
                     kShownByReadBack,
                     clockWritten()},
        ReadBackCase{"applyClock90sOffFirstWriteLost",
                     storage(90, kFirstWriteLost),
                     Command::Apply,
                     {"sync_clock: true"},
                     0,
                     "changed",
                     clockWritten()},
        ReadBackCase{"applyClock61sOffNeverHeard",
                     storage(61, kEveryWriteLost),
                     Command::Apply,
                     {"sync_clock: true"},
                     1,
                     "failed",
                     clockStill(61)},
        // Back from its restart, the server reports the address its DHCP server gave.
        ReadBackCase{"dhcpWithRestartReplyLost",
                     storage(0, kFirstWriteReplyLost),
                     Command::Set,
                     {"--dhcp", "--restart", "yes"},
                     0,
                     kShownByReadBack,
                     [](const QJsonObject& state) {
                         EXPECT_EQ(state["ipMode"].toString(), "dhcp");
                         EXPECT_EQ(state["leaseIp"].toString(), "10.70.200.7");
                     }},
        ReadBackCase{
            "dhcpWithRestartNeverHeard",
            storage(0, kEveryWriteLost),
            Command::Set,
            {"--dhcp", "--restart", "yes"},
            1,
            kWriteNotTaken,
            [](const QJsonObject& state) { EXPECT_EQ(state["ipMode"].toString(), "fixed"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
