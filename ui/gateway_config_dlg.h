// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings of a gateway on template 138: name, date and time, the WAN connection (DHCP, fixed
// address, PPPoE or PPTP), the LAN addresses and the gateway's own DHCP server.
#pragma once

#include "ui/settings_dlg.h"

#include <cstdint>
#include <string>

class CIPAddressCtrl;

// What a gateway reports beyond the System group; the dialog keeps a copy as it opened.
struct GatewaySettings
{
    // 1 DHCP, 2 fixed address, 3 PPPoE, 4 PPTP.
    std::uint8_t wanMode = 0;
    // 1 on, 0 off.
    std::uint8_t dhcpServerEnabled = 0;
    // Host order.
    std::uint32_t wanAddress = 0;
    std::uint32_t wanNetmask = 0;
    std::uint32_t wanGateway = 0;
    std::uint32_t pptpServer = 0;
    std::uint32_t lanAddress = 0;
    std::uint32_t lanNetmask = 0;
    std::uint32_t lanGateway = 0;
    std::uint32_t dhcpStart = 0;
    std::uint32_t dhcpEnd = 0;
    // Wire bytes: user names at most 127, passwords at most 32.
    std::string pppoeUser;
    std::string pppoePassword;
    std::string pptpUser;
    std::string pptpPassword;
};

class CGatewayConfigDlg : public CSettingsDlg, public GatewaySettings
{
    Q_OBJECT

public:
    explicit CGatewayConfigDlg(QWidget* owner = nullptr);
    ~CGatewayConfigDlg() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

    void OnClickDhcp();
    void OnClickFixedAddress();
    void OnClickPppoe();
    void OnClickPptp();
    void OnClickDhcpServer();

private:
    // The connection type's radio button, the WAN controls it enables and its wanMode.
    void SelectConnection(int radio, std::uint8_t mode);
    bool CheckWanSide();
    bool CheckDhcpServer();
    bool ConfigurationChanged() const;

    // As received: a wanMode that is none of 1 to 4 stays here, so OK counts as a change.
    GatewaySettings m_snapshot;

    CIPAddressCtrl* m_wanGatewayCtrl = nullptr;
    CIPAddressCtrl* m_wanNetmaskCtrl = nullptr;
    CIPAddressCtrl* m_wanAddressCtrl = nullptr;
    CIPAddressCtrl* m_pptpServerCtrl = nullptr;
    CIPAddressCtrl* m_lanGatewayCtrl = nullptr;
    CIPAddressCtrl* m_lanNetmaskCtrl = nullptr;
    CIPAddressCtrl* m_lanAddressCtrl = nullptr;
    CIPAddressCtrl* m_dhcpStartCtrl = nullptr;
    CIPAddressCtrl* m_dhcpEndCtrl = nullptr;
};
