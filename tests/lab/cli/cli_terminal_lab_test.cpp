// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli apply on a terminal (a pseudo-terminal that `script` holds): the restart question
// is asked once, before any datagram leaves, and an answer given long after starves no session.
#include "cli_lab.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

const QStringList kMacs = {"02-4B-53-00-00-01", "02-4B-53-00-00-02", "02-4B-53-00-00-03"};

std::vector<DeviceTemplate> storageServers()
{
    static std::vector<QByteArray> texts;
    std::vector<DeviceTemplate> devices;
    for (int i = 0; i < kMacs.size(); ++i) {
        texts.push_back(QString(R"({"kind":"storage","address":"@","mac":"%1","name":"OLD-%2",
            "ipMode":"fixed","ip":"@","netmask":"255.255.0.0","gateway":"10.70.255.254"})")
                            .arg(kMacs[i])
                            .arg(i + 1)
                            .toUtf8());
    }
    for (const QByteArray& text : texts)
        devices.push_back(text.constData());
    return devices;
}

// How late the user answers: longer than any wait of an exchange.
constexpr int kAnswerLateMs = 15'000;

TEST(CliTerminal, ApplyAsksOnceBeforeSendingAndALateAnswerStarvesNoSession)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const std::vector<DeviceTemplate> devices = storageServers();
    CliLab lab(devices);
    ASSERT_TRUE(lab.ok()) << lab.error();
    QString document;
    for (int i = 0; i < kMacs.size(); ++i)
        document += QString("- mac: %1\n  name: NEW-%2\n").arg(kMacs[i]).arg(i + 1);
    const QString path = lab.writeFile("site.yml", document.toUtf8());

    lab.mark();
    const QString command = QString("env %1=%2 %3 apply --wait 2 %4")
                                .arg("HARRIER_PASSWORD", kAdminPassword, HARRIER_CLI_PATH, path);
    LabProcess run(lab.lab(), "cli", "script", {"-qec", command, "/dev/null"});
    QString line;
    ASSERT_TRUE(
        run.waitForLine(LabProcess::StartsWith("A change in the document"), kCliWaitMs, &line))
        << run.errorOutput().toStdString();
    // A terminal ends its lines with a carriage return too.
    for (const QString& mac : kMacs)
        EXPECT_TRUE(run.waitForLine([&mac](const QString& shown) { return shown.trimmed() == mac; },
                                    kCliWaitMs))
            << mac.toStdString();

    // The question waits; nothing has left, not even a discovery.
    QThread::msleep(kAnswerLateMs);
    EXPECT_TRUE(lab.requests().empty()) << lab.requests().size() << " datagrams before the answer";
    run.writeLine("y");

    int code = -1;
    ASSERT_TRUE(run.finish(60'000, &code)) << run.lines().join('\n').toStdString();
    EXPECT_EQ(code, 0) << run.lines().join('\n').toStdString();
    for (int i = 0; i < kMacs.size(); ++i) {
        EXPECT_EQ(lab.state(kMacs[i])["name"].toString(), QString("NEW-%1").arg(i + 1));
        bool restarted = false;
        for (const LoggedRequest& request : lab.requests())
            if (request.mac() == kMacs[i] && request.typeName() == "set-config")
                restarted = entryValue(request.line, "TAG_RESTART") == QJsonValue(1);
        EXPECT_TRUE(restarted) << kMacs[i].toStdString() << " was written with the answer yes";
    }
}

} // namespace
