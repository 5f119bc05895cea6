// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The gateway settings: the connection type decides which WAN controls are open and what OK
// requires; the LAN side is always required, the DHCP range only while the server is on.
#include "ui/gateway_config_dlg.h"

#include "core/settings_rules.h"
#include "platform/data_exchange.h"
#include "platform/ip_address_ctrl.h"
#include "protocol/message.h"
#include "res/resource_ids.h"

namespace {

// Each WAN control is open in one connection type only.
constexpr struct
{
    // The control's dialog number; openIn is the single wanMode in which SelectConnection enables
    // it, so under MODE_DHCP all eight controls are disabled.
    int id;
    std::uint8_t openIn;
} kWanControls[] = {
    {IDC_IP_ADDRESS, MODE_FIXED},   {IDC_SUBNET_MASK, MODE_FIXED},    {IDC_GATEWAY, MODE_FIXED},
    {IDC_PPPOE_USER, MODE_PPPOE},   {IDC_PPPOE_PASSWORD, MODE_PPPOE}, {IDC_PPTP_USER, MODE_PPTP},
    {IDC_PPTP_PASSWORD, MODE_PPTP}, {IDC_PPTP_SERVER, MODE_PPTP},
};

} // namespace

// Each radio button and the DHCP-server box runs its handler, which updates settings at once as
// well as the controls.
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
    // These only bind the address controls to the pointer members; their values are moved by hand,
    // with SetAddress in OnInitDialog and GetAddress or ReadNetwork on OK. The four texts below
    // are exchanged with their byte limits.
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
    DDX_Text(exchange, IDC_PPPOE_USER, settings.pppoeUser, kUserNameBytes);
    DDX_Text(exchange, IDC_PPPOE_PASSWORD, settings.pppoePassword, kPasswordBytes);
    DDX_Text(exchange, IDC_PPTP_USER, settings.pptpUser, kUserNameBytes);
    DDX_Text(exchange, IDC_PPTP_PASSWORD, settings.pptpPassword, kPasswordBytes);
}

bool CGatewayConfigDlg::OnInitDialog()
{
    CSettingsDlg::OnInitDialog();
    // The copy is taken before the handlers below run, since SelectConnection rewrites wanMode and
    // OnClickDhcpServer rewrites dhcpServerEnabled; a wanMode outside the three cases falls to
    // DHCP in settings but keeps its value here.
    m_received = settings;
    TakeSystemSnapshot();
    switch (settings.wanMode) {
    case MODE_FIXED:
        OnClickFixedAddress();
        break;
    case MODE_PPPOE:
        OnClickPppoe();
        break;
    case MODE_PPTP:
        OnClickPptp();
        break;
    default:
        OnClickDhcp();
        break;
    }
    // Any value other than DHCPD_OFF checks the box; OnClickDhcpServer then normalises the field
    // to DHCPD_ON or DHCPD_OFF and enables the range controls to match.
    CheckDlgButton(IDC_DHCP_SERVER, settings.dhcpServerEnabled != DHCPD_OFF);
    OnClickDhcpServer();
    // Every address is shown, also in controls the connection type has disabled, so switching type
    // reveals the received values.
    m_wanAddressCtrl->SetAddress(settings.wanAddress);
    m_wanNetmaskCtrl->SetAddress(settings.wanNetmask);
    m_wanGatewayCtrl->SetAddress(settings.wanGateway);
    m_pptpServerCtrl->SetAddress(settings.pptpServer);
    m_lanAddressCtrl->SetAddress(settings.lanAddress);
    m_lanNetmaskCtrl->SetAddress(settings.lanNetmask);
    m_lanGatewayCtrl->SetAddress(settings.lanGateway);
    m_dhcpStartCtrl->SetAddress(settings.dhcpStart);
    m_dhcpEndCtrl->SetAddress(settings.dhcpEnd);
    return true;
}

void CGatewayConfigDlg::SelectConnection(int radio, std::uint8_t mode)
{
    CheckDlgButton(radio, true);
    // Nothing is cleared: what was typed for another type stays for when it is chosen again.
    for (const auto& control : kWanControls) {
        EnableDlgItem(control.id, control.openIn == mode);
    }
    settings.wanMode = mode;
}

void CGatewayConfigDlg::OnClickDhcp()
{
    SelectConnection(IDC_DHCP, MODE_DHCP);
}

void CGatewayConfigDlg::OnClickFixedAddress()
{
    SelectConnection(IDC_FIXED_IP, MODE_FIXED);
}

void CGatewayConfigDlg::OnClickPppoe()
{
    SelectConnection(IDC_PPPOE, MODE_PPPOE);
}

void CGatewayConfigDlg::OnClickPptp()
{
    SelectConnection(IDC_PPTP, MODE_PPTP);
}

void CGatewayConfigDlg::OnClickDhcpServer()
{
    const bool on = IsDlgButtonChecked(IDC_DHCP_SERVER);
    settings.dhcpServerEnabled = on ? DHCPD_ON : DHCPD_OFF;
    EnableDlgItem(IDC_DHCP_START, on);
    EnableDlgItem(IDC_DHCP_END, on);
}

bool CGatewayConfigDlg::CheckWanSide()
{
    if (settings.wanMode == MODE_FIXED) {
        // A fixed address is read and checked by ReadNetwork alone; the other types go through the
        // shared WAN rules, PPTP after its server address has been read from its control.
        return ReadNetwork({m_wanAddressCtrl, settings.wanAddress},
                           {m_wanNetmaskCtrl, settings.wanNetmask},
                           {m_wanGatewayCtrl, settings.wanGateway});
    }
    if (settings.wanMode == MODE_PPTP) {
        settings.pptpServer = m_pptpServerCtrl->GetAddress();
    }
    // The leading :: calls the free rule function, which this member's own name would otherwise
    // hide.
    return Passes(::CheckWanSide(settings));
}

bool CGatewayConfigDlg::CheckDhcpServer()
{
    // The server's switch and range are written at once, without a restart.
    if (settings.dhcpServerEnabled != m_received.dhcpServerEnabled) {
        // Set before the range check, so a toggled switch raises it even when the range then fails
        // and OK is refused.
        writeWithoutRestart = 1;
    }
    // With the server off the range controls are not read, and settings keeps the received range.
    if (settings.dhcpServerEnabled == DHCPD_ON) {
        settings.dhcpStart = m_dhcpStartCtrl->GetAddress();
        settings.dhcpEnd = m_dhcpEndCtrl->GetAddress();
    }
    if (!Passes(CheckDhcpRange(settings))) {
        return false;
    }
    if (DhcpServerChanged(settings, m_received)) {
        writeWithoutRestart = 1;
    }
    return true;
}

void CGatewayConfigDlg::OnOK()
{
    // The checks run in this order and stop at the first failure, leaving the dialog open; the LAN
    // addresses are read and checked whatever the connection type.
    if (!CheckSystemFields() || !CheckWanSide() ||
        !ReadNetwork({m_lanAddressCtrl, settings.lanAddress},
                     {m_lanNetmaskCtrl, settings.lanNetmask},
                     {m_lanGatewayCtrl, settings.lanGateway}) ||
        !CheckDhcpServer()) {
        return;
    }
    configChanged = GatewayConfigChanged(settings, m_received) ? 1 : 0;
    CloseConfirmed();
}
