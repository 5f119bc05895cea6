// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The storage-server settings: the connection choice enables the address fields, and OK adds
// the address check and the change decision to the shared System steps.
#include "ui/server_config_dlg.h"

#include "core/settings_rules.h"
#include "platform/data_exchange.h"
#include "platform/ip_address_ctrl.h"
#include "protocol/message.h"
#include "res/resource_ids.h"

namespace {

constexpr int kAddressControls[] = {IDC_IP_ADDRESS, IDC_SUBNET_MASK, IDC_GATEWAY};

} // namespace

CServerConfigDlg::CServerConfigDlg(QWidget* owner) : CSettingsDlg(IDD_SERVER_CONFIG, owner)
{
    BindClicked(IDC_DHCP, [this] { OnClickDhcp(); });
    BindClicked(IDC_FIXED_IP, [this] { OnClickFixedAddress(); });
}

CServerConfigDlg::~CServerConfigDlg() = default;

void CServerConfigDlg::DoDataExchange(CDataExchange* exchange)
{
    CSettingsDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_GATEWAY, m_gatewayCtrl);
    DDX_Control(exchange, IDC_SUBNET_MASK, m_subnetMaskCtrl);
    DDX_Control(exchange, IDC_IP_ADDRESS, m_ipAddressCtrl);
    ExchangeSystemFields(exchange);
}

bool CServerConfigDlg::OnInitDialog()
{
    CSettingsDlg::OnInitDialog();
    m_received = settings;
    TakeSystemSnapshot();
    if (settings.ipMode == MODE_DHCP) {
        OnClickDhcp();
    } else {
        OnClickFixedAddress();
    }
    m_ipAddressCtrl->SetAddress(settings.ipAddress);
    m_subnetMaskCtrl->SetAddress(settings.subnetMask);
    m_gatewayCtrl->SetAddress(settings.gateway);
    return true;
}

void CServerConfigDlg::OnClickDhcp()
{
    CheckDlgButton(IDC_DHCP, true);
    for (const int id : kAddressControls) {
        EnableDlgItem(id, false);
    }
    settings.ipMode = MODE_DHCP;
}

void CServerConfigDlg::OnClickFixedAddress()
{
    CheckDlgButton(IDC_FIXED_IP, true);
    for (const int id : kAddressControls) {
        EnableDlgItem(id, true);
    }
    settings.ipMode = MODE_FIXED;
}

void CServerConfigDlg::OnOK()
{
    if (!CheckSystemFields()) {
        return;
    }
    // With DHCP the server finds its own addresses; those it reported go back unchanged.
    if (settings.ipMode == MODE_FIXED &&
        !ReadNetwork({m_ipAddressCtrl, settings.ipAddress}, {m_subnetMaskCtrl, settings.subnetMask},
                     {m_gatewayCtrl, settings.gateway})) {
        return;
    }
    configChanged = StorageConfigChanged(settings, m_received) ? 1 : 0;
    CloseConfirmed();
}
