// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The gateway settings: the connection type decides which WAN controls are open and what OK
// requires; the LAN side is always required, the DHCP range only while the server is on.
#include "ui/gateway_config_dlg.h"

#include "platform/data_exchange.h"
#include "platform/ip_address_ctrl.h"
#include "res/resource_ids.h"

namespace {

constexpr std::uint8_t kDhcp = 1;
constexpr std::uint8_t kFixedAddress = 2;
constexpr std::uint8_t kPppoe = 3;
constexpr std::uint8_t kPptp = 4;

constexpr int kUserNameBytes = 127;
constexpr int kPasswordBytes = 32;

// Each WAN control is open in one connection type only.
constexpr struct
{
    int id;
    std::uint8_t openIn;
} kWanControls[] = {
    {IDC_IP_ADDRESS, kFixedAddress}, {IDC_SUBNET_MASK, kFixedAddress}, {IDC_GATEWAY, kFixedAddress},
    {IDC_PPPOE_USER, kPppoe},        {IDC_PPPOE_PASSWORD, kPppoe},     {IDC_PPTP_USER, kPptp},
    {IDC_PPTP_PASSWORD, kPptp},      {IDC_PPTP_SERVER, kPptp},
};

} // namespace

CGatewayConfigDlg::CGatewayConfigDlg(QWidget* owner) : CSettingsDlg(IDD_GATEWAY_CONFIG, owner)
{
    BindClicked(IDC_DHCP, [this] { OnClickDhcp(); });
    BindClicked(IDC_FIXED_IP, [this] { OnClickFixedAddress(); });
    BindClicked(IDC_PPPOE, [this] { OnClickPppoe(); });
    BindClicked(IDC_PPTP, [this] { OnClickPptp(); });
    BindClicked(IDC_DHCP_SERVER, [this] { OnClickDhcpServer(); });
}

CGatewayConfigDlg::~CGatewayConfigDlg() = default;

void CGatewayConfigDlg::DoDataExchange(CDataExchange* exchange)
{
    CSettingsDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_GATEWAY, m_wanGatewayCtrl);
    DDX_Control(exchange, IDC_SUBNET_MASK, m_wanNetmaskCtrl);
    DDX_Control(exchange, IDC_IP_ADDRESS, m_wanAddressCtrl);
    DDX_Control(exchange, IDC_PPTP_SERVER, m_pptpServerCtrl);
    DDX_Control(exchange, IDC_LAN_GATEWAY, m_lanGatewayCtrl);
    DDX_Control(exchange, IDC_LAN_NETMASK, m_lanNetmaskCtrl);
    DDX_Control(exchange, IDC_LAN_IP, m_lanAddressCtrl);
    DDX_Control(exchange, IDC_DHCP_START, m_dhcpStartCtrl);
    DDX_Control(exchange, IDC_DHCP_END, m_dhcpEndCtrl);
    ExchangeSystemFields(exchange);
    DDX_Text(exchange, IDC_PPPOE_USER, pppoeUser, kUserNameBytes);
    DDX_Text(exchange, IDC_PPPOE_PASSWORD, pppoePassword, kPasswordBytes);
    DDX_Text(exchange, IDC_PPTP_USER, pptpUser, kUserNameBytes);
    DDX_Text(exchange, IDC_PPTP_PASSWORD, pptpPassword, kPasswordBytes);
}

bool CGatewayConfigDlg::OnInitDialog()
{
    CSettingsDlg::OnInitDialog();
    m_snapshot = *this;
    TakeSystemSnapshot();
    switch (wanMode) {
    case kFixedAddress:
        OnClickFixedAddress();
        break;
    case kPppoe:
        OnClickPppoe();
        break;
    case kPptp:
        OnClickPptp();
        break;
    default:
        OnClickDhcp();
        break;
    }
    CheckDlgButton(IDC_DHCP_SERVER, dhcpServerEnabled != 0);
    OnClickDhcpServer();
    m_wanAddressCtrl->SetAddress(wanAddress);
    m_wanNetmaskCtrl->SetAddress(wanNetmask);
    m_wanGatewayCtrl->SetAddress(wanGateway);
    m_pptpServerCtrl->SetAddress(pptpServer);
    m_lanAddressCtrl->SetAddress(lanAddress);
    m_lanNetmaskCtrl->SetAddress(lanNetmask);
    m_lanGatewayCtrl->SetAddress(lanGateway);
    m_dhcpStartCtrl->SetAddress(dhcpStart);
    m_dhcpEndCtrl->SetAddress(dhcpEnd);
    return true;
}

void CGatewayConfigDlg::SelectConnection(int radio, std::uint8_t mode)
{
    CheckDlgButton(radio, true);
    // Nothing is cleared: what was typed for another type stays for when it is chosen again.
    for (const auto& control : kWanControls) {
        EnableDlgItem(control.id, control.openIn == mode);
    }
    wanMode = mode;
}

void CGatewayConfigDlg::OnClickDhcp()
{
    SelectConnection(IDC_DHCP, kDhcp);
}

void CGatewayConfigDlg::OnClickFixedAddress()
{
    SelectConnection(IDC_FIXED_IP, kFixedAddress);
}

void CGatewayConfigDlg::OnClickPppoe()
{
    SelectConnection(IDC_PPPOE, kPppoe);
}

void CGatewayConfigDlg::OnClickPptp()
{
    SelectConnection(IDC_PPTP, kPptp);
}

void CGatewayConfigDlg::OnClickDhcpServer()
{
    const bool on = IsDlgButtonChecked(IDC_DHCP_SERVER);
    dhcpServerEnabled = on ? 1 : 0;
    EnableDlgItem(IDC_DHCP_START, on);
    EnableDlgItem(IDC_DHCP_END, on);
}

bool CGatewayConfigDlg::CheckWanSide()
{
    switch (wanMode) {
    case kFixedAddress:
        return ReadNetwork({m_wanAddressCtrl, wanAddress}, {m_wanNetmaskCtrl, wanNetmask},
                           {m_wanGatewayCtrl, wanGateway});
    case kPppoe:
        // A password may be empty; a user name of spaces is a name.
        if (pppoeUser.empty()) {
            ShowInputError(IDS_NULL_USER_NAME);
            return false;
        }
        return true;
    case kPptp:
        pptpServer = m_pptpServerCtrl->GetAddress();
        if (pptpServer == 0) {
            ShowInputError(IDS_ADDRESS_REQUIRED);
            return false;
        }
        if (pptpUser.empty()) {
            ShowInputError(IDS_NULL_USER_NAME);
            return false;
        }
        return true;
    default:
        return true;
    }
}

bool CGatewayConfigDlg::CheckDhcpServer()
{
    // The server's switch and range are written at once, without a restart.
    if (dhcpServerEnabled != m_snapshot.dhcpServerEnabled) {
        writeWithoutRestart = 1;
    }
    if (dhcpServerEnabled != 1) {
        return true;
    }
    dhcpStart = m_dhcpStartCtrl->GetAddress();
    dhcpEnd = m_dhcpEndCtrl->GetAddress();
    if (dhcpStart == 0 || dhcpEnd == 0) {
        ShowInputError(IDS_ADDRESS_REQUIRED);
        return false;
    }
    if (dhcpStart != m_snapshot.dhcpStart || dhcpEnd != m_snapshot.dhcpEnd) {
        writeWithoutRestart = 1;
    }
    return true;
}

bool CGatewayConfigDlg::ConfigurationChanged() const
{
    const GatewaySettings& was = m_snapshot;
    // Credentials count only for the connection type that uses them.
    const bool credentialsChanged =
        (wanMode == kPppoe && (pppoeUser != was.pppoeUser || pppoePassword != was.pppoePassword)) ||
        (wanMode == kPptp && (pptpUser != was.pptpUser || pptpPassword != was.pptpPassword));
    return wanMode != was.wanMode || wanAddress != was.wanAddress || wanNetmask != was.wanNetmask ||
           wanGateway != was.wanGateway || pptpServer != was.pptpServer ||
           lanAddress != was.lanAddress || lanNetmask != was.lanNetmask ||
           lanGateway != was.lanGateway || credentialsChanged || NameChanged();
}

void CGatewayConfigDlg::OnOK()
{
    if (!CheckSystemFields() || !CheckWanSide() ||
        !ReadNetwork({m_lanAddressCtrl, lanAddress}, {m_lanNetmaskCtrl, lanNetmask},
                     {m_lanGatewayCtrl, lanGateway}) ||
        !CheckDhcpServer()) {
        return;
    }
    configChanged = ConfigurationChanged() ? 1 : 0;
    CloseConfirmed();
}
