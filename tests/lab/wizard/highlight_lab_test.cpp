// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The user moves the highlight while a reply is on its way: by arrow key, type-ahead, a filter
// that hides the row, or a sort. The exchange belongs to its server: the reply still opens its
// window or ends its write as it would without the move, the server hears nothing after its
// last reply, and no reply or timer is ever handled inside a loop other than the program's own.
// The server answers everything a second late; a host beside it keeps datagrams coming meanwhile.
#include "lab_segment.h"
#include "sim_files.h"
#include "wizard_session.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSlowMac = "02-4B-53-00-00-01";
constexpr int kCancel = 2;
// Longer than the server's lateness: a reply thrown away would show as a read-back's requests
// within the wait after the outcome.
constexpr int kRequestWaitMs = 2000;
// The same for a write's result, and for a restarted server to come back.
constexpr int kReplyWaitMs = 4000;

QString slowSegment(const std::vector<std::string>& addresses)
{
    return QString(R"({"adminPassword":"kestrel","restartSeconds":1,"devices":[
      {"kind":"storage","address":"%1","mac":"02-4B-53-00-00-01","name":"ALPHA-01",
       "dateTime":"2026-01-15T10:30:00","ipMode":"fixed","ip":"%1","netmask":"255.255.0.0",
       "gateway":"10.70.255.254","faults":{"delayMs":1000}},
      {"kind":"storage","address":"%2","mac":"02-4B-53-00-00-02","name":"BRAVO-02",
       "ipMode":"fixed","ip":"%2","netmask":"255.255.0.0","gateway":"10.70.255.254"},
      {"kind":"storage","address":"%3","mac":"02-4B-53-00-00-03","name":"CHARLIE-03",
       "ipMode":"fixed","ip":"%3","netmask":"255.255.0.0","gateway":"10.70.255.254"}]})")
        .arg(QString::fromStdString(addresses[0]), QString::fromStdString(addresses[1]),
             QString::fromStdString(addresses[2]));
}

enum class Pending { Details, Login, Read, Write, WriteWithRestart };
enum class Move { Arrow, TypeAhead, FilterHidesTheRow, Sort };

struct Case
{
    const char* name;
    Pending pending;
    Move move;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// The requests with the server's own repeats of a late reply's request folded into one: those
// are the exchange's repair of a slow answer, with or without a move.
std::vector<Request> withoutRepeats(const std::vector<Request>& requests)
{
    std::vector<Request> once;
    for (const Request& request : requests)
        if (once.empty() || !(once.back() == request))
            once.push_back(request);
    return once;
}

// Whether the server heard nothing after its last reply went out.
bool quietAfterLastReply(const QString& log, const QString& mac)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool replied = false;
    bool quiet = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o["mac"].toString() != mac)
            continue;
        if (o["event"].toString() == "reply")
            replied = quiet = true;
        else if (o["event"].toString() == "request")
            quiet = false;
    }
    return replied && quiet;
}

int rowOf(const QJsonArray& rows, const QString& name)
{
    for (int row = 0; row < rows.size(); ++row)
        if (rows[row].toArray()[0].toString() == name)
            return row;
    return -1;
}

class HighlightMovesDuringAReply : public ::testing::TestWithParam<Case>
{
protected:
    // The user's move, away from ALPHA-01's row (or, for the sort, its row away from where it was).
    static void move(WizardSession& wizard, Move how, int slowRow)
    {
        switch (how) {
        case Move::Arrow:
            wizard.listKey(slowRow < 2 ? "Down" : "Up");
            break;
        case Move::TypeAhead:
            wizard.listType("B");
            break;
        case Move::FilterHidesTheRow:
            wizard.filter("CHARLIE");
            break;
        case Move::Sort:
            wizard.heading(1);
            break;
        }
    }
};

TEST_P(HighlightMovesDuringAReply, TheOutcomeIsTheOneWithoutTheMove)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const Case& c = GetParam();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 3}, {"bad"}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    QTemporaryDir dir;
    QFile devices(dir.filePath("devices.json"));
    ASSERT_TRUE(devices.open(QIODevice::WriteOnly));
    devices.write(slowSegment(lab.extraAddresses("dev")).toUtf8());
    devices.close();
    const QString state = dir.filePath("state.json");
    const QString log = dir.filePath("sim.log");
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--file", devices.fileName(), "--state-file", state, "--log", log});
    ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs)) << sim.errorOutput().toStdString();

    WizardSession wizard(lab,
                         {"--toolkit-boxes", "--request-wait-ms", QString::number(kRequestWaitMs),
                          "--reply-wait-ms", QString::number(kReplyWaitMs)});
    ASSERT_TRUE(wizard.ready()) << wizard.errors().toStdString();
    const QJsonArray rows = wizard.waitRows(3);
    ASSERT_EQ(rows.size(), 3);
    const int slowRow = rowOf(rows, "ALPHA-01");
    ASSERT_GE(slowRow, 0);
    wizard.click(slowRow);
    // Datagrams from a host beside, all the time a window may be open over the list.
    LabProcess noise(lab, "bad", LAB_PEER_PATH,
                     {"noise", "--to", QString::fromStdString(lab.address("wiz")), "--count",
                      "4000", "--rate", "200", "--seed", "5"});

    std::vector<Request> expected;
    switch (c.pending) {
    case Pending::Details:
        wizard.button(kDetails);
        move(wizard, c.move, slowRow);
        EXPECT_EQ(wizard.waitDialog(kDetailsTemplate), kDetailsTemplate);
        wizard.press(kOk);
        expected = {{"get-info", 2}};
        break;
    case Pending::Login:
    case Pending::Read:
        wizard.login("kestrel");
        if (c.pending == Pending::Read) {
            ASSERT_TRUE(waitFor([&] { return requestsFor(log, kSlowMac).size() == 2; }));
        }
        move(wizard, c.move, slowRow);
        EXPECT_EQ(wizard.waitDialog(kStorageTemplate), kStorageTemplate);
        wizard.press(kCancel);
        expected = {{"login", 2}, {"get-config", 4}};
        break;
    case Pending::Write:
    case Pending::WriteWithRestart:
        wizard.login("kestrel");
        ASSERT_EQ(wizard.waitDialog(kStorageTemplate), kStorageTemplate);
        if (c.pending == Pending::Write) {
            wizard.set(kDay, "16");
        } else {
            wizard.set(kServerName, "RENAMED");
            wizard.answer("yes");
        }
        wizard.press(kOk);
        if (c.pending == Pending::WriteWithRestart) {
            EXPECT_TRUE(wizard.waitBox("Restart the server now?"));
        }
        ASSERT_EQ(wizard.waitDialog(0), 0);
        move(wizard, c.move, slowRow);
        expected = {{"login", 2}, {"get-config", 4}, {"set-config", 6}};
        ASSERT_TRUE(waitFor([&] {
            const QJsonObject shows = deviceState(state, kSlowMac);
            return c.pending == Pending::Write
                       ? shows["dateTime"].toString().startsWith("2026-01-16")
                       : shows["name"].toString() == "RENAMED";
        }));
        break;
    }
    EXPECT_EQ(wizard.waitDialog(0), 0);
    // A reply thrown away would by now have brought a read-back or a second request.
    const bool writes = c.pending == Pending::Write || c.pending == Pending::WriteWithRestart;
    QTest::qWait((writes ? kReplyWaitMs : kRequestWaitMs) + 1500);
    EXPECT_EQ(withoutRepeats(requestsFor(log, kSlowMac)), expected);
    EXPECT_TRUE(quietAfterLastReply(log, kSlowMac)) << "a request after the server's last reply";
    const QStringList told = wizard.boxes();
    EXPECT_EQ(told.size(), c.pending == Pending::WriteWithRestart ? 1 : 0)
        << told.join('\n').toStdString();

    const QJsonObject loops = wizard.loops();
    EXPECT_EQ(loops["deepestLoop"].toInt(), 1) << "a reply or timer ran in a nested loop";
    EXPECT_GT(loops["ticksUnderWindow"].toInt(), 0) << "a window was open while timers ran";
    if (c.pending != Pending::Write) {
        EXPECT_GT(loops["batchesUnderWindow"].toInt(), 0) << "datagrams came under a window";
    }
    EXPECT_TRUE(wizard.quit());
}

const Case kCases[] = {
    {"detailsArrow", Pending::Details, Move::Arrow},
    {"detailsTypeAhead", Pending::Details, Move::TypeAhead},
    {"detailsFilter", Pending::Details, Move::FilterHidesTheRow},
    {"detailsSort", Pending::Details, Move::Sort},
    {"loginArrow", Pending::Login, Move::Arrow},
    {"loginTypeAhead", Pending::Login, Move::TypeAhead},
    {"loginFilter", Pending::Login, Move::FilterHidesTheRow},
    {"loginSort", Pending::Login, Move::Sort},
    {"readArrow", Pending::Read, Move::Arrow},
    {"readTypeAhead", Pending::Read, Move::TypeAhead},
    {"readFilter", Pending::Read, Move::FilterHidesTheRow},
    {"readSort", Pending::Read, Move::Sort},
    {"writeArrow", Pending::Write, Move::Arrow},
    {"writeTypeAhead", Pending::Write, Move::TypeAhead},
    {"writeFilter", Pending::Write, Move::FilterHidesTheRow},
    {"writeSort", Pending::Write, Move::Sort},
    {"restartArrow", Pending::WriteWithRestart, Move::Arrow},
    {"restartTypeAhead", Pending::WriteWithRestart, Move::TypeAhead},
    {"restartFilter", Pending::WriteWithRestart, Move::FilterHidesTheRow},
    {"restartSort", Pending::WriteWithRestart, Move::Sort},
};

INSTANTIATE_TEST_SUITE_P(WizardLab, HighlightMovesDuringAReply, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
