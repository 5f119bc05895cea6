// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What both settings dialogs share: the System group (server name, date, time), the two change
// flags, and the steps of OK that work on them.
#pragma once

#include "core/messages.h"
#include "core/settings.h"
#include "platform/dialog.h"

#include <cstdint>

class CIPAddressCtrl;

class CSettingsDlg : public CDialog
{
    Q_OBJECT

public:
    ~CSettingsDlg() override;

    // A change written at once, without the restart question: date and time (and a gateway's
    // DHCP server). Once raised by an OK attempt it stays raised.
    int writeWithoutRestart = 0;
    // A change that needs the restart question; decided by the OK that closes the dialog.
    int configChanged = 0;

    // The System group of the value the dialog edits.
    virtual SystemSettings& system() = 0;

protected:
    CSettingsDlg(int templateNumber, QWidget* owner);

    // The name with its limit of 14 bytes, the clock fields without a limit.
    void ExchangeSystemFields(CDataExchange* exchange);
    // Remembers the System group as the dialog opened with it, and clears writeWithoutRestart.
    void TakeSystemSnapshot();

    // OK up to the clock fields: the name rule, reading every field, then year, month, day,
    // hour, minute and second, each normalised in its field as soon as it passed. False when a
    // check failed: its one message was shown and the dialog stays open.
    bool CheckSystemFields();

    // An address control and the value it is read into.
    struct AddressField
    {
        const CIPAddressCtrl* control;
        std::uint32_t& value;
    };
    // Reads an address, its subnet mask and its gateway. The address and the mask are
    // required (message 124, the fields are left as they are); the gateway may be empty.
    bool ReadNetwork(AddressField address, AddressField mask, AddressField gateway);

    // A rule's verdict: true when it held (None), else its message in a box owned by the
    // dialog, with caption "Error".
    bool Passes(CoreMessage ruleMessage);
    // Reads the fields once more, so the value holds the normalised clock texts, and closes.
    void CloseConfirmed();

private:
    SystemSettings m_received;
};
