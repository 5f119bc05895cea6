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

    // What the dialog opens with, and after OK what is to be written.
    StorageSettings settings;
    SystemSettings& system() override { return settings.system; }

protected:
    void OnClickDhcp();
    void OnClickFixedAddress();

    void DoDataExchange(CDataExchange* exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    StorageSettings m_received;
    CIPAddressCtrl* m_gatewayCtrl = nullptr;
    CIPAddressCtrl* m_subnetMaskCtrl = nullptr;
    CIPAddressCtrl* m_ipAddressCtrl = nullptr;
};
