// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The System group's exchange, snapshot and checks, shared by both settings dialogs.
#include "ui/settings_dlg.h"

#include "core/settings_rules.h"
#include "platform/data_exchange.h"
#include "platform/ip_address_ctrl.h"
#include "platform/load_string.h"
#include "platform/user_locale.h"
#include "res/core_strings.h"
#include "res/resource_ids.h"

CSettingsDlg::CSettingsDlg(int templateNumber, QWidget* owner) : CDialog(templateNumber, owner) {}

CSettingsDlg::~CSettingsDlg() = default;

void CSettingsDlg::ExchangeSystemFields(CDataExchange* exchange)
{
    // The derived dialog decides which value's System group is exchanged.
    SystemSettings& value = system();
    DDX_Text(exchange, IDC_SERVER_NAME, value.name, kServerNameBytes);
    DDX_Text(exchange, IDC_MONTH, value.month);
    DDX_Text(exchange, IDC_DAY, value.day);
    DDX_Text(exchange, IDC_YEAR, value.year);
    DDX_Text(exchange, IDC_HOUR, value.hour);
    DDX_Text(exchange, IDC_MINUTE, value.minute);
    DDX_Text(exchange, IDC_SECOND, value.second);
}

void CSettingsDlg::TakeSystemSnapshot()
{
    // The baseline that CheckSystemFields compares the clock fields against.
    m_received = system();
    writeWithoutRestart = 0;
}

bool CSettingsDlg::CheckSystemFields()
{
    // The name is checked on the control's raw text before UpdateData, so a name that fails the
    // rule never reaches the value.
    const CoreMessage nameRule =
        CheckServerName(GetDlgItemText(IDC_SERVER_NAME), CurrentCodePage().windowsNumber());
    if (!Passes(nameRule)) {
        UndoEdit(IDC_SERVER_NAME);
        return false;
    }
    if (!UpdateData(true)) {
        return false; // the exchange named the field that is too long
    }

    // The fields of kClockRules, in its order.
    static constexpr int kClockControls[] = {IDC_YEAR, IDC_MONTH,  IDC_DAY,
                                             IDC_HOUR, IDC_MINUTE, IDC_SECOND};
    // Ties the control table to the rule table, so kClockControls[i] is always the field of
    // kClockRules[i].
    static_assert(std::size(kClockControls) == kClockRules.size());
    const SystemSettings& value = system();
    for (std::size_t i = 0; i < kClockRules.size(); ++i) {
        const ClockRule& rule = kClockRules[i];
        const std::string& text = value.*rule.field;
        // Raised before the field is checked, so a change stays flagged even when this or a later
        // field fails.
        if (rule.countsAsChange && text != m_received.*rule.field) {
            writeWithoutRestart = 1;
        }
        const auto normal = NormaliseClockField(rule, text);
        // The first failing field stops the check: its message is shown and its edit undone, and
        // later fields keep their text.
        if (!normal) {
            Passes(rule.message);
            UndoEdit(kClockControls[i]);
            return false;
        }
        // The normalised text goes back into the control, so CloseConfirmed's second read stores
        // it in the value.
        SetDlgItemText(kClockControls[i], *normal);
    }
    return true;
}

bool CSettingsDlg::ReadNetwork(AddressField address, AddressField mask, AddressField gateway)
{
    for (const AddressField& field : {address, mask, gateway}) {
        // field is const but value is a reference, so each read lands in the settings the caller
        // passed.
        field.value = field.control->GetAddress();
    }
    // Only the address and the mask are checked; the gateway is stored as read.
    return Passes(CheckNetwork(address.value, mask.value));
}

bool CSettingsDlg::Passes(CoreMessage ruleMessage)
{
    // None means the rule held; no box is shown.
    if (ruleMessage == CoreMessage::None) {
        return true;
    }
    MessageBox(LoadString(StringNumberOf(ruleMessage)), LoadString(IDS_ERROR));
    return false;
}

void CSettingsDlg::CloseConfirmed()
{
    // The second read picks up the clock texts normalised in the controls by CheckSystemFields.
    UpdateData(true);
    EndDialog(IDOK);
}
