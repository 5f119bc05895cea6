// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The System group's exchange, snapshot and checks, shared by both settings dialogs.
#include "ui/settings_dlg.h"

#include "platform/data_exchange.h"
#include "platform/ip_address_ctrl.h"
#include "platform/load_string.h"
#include "platform/user_locale.h"
#include "res/resource_ids.h"
#include "ui/clock_fields.h"
#include "ui/server_name.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

std::string upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

} // namespace

int ServerNameCodePage()
{
    const std::string name = upper(CurrentCodePage().name());
    for (const std::string_view prefix : {"CP", "WINDOWS-"}) {
        if (name.starts_with(prefix) && name.size() > prefix.size() &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                        [](unsigned char c) { return std::isdigit(c) != 0; })) {
            return std::stoi(name.substr(prefix.size()));
        }
    }
    // A site may name its double-byte code page by its other names.
    static const struct
    {
        std::string_view name;
        int number;
    } kAliases[] = {{"SHIFT_JIS", 932}, {"SHIFT-JIS", 932}, {"SJIS", 932},      {"MS_KANJI", 932},
                    {"GBK", 936},       {"GB2312", 936},    {"EUC-KR", 949},    {"UHC", 949},
                    {"BIG5", 950},      {"BIG-5", 950},     {"BIG5-HKSCS", 950}};
    for (const auto& alias : kAliases) {
        if (name == alias.name) {
            return alias.number;
        }
    }
    return 0;
}

CSettingsDlg::CSettingsDlg(int templateNumber, QWidget* owner) : CDialog(templateNumber, owner) {}

CSettingsDlg::~CSettingsDlg() = default;

void CSettingsDlg::ExchangeSystemFields(CDataExchange* exchange)
{
    DDX_Text(exchange, IDC_SERVER_NAME, name, kServerNameBytes);
    DDX_Text(exchange, IDC_MONTH, month);
    DDX_Text(exchange, IDC_DAY, day);
    DDX_Text(exchange, IDC_YEAR, year);
    DDX_Text(exchange, IDC_HOUR, hour);
    DDX_Text(exchange, IDC_MINUTE, minute);
    DDX_Text(exchange, IDC_SECOND, second);
}

void CSettingsDlg::TakeSystemSnapshot()
{
    m_snapshot = {minute, hour, year, day, month, name};
    writeWithoutRestart = 0;
}

bool CSettingsDlg::CheckSystemFields()
{
    if (!IsValidServerName(GetDlgItemText(IDC_SERVER_NAME), ServerNameCodePage())) {
        ShowInputError(IDS_INVALID_SERVER_NAME);
        UndoEdit(IDC_SERVER_NAME);
        return false;
    }
    if (!UpdateData(true)) {
        return false; // the exchange named the field that is too long
    }

    struct ClockRule
    {
        std::string CSettingsDlg::*field;
        std::string Snapshot::*snapshot; // none for the seconds
        int control;
        long long lowest;
        long long highest;
        int message;
        bool isYear;
    };
    // The year has four characters on the wire: a longer one would arrive cut, so it is
    // refused like any other year out of range.
    static const ClockRule kRules[] = {
        {&CSettingsDlg::year, &Snapshot::year, IDC_YEAR, 0, kMaxYear, IDS_INVALID_YEAR, true},
        {&CSettingsDlg::month, &Snapshot::month, IDC_MONTH, 1, 12, IDS_INVALID_MONTH, false},
        {&CSettingsDlg::day, &Snapshot::day, IDC_DAY, 1, 31, IDS_INVALID_DAY, false},
        {&CSettingsDlg::hour, &Snapshot::hour, IDC_HOUR, 0, 23, IDS_INVALID_HOUR, false},
        {&CSettingsDlg::minute, &Snapshot::minute, IDC_MINUTE, 0, 59, IDS_INVALID_MINUTE, false},
        {&CSettingsDlg::second, nullptr, IDC_SECOND, 0, 59, IDS_INVALID_SECOND, false},
    };
    for (const ClockRule& rule : kRules) {
        const std::string& text = this->*rule.field;
        if (rule.snapshot != nullptr && text != m_snapshot.*rule.snapshot) {
            writeWithoutRestart = 1;
        }
        const long long value = ReadClockNumber(text);
        if (value < rule.lowest || value > rule.highest) {
            ShowInputError(rule.message);
            UndoEdit(rule.control);
            return false;
        }
        SetDlgItemText(rule.control, rule.isYear ? FormatYear(value) : FormatTwoDigits(value));
    }
    return true;
}

bool CSettingsDlg::ReadNetwork(AddressField address, AddressField mask, AddressField gateway)
{
    for (const AddressField& field : {address, mask, gateway}) {
        field.value = field.control->GetAddress();
    }
    if (address.value == 0 || mask.value == 0) {
        ShowInputError(IDS_ADDRESS_REQUIRED);
        return false;
    }
    return true;
}

void CSettingsDlg::ShowInputError(int stringNumber)
{
    MessageBox(LoadString(stringNumber), LoadString(IDS_ERROR));
}

void CSettingsDlg::CloseConfirmed()
{
    UpdateData(true);
    EndDialog(IDOK);
}
