// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A batch of new servers fresh from the box, all answering from one factory address: the real
// wizard lists each of them and sets each one up by its own hardware address.
#include "lab_segment.h"
#include "sim_files.h"
#include "wizard_session.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the real wizard against a simulator serving two storage servers that share one lab address
// and differ only by MAC, and checks that each is listed and set up on its own. batchFile builds
// the simulator's device file. The test writes that file and starts the simulator with a state
// file and a log. It then drives the wizard through details, a login and a date change for each
// row. Finally it checks the saved state and the logged requests for each MAC, so these MACs are
// the keys for deviceState and requestsFor.
const char* const kMacs[] = {"02-4B-53-00-00-0A", "02-4B-53-00-00-0B"};

// Each entry gets the same address, both as where it answers from and as its configured ip, so
// only the mac tells the two apart.
QString batchFile(const QString& address)
{
    QJsonArray devices;
    for (const char* mac : kMacs)
        devices.append(QJsonObject{{"kind", "storage"},
                                   {"address", address},
                                   {"mac", mac},
                                   {"name", "NEW"},
                                   {"dateTime", "2026-01-15T10:30:00"},
                                   {"ipMode", "fixed"},
                                   {"ip", address},
                                   {"netmask", "255.255.0.0"},
                                   {"gateway", "10.70.255.254"}});
    return QJsonDocument(QJsonObject{{"adminPassword", "kestrel"}, {"devices", devices}}).toJson();
}

TEST(FactoryAddressLab, EveryServerOfTheBatchIsListedAndSetUpByItsOwnMac)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 1}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    QTemporaryDir dir;
    // The simulator answers from the first extra address of host "dev".
    const QString address = QString::fromStdString(lab.extraAddresses("dev").at(0));
    const QString devices = dir.filePath("devices.json");
    {
        QFile file(devices);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(batchFile(address).toUtf8());
    }
    const QString state = dir.filePath("state.json");
    const QString log = dir.filePath("sim.log");
    LabProcess sim(lab, "dev", HARRIER_SIM_PATH,
                   {"--file", devices, "--state-file", state, "--log", log});
    ASSERT_TRUE(sim.waitForLine(kSimReady, kWaitMs)) << sim.errorOutput().toStdString();

    WizardSession wizard(lab);
    ASSERT_TRUE(wizard.ready());
    const QJsonArray rows = wizard.waitRows(2);
    ASSERT_EQ(rows.size(), 2);
    // Column 1 of a row holds the address; both rows must show the same one.
    EXPECT_EQ(rows[0].toArray()[1].toString(), address);
    EXPECT_EQ(rows[1].toArray()[1].toString(), address);

    // Each row: details, then a date change of its own.
    const char* const days[] = {"16", "17"};
    // Each row gets its own day, "17" for row 1 and "16" for row 0, so a write that reached the
    // other server would show the wrong day under that MAC.
    for (int row = 1; row >= 0; --row) {
        wizard.click(row);
        wizard.button(kDetails);
        ASSERT_EQ(wizard.waitDialog(kDetailsTemplate), kDetailsTemplate);
        wizard.press(kOk);
        ASSERT_EQ(wizard.waitDialog(0), 0);
        wizard.login("kestrel");
        ASSERT_EQ(wizard.waitDialog(kStorageTemplate), kStorageTemplate);
        wizard.set(kDay, days[row]);
        wizard.press(kOk);
        ASSERT_EQ(wizard.waitDialog(0), 0);
        // Polls the state file until this row's MAC shows its new day, e.g. "2026-01-17" for row
        // 1.
        ASSERT_TRUE(waitFor([&] {
            return deviceState(state, kMacs[row])["dateTime"].toString().startsWith(
                QString("2026-01-%1").arg(days[row]));
        })) << "row "
            << row;
    }

    // Each MAC's log must match this list exactly, so neither server took part in the other's
    // exchange.
    const std::vector<Request> session = {
        {"get-info", 2}, {"login", 4}, {"get-config", 6}, {"set-config", 8}};
    for (const char* mac : kMacs)
        EXPECT_EQ(requestsFor(log, mac), session) << mac;
    // The whole run must pass without any message box.
    EXPECT_TRUE(wizard.boxes().isEmpty()) << wizard.boxes().join('\n').toStdString();
    EXPECT_TRUE(wizard.quit());
}

} // namespace
