// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What both settings dialogs share: the System group (server name, date, time), the two change
// flags, and the steps of OK that work on them.
#pragma once

#include "platform/dialog.h"

#include <cstdint>
#include <string>

class CIPAddressCtrl;

class CSettingsDlg : public CDialog
{
    Q_OBJECT

public:
    ~CSettingsDlg() override;

    // Texts are bytes of the wire code page: the name as the server reported it, the clock
    // texts as the reply cut them (two, two and four digits; two, two and two digits).
    std::string name;
    std::string month;
    std::string day;
    std::string year;
    std::string hour;
    std::string minute;
    std::string second;

    // A change written at once, without the restart question: date and time (and a gateway's
    // DHCP server). Once raised by an OK attempt it stays raised.
    int writeWithoutRestart = 0;
    // A change that needs the restart question; decided by the OK that closes the dialog.
    int configChanged = 0;

protected:
    CSettingsDlg(int templateNumber, QWidget* owner);

    // The name with its limit of 14 bytes, the clock fields without a limit.
    void ExchangeSystemFields(CDataExchange* exchange);
    // Remembers name, month, day, year, hour and minute as the dialog opened with them, and
    // clears writeWithoutRestart. The seconds go on ticking on the server, so they have none.
    void TakeSystemSnapshot();

    // OK up to the clock fields: the name rule, reading every field, then year, month, day,
    // hour, minute and second, each normalised in its field as soon as it passed. False when a
    // check failed: its one message was shown and the dialog stays open.
    bool CheckSystemFields();
    bool NameChanged() const { return name != m_snapshot.name; }

    // An address control and the member it is read into.
    struct AddressField
    {
        const CIPAddressCtrl* control;
        std::uint32_t& value;
    };
    // Reads an address, its subnet mask and its gateway. The address and the mask are
    // required (message 124, the fields are left as they are); the gateway may be empty.
    bool ReadNetwork(AddressField address, AddressField mask, AddressField gateway);

    // An input error in a box owned by the dialog, with caption "Error".
    void ShowInputError(int stringNumber);
    // Reads the fields once more, so the members hold the normalised clock texts, and closes.
    void CloseConfirmed();

private:
    struct Snapshot
    {
        std::string minute;
        std::string hour;
        std::string year;
        std::string day;
        std::string month;
        std::string name;
    };
    Snapshot m_snapshot;
};

// The server name takes 14 bytes: 14 single-byte or 7 double-byte characters.
constexpr int kServerNameBytes = 14;

// The Windows code page number that the name rule judges lead bytes by: "CP932" -> 932. A
// code page with no such number (UTF-8) has no lead bytes for the rule.
int ServerNameCodePage();
