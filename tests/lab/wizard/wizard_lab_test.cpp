// The real wizard on one lab host finds the simulated servers of another: rows, the discovery
// window, Refresh, and a wizard host without a default route.
#include "lab_segment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWaitMs = 10000;

struct Rows
{
    QJsonArray rows;
    bool timedOut = true;
};

const LabProcess::Match kSimReady = [](const QString& line) {
    return line.contains("\"event\":\"ready\"");
};
const LabProcess::Match kRows = [](const QString& line) { return line.contains("\"rows\":"); };

class WizardOnLab
{
public:
    WizardOnLab(const LabSegment& lab, QStringList options = {})
        : m_process(lab, "wiz", WIZARD_DRIVER_PATH, options)
    {
        ready = m_process.waitForLine(LabProcess::Is("{\"event\":\"ready\"}"), kWaitMs);
    }

    Rows waitRows(int count, int timeoutMs)
    {
        m_process.writeLine(QString("wait-rows %1 %2").arg(count).arg(timeoutMs));
        QString line;
        Rows result;
        if (!m_process.waitForLine(kRows, timeoutMs + kWaitMs, &line))
            return result;
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        result.rows = o["rows"].toArray();
        result.timedOut = o["timedOut"].toBool();
        return result;
    }

    void command(const QString& line)
    {
        m_process.writeLine(line);
        m_process.waitForLine(LabProcess::StartsWith("{\"ok\""), kWaitMs);
    }

    bool quit()
    {
        m_process.writeLine("quit");
        int code = -1;
        return m_process.finish(kWaitMs, &code) && code == 0;
    }

    QString errors() const { return m_process.errorOutput(); }
    bool ready = false;

private:
    LabProcess m_process;
};

std::unique_ptr<LabProcess> startSim(const LabSegment& lab, const QStringList& args,
                                     const QString& log)
{
    auto sim = std::make_unique<LabProcess>(lab, "dev", HARRIER_SIM_PATH,
                                            QStringList(args) << "--log" << log);
    EXPECT_TRUE(sim->waitForLine(kSimReady, kWaitMs)) << sim->errorOutput().toStdString();
    return sim;
}

QString row(const QJsonArray& rows, int i, int column)
{
    return rows[i].toArray()[column].toString();
}

struct Case
{
    const char* name;
    bool wizardDefaultRoute;
    int devices;
};

class Discovery : public ::testing::TestWithParam<Case>
{
};

TEST_P(Discovery, ListsEverySimulatedServerAndAgainAfterRefresh)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const Case& c = GetParam();
    LabSegment lab({{"wiz", {0}, c.wizardDefaultRoute}, {"dev", {0}, true, c.devices}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    QTemporaryDir dir;
    const auto addresses = lab.extraAddresses("dev");
    auto sim = startSim(lab,
                        {"--devices", QString::number(c.devices), "--first-address",
                         QString::fromStdString(addresses.front())},
                        dir.filePath("sim.log"));

    WizardOnLab wizard(lab);
    ASSERT_TRUE(wizard.ready) << wizard.errors().toStdString();
    for (int round = 0; round < 2; ++round) {
        const Rows found = wizard.waitRows(c.devices, kWaitMs);
        ASSERT_FALSE(found.timedOut) << "round " << round << ": " << found.rows.size() << " rows";
        ASSERT_EQ(found.rows.size(), c.devices);
        QSet<QString> seen;
        for (int i = 0; i < c.devices; ++i) {
            EXPECT_TRUE(row(found.rows, i, 0).startsWith("Storage-") ||
                        row(found.rows, i, 0).startsWith("Gateway-"))
                << row(found.rows, i, 0).toStdString();
            EXPECT_EQ(row(found.rows, i, 2), "WORKGROUP");
            seen.insert(row(found.rows, i, 1));
        }
        for (const std::string& address : addresses)
            EXPECT_TRUE(seen.contains(QString::fromStdString(address))) << address;
        if (round == 0)
            wizard.command("button 1000"); // Refresh
    }
    EXPECT_TRUE(wizard.quit());
}

INSTANTIATE_TEST_SUITE_P(WizardLab, Discovery,
                         ::testing::Values(Case{"twentyDevices", true, 20},
                                           Case{"wizardWithoutDefaultRoute", false, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WizardLab, AServerAnsweringAfterTheWindowClosedIsNotListed)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 2}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const auto addresses = lab.extraAddresses("dev");
    QTemporaryDir dir;
    const QString devices = dir.filePath("devices.json");
    QFile file(devices);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString json = QString(R"({"devices":[
        {"kind":"storage","address":"%1","mac":"02-4B-53-00-00-01","name":"PROMPT"},
        {"kind":"storage","address":"%2","mac":"02-4B-53-00-00-02","name":"LATE",
         "faults":{"delayMs":3000}}]})")
                             .arg(QString::fromStdString(addresses[0]),
                                  QString::fromStdString(addresses[1]));
    file.write(json.toUtf8());
    file.close();
    const QString log = dir.filePath("sim.log");
    auto sim = startSim(lab, {"--file", devices}, log);

    // The window closes after one second; the late reply leaves after three.
    WizardOnLab wizard(lab, {"--discovery-ms", "1000"});
    ASSERT_TRUE(wizard.ready);
    const Rows first = wizard.waitRows(2, 5000);
    EXPECT_TRUE(first.timedOut);
    ASSERT_EQ(first.rows.size(), 1);
    EXPECT_EQ(row(first.rows, 0, 0), "PROMPT");
    QFile sent(log);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    const QByteArray logText = sent.readAll();
    bool lateReplyLeft = false;
    for (const QByteArray& line : logText.split('\n'))
        lateReplyLeft |= line.contains("\"event\":\"reply\"") && line.contains("LATE");
    EXPECT_TRUE(lateReplyLeft) << "the late reply did leave:\n" << logText.toStdString();
    EXPECT_TRUE(wizard.quit());
}

} // namespace
