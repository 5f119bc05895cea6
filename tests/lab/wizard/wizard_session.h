// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real wizard on the "wiz" host of a lab segment, worked through wizard_driver: a test
// clicks, types and answers as a user would and reads what the window shows.
#pragma once

#include "lab_segment.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

constexpr int kWaitMs = 10000;

constexpr int kOk = 1;
constexpr int kRefresh = 1000;
constexpr int kConfigure = 1002;
constexpr int kDetails = 1003;
constexpr int kAdminPassword = 1004;
constexpr int kDhcpMode = 1005;
constexpr int kServerName = 1020;
constexpr int kDay = 1022;
constexpr int kLoginTemplate = 129;
constexpr int kStorageTemplate = 130;
constexpr int kDetailsTemplate = 133;
constexpr int kGatewayTemplate = 138;

inline const LabProcess::Match kSimReady = [](const QString& line) {
    return line.contains("\"event\":\"ready\"");
};

// Polls `condition` until it holds, for at most `timeoutMs`.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.hasExpired(timeoutMs))
            return false;
        QTest::qWait(50);
    }
    return true;
}

class WizardSession
{
public:
    // `through`: a command that runs the wizard given as its last arguments (with mounts of
    // its own, say); empty runs the wizard directly.
    explicit WizardSession(const LabSegment& lab, const QStringList& options = {},
                           const QStringList& through = {})
        : m_process((useEnglish(), lab), "wiz", commandLine(through, options).first(),
                    commandLine(through, options).mid(1))
    {
        m_ready = m_process.waitForLine(LabProcess::Is("{\"event\":\"ready\"}"), kWaitMs);
    }

    bool ready() const { return m_ready; }

    // The rows once there are `count`, or what there is after `timeoutMs`.
    QJsonArray waitRows(int count, int timeoutMs = kWaitMs, bool* timedOut = nullptr)
    {
        m_process.writeLine(QString("wait-rows %1 %2").arg(count).arg(timeoutMs));
        const QJsonObject o = reply("\"rows\":", timeoutMs);
        if (timedOut)
            *timedOut = o["timedOut"].toBool(true);
        return o["rows"].toArray();
    }

    int waitDialog(int templateNumber, int timeoutMs = kWaitMs)
    {
        m_process.writeLine(QString("wait-dialog %1 %2").arg(templateNumber).arg(timeoutMs));
        return reply("\"dialog\":", timeoutMs)["dialog"].toInt(-1);
    }

    void click(int row) { command(QString("click %1").arg(row)); }
    void doubleClick(int row) { command(QString("double-click %1").arg(row)); }
    QString toolTip(int row)
    {
        m_process.writeLine(QString("tooltip %1").arg(row));
        return reply("\"tooltip\":", kWaitMs)["tooltip"].toString();
    }
    void button(int id) { command(QString("button %1").arg(id)); }
    void press(int id) { command(QString("press %1").arg(id)); }
    void answer(const QString& how) { command("answer " + how); }
    // Keys and type-ahead in the server list, the filter field, a click on a column heading.
    void listKey(const QString& keys) { command("list-key " + keys); }
    void listType(const QString& text) { command("list-type " + text); }
    void filter(const QString& text) { command("filter " + text); }
    void heading(int column) { command(QString("heading %1").arg(column)); }
    void set(int id, const QString& text)
    {
        command(QString("set %1 %2").arg(id).arg(text.isEmpty() ? QString("\"\"") : text));
    }

    // Configure, then the login dialog confirmed with `password`.
    void login(const QString& password)
    {
        button(kConfigure);
        if (waitDialog(kLoginTemplate) != kLoginTemplate)
            return;
        set(kAdminPassword, password);
        press(kOk);
    }

    // Message boxes shown so far, as "caption: text".
    QStringList boxes()
    {
        QStringList shown;
        for (const QString& line : m_process.lines()) {
            const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
            if (o.contains("box"))
                shown << o["caption"].toString() + ": " + o["box"].toString();
        }
        return shown;
    }

    bool waitBox(const QString& text)
    {
        return waitFor([&] { return boxes().filter(text).size() > 0; });
    }

    // {"dialogs":[template, ...],"windows":[class, ...]}: every window shown so far but the
    // main one, dialogs by template number in the order they opened.
    QJsonObject windowsShown()
    {
        m_process.writeLine("dialogs");
        return reply("\"dialogs\":", kWaitMs);
    }

    // The loops that ran while replies and timers were handled (see the driver's "loops").
    QJsonObject loops()
    {
        m_process.writeLine("loops");
        return reply("\"deepestLoop\":", kWaitMs);
    }

    long residentKiB()
    {
        m_process.writeLine("rss");
        return long(reply("\"rssKiB\":", kWaitMs)["rssKiB"].toDouble(-1));
    }

    bool quit()
    {
        m_process.writeLine("quit");
        int code = -1;
        return m_process.finish(kWaitMs, &code) && code == 0;
    }

    QString errors() const { return m_process.errorOutput(); }

private:
    static QStringList commandLine(const QStringList& through, const QStringList& options)
    {
        return through + QStringList{WIZARD_DRIVER_PATH} + options;
    }

    // The tests read the English texts, whatever the machine's locale.
    static void useEnglish()
    {
        qputenv("LC_ALL", "C.UTF-8");
        qunsetenv("LANGUAGE");
    }

    void command(const QString& line)
    {
        m_process.writeLine(line);
        m_process.waitForLine(LabProcess::StartsWith("{\"ok\""), kWaitMs);
    }

    QJsonObject reply(const char* key, int timeoutMs)
    {
        QString line;
        if (!m_process.waitForLine([key](const QString& l) { return l.contains(key); },
                                   timeoutMs + kWaitMs, &line))
            return {};
        return QJsonDocument::fromJson(line.toUtf8()).object();
    }

    LabProcess m_process;
    bool m_ready = false;
};
