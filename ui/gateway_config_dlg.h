// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings of a gateway on template 138: name, date and time, the WAN connection (DHCP, fixed
// address, PPPoE or PPTP), the LAN addresses and the gateway's own DHCP server.
#pragma once

#include "ui/settings_dlg.h"

#include <cstdint>

class CIPAddressCtrl;

class CGatewayConfigDlg : public CSettingsDlg
{
    Q_OBJECT

public:
    explicit CGatewayConfigDlg(QWidget* owner = nullptr);
    ~CGatewayConfigDlg() override;

    // What the dialog opens with, and after OK what is to be written.
    GatewaySettings settings;
    SystemSettings& system() override { return settings.system; }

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

    // As received: a wanMode that is none of 1 to 4 stays here, so OK counts as a change.
    GatewaySettings m_received;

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
