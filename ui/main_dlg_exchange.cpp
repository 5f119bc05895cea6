// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's part of the configuration exchange: what the user asks for goes to the
// exchange engine, and what the engine reports becomes dialogs and messages.
#include "main_dlg.h"

#include "details_dlg.h"
#include "gateway_config_dlg.h"
#include "login_dlg.h"
#include "platform/load_string.h"
#include "res/core_strings.h"
#include "res/resource_ids.h"
#include "server_config_dlg.h"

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

} // namespace

Exchange* CMainDlg::exchangeWithSelected()
{
    ServerEntry* entry = FindSelectedServer();
    // From a port that is not ours a request would leave from a random one, credentials and
    // all; and only discovery may go out without a server to name.
    if (!entry || !m_transport.IsUsable())
        return nullptr;
    if (!m_exchange || &m_exchange->server() != entry)
        m_exchange = std::make_unique<Exchange>(*entry, m_sink, m_exchangeTimes);
    return m_exchange.get();
}

void CMainDlg::StopWaiting()
{
    // A write's result is given up too: reported later, it would land on whatever the user
    // has opened since.
    if (m_exchange)
        m_exchange->stop();
    KillTimer(IDT_REQUEST_WAIT);
}

bool CMainDlg::awaitingReply() const
{
    return m_exchange && &m_exchange->server() == FindSelectedServer() &&
           m_exchange->nextWake().has_value();
}

void CMainDlg::OnDetails()
{
    StopWaiting();
    if (Exchange* exchange = exchangeWithSelected())
        Present(exchange->details(now()));
}

void CMainDlg::OnConfigure()
{
    // The user starts something else: no reply to an earlier request may open a window now.
    StopWaiting();
    CLoginDlg login(this);
    login.SetMessageBoxes(&messageBoxes());
    if (login.DoModal() != IDOK)
        return;
    if (Exchange* exchange = exchangeWithSelected())
        Present(exchange->login(login.adminName, login.password, now()));
}

void CMainDlg::OnExchangeTime()
{
    if (m_exchange)
        Present(m_exchange->onTime(now()));
}

void CMainDlg::armExchangeTimer()
{
    const auto wake = m_exchange ? m_exchange->nextWake() : std::nullopt;
    if (wake)
        SetTimer(IDT_REQUEST_WAIT, msUntil(*wake));
    else
        KillTimer(IDT_REQUEST_WAIT);
}

void CMainDlg::Present(ExchangeEvent event)
{
    // Before any window opens: its modal run goes on delivering replies and the time.
    armExchangeTimer();
    if (event == ExchangeEvent::None || event == ExchangeEvent::Dropped ||
        event == ExchangeEvent::Written)
        return;
    // A window opens, maybe for a reply in the middle of a batch: the servers found before it
    // are in the list beneath.
    serversArrived();
    switch (event) {
    case ExchangeEvent::SettingsRead:
        EditSettings();
        return;
    case ExchangeEvent::Details: {
        // The view reads the reply while it is open; the engine may move on meanwhile.
        const std::vector<std::uint8_t> reply = m_exchange->detailsReply();
        CDetailsDlg details(reply.data(), static_cast<int>(reply.size()), this);
        details.SetMessageBoxes(&messageBoxes());
        details.DoModal();
        return;
    }
    default:
        MessageBox(LoadString(StringNumberOf(event)),
                   LoadString(event == ExchangeEvent::LoginRefused ? IDS_ERROR : IDS_WARNING));
        return;
    }
}

void CMainDlg::EditSettings()
{
    const AnySettings read = *m_exchange->settings();
    if (const auto* storage = std::get_if<StorageSettings>(&read)) {
        CServerConfigDlg dialog(this);
        dialog.SetMessageBoxes(&messageBoxes());
        dialog.settings = *storage;
        if (dialog.DoModal() == IDOK)
            WriteSettings(dialog, dialog.settings);
        return;
    }
    CGatewayConfigDlg dialog(this);
    dialog.SetMessageBoxes(&messageBoxes());
    dialog.settings = std::get<GatewaySettings>(read);
    if (dialog.DoModal() == IDOK)
        WriteSettings(dialog, dialog.settings);
}

void CMainDlg::WriteSettings(const CSettingsDlg& settings, const AnySettings& edited)
{
    if (!m_exchange)
        return;
    std::uint8_t restart = RESTART_NO;
    if (settings.configChanged) {
        if (MessageBox(LoadString(IDS_RESTART_QUESTION), LoadString(IDS_WARNING),
                       MessageButtons::YesNo) == IDYES)
            restart = RESTART_YES;
    } else if (!settings.writeWithoutRestart) {
        // Nothing changed: end the administrator's session on the server.
        Present(m_exchange->logout(now()));
        return;
    }
    Present(m_exchange->write(edited, settings.writeWithoutRestart != 0, restart, now()));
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
