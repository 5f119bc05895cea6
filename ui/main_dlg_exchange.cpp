// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's part of the configuration exchange: Configure, the login, configuration
// and write replies, the write itself and the wait for its result.
#include "main_dlg.h"

#include "core/settings_codec.h"
#include "gateway_config_dlg.h"
#include "login_dlg.h"
#include "platform/load_string.h"
#include "protocol/value_codec.h"
#include "res/resource_ids.h"
#include "server_config_dlg.h"

void CMainDlg::OnConfigure()
{
    // The user starts something else: no reply to an earlier request may open a window now.
    StopWaiting();
    CLoginDlg login(this);
    login.SetMessageBoxes(&messageBoxes());
    if (login.DoModal() != IDOK)
        return;
    ServerEntry* entry = FindSelectedServer();
    if (!entry)
        return;
    entry->pendingRequest = PENDING_CONFIGURE;
    RequestBuilder request;
    request.Clear();
    PushFixedText(request, TAG_ADMIN_PASSWORD, login.password);
    PushFixedText(request, TAG_ADMIN_NAME, login.adminName);
    SendRequest(request, MSG_LOGIN);
}

void CMainDlg::OnLoginReply(const MessageHeader& header)
{
    if (header.status != STATUS_OK) {
        MessageBox(LoadString(IDS_LOGIN_REFUSED), LoadString(IDS_ERROR));
        return;
    }
    RequestBuilder request;
    request.Clear();
    SendRequest(request, MSG_GET_CONFIG);
}

void CMainDlg::OnConfigurationReply(const ReceivedDatagram& reply)
{
    const ServerEntry* entry = FindSelectedServer();
    if (!entry || entry->pendingRequest != PENDING_CONFIGURE)
        return;
    if (IsGatewayReply(reply.data, reply.length)) {
        const auto received = ReadGatewaySettings(reply.data, reply.length);
        if (!received) {
            RefuseIncompleteSettings();
            return;
        }
        CGatewayConfigDlg dialog(this);
        dialog.SetMessageBoxes(&messageBoxes());
        dialog.settings = *received;
        if (dialog.DoModal() == IDOK)
            WriteSettings(dialog,
                          [&dialog](RequestBuilder& request, bool withClock, std::uint8_t restart) {
                              PushGatewaySettings(request, dialog.settings, withClock, restart);
                          });
    } else {
        const auto received = ReadStorageSettings(reply.data, reply.length);
        if (!received) {
            RefuseIncompleteSettings();
            return;
        }
        CServerConfigDlg dialog(this);
        dialog.SetMessageBoxes(&messageBoxes());
        dialog.settings = *received;
        if (dialog.DoModal() == IDOK)
            WriteSettings(dialog,
                          [&dialog](RequestBuilder& request, bool withClock, std::uint8_t restart) {
                              PushStorageSettings(request, dialog.settings, withClock, restart);
                          });
    }
}

void CMainDlg::WriteSettings(const CSettingsDlg& settings,
                             const std::function<void(RequestBuilder&, bool, std::uint8_t)>& push)
{
    std::uint8_t restart = RESTART_NO;
    RequestBuilder request;
    request.Clear();
    if (settings.configChanged) {
        if (MessageBox(LoadString(IDS_RESTART_QUESTION), LoadString(IDS_WARNING),
                       MessageButtons::YesNo) == IDYES)
            restart = RESTART_YES;
    } else if (!settings.writeWithoutRestart) {
        // Nothing changed: end the administrator's session on the server.
        SendRequest(request, MSG_LOGOUT);
        return;
    }
    push(request, settings.writeWithoutRestart != 0, restart);
    m_setConfigReplied = 0;
    if (SendRequest(request, MSG_SET_CONFIG))
        SetTimer(IDT_REPLY_WAIT, m_intervals.replyWaitMs);
}

void CMainDlg::RefuseIncompleteSettings()
{
    // End the administrator's session first, so the server is free while the message shows.
    RequestBuilder request;
    request.Clear();
    SendRequest(request, MSG_LOGOUT);
    MessageBox(LoadString(IDS_SETTINGS_INCOMPLETE), LoadString(IDS_WARNING));
}

void CMainDlg::OnWriteReply(const MessageHeader& header)
{
    m_setConfigReplied = 1;
    KillTimer(IDT_REPLY_WAIT);
    if (header.status == STATUS_SETUP_IN_USE)
        MessageBox(LoadString(IDS_SETUP_IN_USE), LoadString(IDS_WARNING));
    else if (header.status == STATUS_WRITE_FAILED)
        MessageBox(LoadString(IDS_WRITE_FAILED), LoadString(IDS_WARNING));
}

void CMainDlg::OnRequestWaitOver()
{
    // Given up before the message shows: a reply that comes late opens nothing.
    StopWaiting();
    MessageBox(LoadString(IDS_SERVER_DISCONNECTED), LoadString(IDS_WARNING));
}

void CMainDlg::OnReplyWaitOver()
{
    // Stopped before the message, so a message left open does not gather copies of itself.
    KillTimer(IDT_REPLY_WAIT);
    if (!m_setConfigReplied)
        MessageBox(LoadString(IDS_SERVER_DISCONNECTED), LoadString(IDS_WARNING));
}
