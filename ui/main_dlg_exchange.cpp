// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's part of the configuration exchange: what the user asks for goes to the
// exchange engine, and what the engine reports becomes dialogs and messages.
#include "main_dlg.h"

#include "core/write_decision.h"
#include "details_dlg.h"
#include "gateway_config_dlg.h"
#include "login_dlg.h"
#include "platform/load_string.h"
#include "platform/user_locale.h"
#include "res/core_strings.h"
#include "res/resource_ids.h"
#include "server_config_dlg.h"

#include <algorithm>

namespace {

TimePoint now()
{
    return std::chrono::steady_clock::now();
}

// Milliseconds from now until `wake`, never negative.
int msUntil(TimePoint wake)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(wake - now());
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

// A job is never deleted inside its own signal: it goes once control is back in the loop.
void retire(std::unique_ptr<ExchangeJob> job)
{
    if (!job)
        return;
    job->stop();
    job.release()->deleteLater();
}

} // namespace

ExchangeJob* CMainDlg::startJob()
{
    ServerEntry* entry = FindSelectedServer();
    // From a port that is not ours a request would leave from a random one, credentials and
    // all; and only discovery may go out without a server to name.
    if (!entry || !m_transport.IsUsable())
        return nullptr;
    StopWaiting(entry);
    m_job = std::make_unique<ExchangeJob>(*entry, m_exchangeSink, m_exchangeTimes);
    ExchangeJob* job = m_job.get();
    connect(job, &ExchangeJob::progressed, this,
            [this, job](ExchangeEvent event) { onProgress(*job, event); });
    connect(job, &ExchangeJob::finished, this,
            [this, job](ExchangeOutcome, ExchangeEvent event) { onFinished(*job, event); });
    return job;
}

void CMainDlg::StopWaiting(const ServerEntry* next)
{
    if (!m_job)
        return;
    // Given up, a write's outcome would stay unknown; on the same server the new request ends it.
    if (m_job->exchange().writing() && next != nullptr && &m_job->server() != next) {
        m_writesAway.push_back(std::move(m_job));
        return;
    }
    retire(std::move(m_job));
}

void CMainDlg::StopEveryJob()
{
    retire(std::move(m_job));
    for (auto& job : m_writesAway)
        retire(std::move(job));
    m_writesAway.clear();
}

bool CMainDlg::awaitingReply() const
{
    return m_job && m_job->running();
}

void CMainDlg::OnDetails()
{
    if (ExchangeJob* job = startJob())
        job->details();
}

void CMainDlg::OnConfigure()
{
    // The user starts something else: no reply to an earlier request may open a window now.
    StopWaiting(FindSelectedServer());
    CLoginDlg login(this);
    login.SetMessageBoxes(&messageBoxes());
    if (login.DoModal() != IDOK)
        return;
    if (ExchangeJob* job = startJob())
        job->login(login.adminName, login.password);
}

void CMainDlg::onProgress(ExchangeJob& job, ExchangeEvent event)
{
    // A window opens, maybe for a reply in the middle of a batch: the servers found before it
    // are in the list beneath.
    serversArrived();
    if (event == ExchangeEvent::SettingsRead) {
        EditSettings(job);
        return;
    }
    // The view reads the reply while it is open; the engine may move on meanwhile.
    const std::vector<std::uint8_t> reply = job.exchange().detailsReply();
    CDetailsDlg details(reply.data(), static_cast<int>(reply.size()), this);
    details.SetMessageBoxes(&messageBoxes());
    details.DoModal();
}

void CMainDlg::onFinished(ExchangeJob& job, ExchangeEvent event)
{
    // A write the user moved on from is told naming its server, whatever is highlighted now.
    const auto away = std::find_if(m_writesAway.begin(), m_writesAway.end(),
                                   [&job](const auto& held) { return held.get() == &job; });
    std::unique_ptr<ExchangeJob> ended;
    if (away != m_writesAway.end()) {
        ended = std::move(*away);
        m_writesAway.erase(away);
    }
    if (event == ExchangeEvent::Written) {
        retire(std::move(ended));
        return;
    }
    serversArrived();
    QString text = LoadString(StringNumberOf(event));
    if (ended || &job.server() != FindSelectedServer())
        text = QStringLiteral("%1: %2").arg(CurrentCodePage().Decode(job.server().name), text);
    retire(std::move(ended));
    MessageBox(text, LoadString(event == ExchangeEvent::LoginRefused ? IDS_ERROR : IDS_WARNING));
}

void CMainDlg::EditSettings(ExchangeJob& job)
{
    const AnySettings read = *job.exchange().settings();
    if (const auto* storage = std::get_if<StorageSettings>(&read)) {
        CServerConfigDlg dialog(this);
        dialog.SetMessageBoxes(&messageBoxes());
        dialog.settings = *storage;
        if (dialog.DoModal() == IDOK)
            WriteSettings(job, dialog, dialog.settings);
        return;
    }
    CGatewayConfigDlg dialog(this);
    dialog.SetMessageBoxes(&messageBoxes());
    dialog.settings = std::get<GatewaySettings>(read);
    if (dialog.DoModal() == IDOK)
        WriteSettings(job, dialog, dialog.settings);
}

void CMainDlg::WriteSettings(ExchangeJob& job, const CSettingsDlg& settings,
                             const AnySettings& edited)
{
    const bool withClock = settings.writeWithoutRestart != 0;
    WriteDecision decision = DecideWrite({.write = settings.configChanged || withClock,
                                          .restartQuestion = settings.configChanged != 0,
                                          .withClock = withClock},
                                         RestartChoice::Ask);
    if (decision.step == WriteDecision::Step::AskRestart)
        decision = AnswerRestart(decision, MessageBox(LoadString(IDS_RESTART_QUESTION),
                                                      LoadString(IDS_WARNING),
                                                      MessageButtons::YesNo) == IDYES);
    // Nothing changed: end the administrator's session on the server.
    if (decision.step == WriteDecision::Step::Logout)
        job.logout();
    else
        job.write(edited, decision.withClock, decision.restart);
}

void CMainDlg::StartDiscoveryRounds()
{
    if (!m_transport.IsUsable()) {
        m_discoveryRounds.stop();
        KillTimer(IDT_DISCOVERY_COPY);
        return;
    }
    m_sink.send(m_discoveryRounds.start(now()));
    armDiscoveryTimer();
}

void CMainDlg::OnDiscoveryTime()
{
    if (const auto copy = m_discoveryRounds.onTime(now()))
        m_sink.send(*copy);
    armDiscoveryTimer();
}

void CMainDlg::armDiscoveryTimer()
{
    if (const auto wake = m_discoveryRounds.nextWake())
        SetTimer(IDT_DISCOVERY_COPY, msUntil(*wake));
    else
        KillTimer(IDT_DISCOVERY_COPY);
}
