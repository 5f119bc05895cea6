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

#include <QPointer>

#include <algorithm>

namespace {

// A job is never deleted inside its own signal: it goes once control is back in the loop.
void retire(std::unique_ptr<ExchangeJob> job)
{
    if (!job)
        return;
    job->stop();
    job.release()->deleteLater();
}

// Opens `dialog` modal to its owner without a loop of its own; `then` hears the dialog and how
// it ended, after which the dialog goes.
template <typename Dialog, typename Then> void openThen(Dialog* dialog, Then then)
{
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, then](int result) {
        then(*dialog, result);
        dialog->deleteLater();
    });
    if (!dialog->Open())
        dialog->deleteLater();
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
    auto* login = new CLoginDlg(this);
    login->SetMessageBoxes(&messageBoxes());
    openThen(login, [this](CLoginDlg& confirmed, int result) {
        if (result != IDOK)
            return;
        if (ExchangeJob* job = startJob())
            job->login(confirmed.adminName, confirmed.password);
    });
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
    // The view keeps its own copy of the reply; the engine may move on meanwhile.
    const std::vector<std::uint8_t> reply = job.exchange().detailsReply();
    auto* details = new CDetailsDlg(reply.data(), static_cast<int>(reply.size()), this);
    details->SetMessageBoxes(&messageBoxes());
    openThen(details, [](CDetailsDlg&, int) {});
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
    // The job may end while the dialog is open (the user cannot start another, but the list
    // can be emptied as the window closes): what the dialog gives then goes nowhere.
    const QPointer<ExchangeJob> waiting(&job);
    const auto write = [this, waiting](const CSettingsDlg& dialog, int result,
                                       const AnySettings& edited) {
        if (result == IDOK && waiting)
            WriteSettings(*waiting, dialog, edited);
    };
    const AnySettings read = *job.exchange().settings();
    if (const auto* storage = std::get_if<StorageSettings>(&read)) {
        auto* dialog = new CServerConfigDlg(this);
        dialog->SetMessageBoxes(&messageBoxes());
        dialog->settings = *storage;
        openThen(dialog, [write](CServerConfigDlg& edited, int result) {
            write(edited, result, edited.settings);
        });
        return;
    }
    auto* dialog = new CGatewayConfigDlg(this);
    dialog->SetMessageBoxes(&messageBoxes());
    dialog->settings = std::get<GatewaySettings>(read);
    openThen(dialog, [write](CGatewayConfigDlg& edited, int result) {
        write(edited, result, edited.settings);
    });
}

void CMainDlg::WriteSettings(ExchangeJob& job, const CSettingsDlg& settings,
                             const AnySettings& edited)
{
    const bool withClock = settings.writeWithoutRestart != 0;
    const WriteDecision decision = DecideWrite({.write = settings.configChanged || withClock,
                                                .restartQuestion = settings.configChanged != 0,
                                                .withClock = withClock},
                                               RestartChoice::Ask);
    if (decision.step != WriteDecision::Step::AskRestart) {
        Write(job, decision, edited);
        return;
    }
    const QPointer<ExchangeJob> waiting(&job);
    MessageBox(LoadString(IDS_RESTART_QUESTION), LoadString(IDS_WARNING), MessageButtons::YesNo,
               [this, waiting, decision, edited](int answer) {
                   if (waiting)
                       Write(*waiting, AnswerRestart(decision, answer == IDYES), edited);
               });
}

void CMainDlg::Write(ExchangeJob& job, const WriteDecision& decision, const AnySettings& edited)
{
    // Nothing changed: end the administrator's session on the server.
    if (decision.step == WriteDecision::Step::Logout)
        job.logout();
    else
        job.write(edited, decision.withClock, decision.restart);
}
