// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings of a storage server on template 130: name, date and time, and DHCP or a fixed
// address with subnet mask and gateway.
#pragma once

#include "ui/settings_dlg.h"

#include <cstdint>

class CIPAddressCtrl;

class CServerConfigDlg : public CSettingsDlg
{
    Q_OBJECT

public:
    explicit CServerConfigDlg(QWidget* owner = nullptr);
    ~CServerConfigDlg() override;

    // 1 DHCP, 2 fixed address. Addresses in host order.
    int ipMode = 0;
    std::uint32_t ipAddress = 0;
    std::uint32_t subnetMask = 0;
    std::uint32_t gateway = 0;

protected:
    void OnClickDhcp();
    void OnClickFixedAddress();

    void DoDataExchange(CDataExchange* exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int m_ipModeSnapshot = 0;
    std::uint32_t m_ipAddressSnapshot = 0;
    std::uint32_t m_subnetMaskSnapshot = 0;
    std::uint32_t m_gatewaySnapshot = 0;
    CIPAddressCtrl* m_gatewayCtrl = nullptr;
    CIPAddressCtrl* m_subnetMaskCtrl = nullptr;
    CIPAddressCtrl* m_ipAddressCtrl = nullptr;
};
