// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The storage-server settings: the connection choice enables the address fields, and OK adds
// the address check and the change decision to the shared System steps.
#include "ui/server_config_dlg.h"

#include "platform/data_exchange.h"
#include "platform/ip_address_ctrl.h"
#include "res/resource_ids.h"

namespace {

constexpr int kDhcp = 1;
constexpr int kFixedAddress = 2;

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
    m_ipModeSnapshot = ipMode;
    m_ipAddressSnapshot = ipAddress;
    m_subnetMaskSnapshot = subnetMask;
    m_gatewaySnapshot = gateway;
    TakeSystemSnapshot();
    if (ipMode == kDhcp) {
        OnClickDhcp();
    } else {
        OnClickFixedAddress();
    }
    m_ipAddressCtrl->SetAddress(ipAddress);
    m_subnetMaskCtrl->SetAddress(subnetMask);
    m_gatewayCtrl->SetAddress(gateway);
    return true;
}

void CServerConfigDlg::OnClickDhcp()
{
    CheckDlgButton(IDC_DHCP, true);
    for (const int id : kAddressControls) {
        EnableDlgItem(id, false);
    }
    ipMode = kDhcp;
}

void CServerConfigDlg::OnClickFixedAddress()
{
    CheckDlgButton(IDC_FIXED_IP, true);
    for (const int id : kAddressControls) {
        EnableDlgItem(id, true);
    }
    ipMode = kFixedAddress;
}

void CServerConfigDlg::OnOK()
{
    if (!CheckSystemFields()) {
        return;
    }
    // With DHCP the server finds its own addresses; those it reported go back unchanged.
    if (ipMode == kFixedAddress &&
        !ReadNetwork({m_ipAddressCtrl, ipAddress}, {m_subnetMaskCtrl, subnetMask},
                     {m_gatewayCtrl, gateway})) {
        return;
    }
    configChanged = ipMode != m_ipModeSnapshot || ipAddress != m_ipAddressSnapshot ||
                            subnetMask != m_subnetMaskSnapshot || gateway != m_gatewaySnapshot ||
                            NameChanged()
                        ? 1
                        : 0;
    CloseConfirmed();
}
