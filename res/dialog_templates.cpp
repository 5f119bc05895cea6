// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The English dialog templates. Controls are listed in template order, which is also the
// order of the Tab key. Positions and sizes are in dialog units.
#include "res/dialog_templates.h"

#include "res/resource_ids.h"

#include <QtGlobal>

#include <algorithm>

namespace {

using K = ControlKind;

// QT_TRANSLATE_NOOP only marks texts for extraction and leaves them English. The context
// "Template100" must equal what TemplateContext returns for IDD_ABOUTBOX, because that is the
// context these texts are translated under when the dialog is built. The OK button is the only
// control with an id other than kNoId. Its id is 1, the id that each of the six templates gives
// its closing button.
const DialogTemplate kAbout = {
    IDD_ABOUTBOX,
    QT_TRANSLATE_NOOP("Template100", "About Kestrel"),
    248,
    56,
    kDialogDefault,
    {},
    {
        {kNoId, K::Icon, "", {12, 10, 21, 23}},
        {kNoId,
         K::StaticText,
         QT_TRANSLATE_NOOP("Template100", "Kestrel Version 2.0"),
         {40, 10, 119, 8},
         kNoPrefix},
        {kNoId,
         K::StaticText,
         QT_TRANSLATE_NOOP("Template100", "Copyright (C) 2026 The Kestrel developers"),
         {40, 25, 171, 8}},
        // The licence's SPDX name reads the same in every language.
        {kNoId,
         K::StaticText,
         QT_TRANSLATE_NOOP("Template100", "GPL-3.0-or-later"),
         {40, 38, 171, 8},
         kNoPrefix},
        {1,
         K::DefaultPushButton,
         QT_TRANSLATE_NOOP("Template100", "&OK"),
         {191, 7, 50, 14},
         kStartsGroup},
    }};

// The list comes first in template order, so Tab starts there, then crosses the four buttons left
// to right and ends on Exit, which carries id 1. IDC_SERVER_LIST is 1026, the same number as
// IDC_SECOND; the two meet only in different templates.
const DialogTemplate kMain = {
    IDD_MAIN,
    QT_TRANSLATE_NOOP("Template102", "Kestrel"),
    320,
    221,
    kMinimizeBox | kApplicationWindow,
    {},
    {
        {IDC_SERVER_LIST, K::ListView, "", {40, 41, 212, 50}, kSingleSelection},
        {IDC_CONFIGURE,
         K::PushButton,
         QT_TRANSLATE_NOOP("Template102", "&Configure"),
         {15, 169, 50, 14}},
        {IDC_DETAILS,
         K::PushButton,
         QT_TRANSLATE_NOOP("Template102", "&Details"),
         {77, 169, 50, 14}},
        {IDC_REFRESH,
         K::PushButton,
         QT_TRANSLATE_NOOP("Template102", "&Refresh"),
         {141, 169, 50, 14}},
        {IDC_HELP_BUTTON,
         K::PushButton,
         QT_TRANSLATE_NOOP("Template102", "&Help"),
         {201, 169, 50, 14}},
        {1, K::DefaultPushButton, QT_TRANSLATE_NOOP("Template102", "E&xit"), {257, 169, 50, 14}},
    }};

// The two edits precede their labels in the list, so Tab order runs name field, password, OK,
// Cancel. IDC_ADMIN_NAME is 1006, the number IDC_FIXED_IP has in the settings dialogs.
const DialogTemplate kLogin = {
    IDD_LOGIN,
    QT_TRANSLATE_NOOP("Template129", "Administrator Login"),
    187,
    78,
    kDialogDefault,
    {},
    {
        {IDC_ADMIN_NAME, K::Edit, "", {103, 10, 70, 14}},
        {IDC_ADMIN_PASSWORD, K::Edit, "", {103, 34, 70, 14}, kPassword},
        {1, K::DefaultPushButton, QT_TRANSLATE_NOOP("Template129", "&OK"), {37, 57, 50, 14}},
        {2, K::PushButton, QT_TRANSLATE_NOOP("Template129", "&Cancel"), {96, 57, 50, 14}},
        {kNoId,
         K::StaticText,
         QT_TRANSLATE_NOOP("Template129", "Administrator &Name"),
         {11, 13, 88, 8}},
        {kNoId,
         K::StaticText,
         QT_TRANSLATE_NOOP("Template129", "Administrator &Password"),
         {11, 36, 88, 8}},
    }};

// Style of the six clock edits in both settings dialogs. LoadDialogTemplate clears only the
// kDigitsOnly bit for the Japanese copy of template 130, so those edits keep kRightAligned.
constexpr unsigned kClockField = kDigitsOnly | kRightAligned;

// The edits follow the label's mm/dd/yyyy order (month, day, year, then hour, minute, second), so
// Tab crosses the date left to right; the slash and colon texts come after all six fields. Their
// ids run without a gap from IDC_MONTH 1021 to IDC_SECOND 1026, with IDC_SERVER_NAME 1020 just
// below. That is the range LoadDialogTemplate tests when it clears kDigitsOnly. LoadDialogTemplate
// also moves and widens controls here by their index in this list, so inserting or reordering
// entries changes which control each adjustment reaches.
const DialogTemplate kServerConfig = {
    IDD_SERVER_CONFIG,
    QT_TRANSLATE_NOOP("Template130", "Basic Configuration"),
    252,
    249,
    kDialogDefault,
    {},
    {
        {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("Template130", "System"), {19, 10, 207, 74}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template130", "&Name"), {31, 26, 70, 8}},
        {IDC_SERVER_NAME, K::Edit, "", {104, 24, 105, 14}},
        {kNoId,
         K::StaticText,
         QT_TRANSLATE_NOOP("Template130", "&Date (mm/dd/yyyy)"),
         {31, 47, 70, 8}},
        {IDC_MONTH, K::Edit, "", {104, 44, 20, 14}, kClockField},
        {IDC_DAY, K::Edit, "", {144, 44, 20, 14}, kClockField},
        {IDC_YEAR, K::Edit, "", {182, 44, 26, 14}, kClockField},
        {kNoId,
         K::StaticText,
         QT_TRANSLATE_NOOP("Template130", "&Time (hh:mm:ss)"),
         {31, 66, 70, 8}},
        {IDC_HOUR, K::Edit, "", {104, 63, 20, 14}, kClockField},
        {IDC_MINUTE, K::Edit, "", {144, 63, 20, 14}, kClockField},
        {IDC_SECOND, K::Edit, "", {182, 63, 26, 14}, kClockField},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template130", "/"), {131, 47, 8, 8}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template130", "/"), {169, 47, 8, 8}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template130", ":"), {130, 65, 8, 8}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template130", ":"), {169, 65, 8, 8}},
        {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("Template130", "TCP/IP"), {19, 98, 207, 104}},
        {IDC_DHCP,
         K::AutoRadioButton,
         QT_TRANSLATE_NOOP("Template130", "&Obtain the IP address automatically (DHCP)"),
         {29, 113, 183, 10}},
        {IDC_FIXED_IP,
         K::AutoRadioButton,
         QT_TRANSLATE_NOOP("Template130", "Use &Fixed IP Address"),
         {29, 129, 151, 10}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template130", "IP Address"), {43, 146, 61, 8}},
        {IDC_IP_ADDRESS, K::IPAddress, "", {109, 142, 100, 15}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template130", "Subnet Mask"), {43, 162, 61, 8}},
        {IDC_SUBNET_MASK, K::IPAddress, "", {109, 158, 100, 15}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template130", "Gateway"), {43, 179, 61, 8}},
        {IDC_GATEWAY, K::IPAddress, "", {109, 175, 100, 15}},
        {1, K::DefaultPushButton, QT_TRANSLATE_NOOP("Template130", "O&K"), {65, 217, 50, 14}},
        {2, K::PushButton, QT_TRANSLATE_NOOP("Template130", "&Cancel"), {137, 217, 50, 14}},
    }};

// Close is listed before the list view, so it comes first in Tab order. IDC_DETAILS_LIST is 1030,
// the number IDC_PPTP_SERVER has in template 138.
const DialogTemplate kDetails = {
    IDD_DETAILS,
    QT_TRANSLATE_NOOP("Template133", "Detail Information"),
    246,
    163,
    kDialogDefault,
    {},
    {
        {1, K::DefaultPushButton, QT_TRANSLATE_NOOP("Template133", "&Close"), {97, 142, 50, 14}},
        {IDC_DETAILS_LIST, K::ListView, "", {26, 15, 122, 50}},
    }};

// The System box repeats template 130's controls and ids at other positions. Its clock edits keep
// kDigitsOnly in Japanese, because LoadDialogTemplate clears that bit for template 130 only. OK
// and Cancel sit mid-list, so Tab reaches them after the WAN address fields but before the PPPoE
// and PPTP fields and the whole LAN box. The PPTP server address follows the PPTP user and
// password in Tab order, though it is placed above them. Per-language adjustments address these
// controls by index.
const DialogTemplate kGatewayConfig = {
    IDD_GATEWAY_CONFIG,
    QT_TRANSLATE_NOOP("Template138", "Basic Configuration"),
    409,
    245,
    kDialogDefault,
    {},
    {
        {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("Template138", "System"), {7, 5, 191, 74}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "&Name"), {14, 22, 70, 8}},
        {IDC_SERVER_NAME, K::Edit, "", {87, 19, 105, 14}},
        {kNoId,
         K::StaticText,
         QT_TRANSLATE_NOOP("Template138", "&Date (mm/dd/yyyy)"),
         {14, 41, 70, 8}},
        {IDC_MONTH, K::Edit, "", {87, 38, 20, 14}, kClockField},
        {IDC_DAY, K::Edit, "", {127, 38, 20, 14}, kClockField},
        {IDC_YEAR, K::Edit, "", {165, 38, 26, 14}, kClockField},
        {kNoId,
         K::StaticText,
         QT_TRANSLATE_NOOP("Template138", "&Time (hh:mm:ss)"),
         {14, 60, 70, 8}},
        {IDC_HOUR, K::Edit, "", {87, 57, 20, 14}, kClockField},
        {IDC_MINUTE, K::Edit, "", {127, 57, 20, 14}, kClockField},
        {IDC_SECOND, K::Edit, "", {165, 57, 26, 14}, kClockField},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "/"), {114, 41, 8, 8}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "/"), {152, 41, 8, 8}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", ":"), {113, 59, 8, 8}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", ":"), {152, 59, 8, 8}},
        {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("Template138", "WAN Settings"), {206, 5, 195, 205}},
        {IDC_DHCP,
         K::AutoRadioButton,
         QT_TRANSLATE_NOOP("Template138", "&Obtain the IP address automatically (DHCP)"),
         {213, 20, 183, 10}},
        {IDC_FIXED_IP,
         K::AutoRadioButton,
         QT_TRANSLATE_NOOP("Template138", "Use &Fixed IP Address"),
         {213, 36, 151, 10}},
        {IDC_PPPOE,
         K::AutoRadioButton,
         QT_TRANSLATE_NOOP("Template138", "Use PPPo&E"),
         {213, 100, 179, 10}},
        {IDC_PPTP,
         K::AutoRadioButton,
         QT_TRANSLATE_NOOP("Template138", "Use &PPTP"),
         {213, 145, 179, 10}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "IP Address"), {227, 52, 61, 8}},
        {IDC_IP_ADDRESS, K::IPAddress, "", {293, 48, 100, 15}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "Subnet Mask"), {227, 68, 61, 8}},
        {IDC_SUBNET_MASK, K::IPAddress, "", {293, 64, 100, 15}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "Gateway"), {227, 84, 61, 8}},
        {IDC_GATEWAY, K::IPAddress, "", {293, 80, 100, 15}},
        {1, K::DefaultPushButton, QT_TRANSLATE_NOOP("Template138", "O&K"), {139, 220, 50, 14}},
        {2, K::PushButton, QT_TRANSLATE_NOOP("Template138", "&Cancel"), {212, 220, 50, 14}},
        {IDC_PPPOE_USER, K::Edit, "", {293, 113, 100, 14}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "User Name"), {228, 115, 58, 8}},
        {IDC_PPPOE_PASSWORD, K::Edit, "", {293, 127, 100, 14}, kPassword},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "Password"), {228, 129, 58, 8}},
        {IDC_PPTP_USER, K::Edit, "", {293, 173, 100, 14}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "User Name"), {227, 175, 58, 8}},
        {IDC_PPTP_PASSWORD, K::Edit, "", {293, 188, 100, 14}, kPassword},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "Password"), {227, 190, 58, 8}},
        {kNoId,
         K::StaticText,
         QT_TRANSLATE_NOOP("Template138", "Server IP Address"),
         {227, 160, 61, 8}},
        {IDC_PPTP_SERVER, K::IPAddress, "", {293, 157, 100, 15}},
        {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("Template138", "LAN Settings"), {7, 88, 191, 122}},
        {kNoId,
         K::StaticText,
         QT_TRANSLATE_NOOP("Template138", "Fixed IP Address"),
         {15, 105, 61, 8}},
        {IDC_LAN_IP, K::IPAddress, "", {91, 103, 100, 15}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "Subnet Mask"), {15, 121, 61, 8}},
        {IDC_LAN_NETMASK, K::IPAddress, "", {91, 119, 100, 15}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "Gateway"), {15, 138, 61, 8}},
        {IDC_LAN_GATEWAY, K::IPAddress, "", {91, 135, 100, 15}},
        {IDC_DHCP_SERVER,
         K::AutoCheckBox,
         QT_TRANSLATE_NOOP("Template138", "Enable DHCP &Server"),
         {14, 156, 146, 10}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "Start Address"), {28, 173, 61, 8}},
        {IDC_DHCP_START, K::IPAddress, "", {91, 171, 100, 15}},
        {kNoId, K::StaticText, QT_TRANSLATE_NOOP("Template138", "End Address"), {28, 189, 61, 8}},
        {IDC_DHCP_END, K::IPAddress, "", {91, 187, 100, 15}},
    }};

// This order is the order TemplateNumbers reports (100, 102, 129, 130, 133, 138) and the order
// FindEnglishTemplate searches. A new template needs an entry here and a case in TemplateContext.
const DialogTemplate* const kTemplates[] = {&kAbout,        &kMain,    &kLogin,
                                            &kServerConfig, &kDetails, &kGatewayConfig};

} // namespace

// Built from kTemplates on the first call and then reused; the returned reference stays valid for
// the rest of the program.
const std::vector<int>& TemplateNumbers()
{
    // A function-local static is initialised once, and C++ guarantees a single initialisation even
    // when first calls from several threads race.
    static const std::vector<int> numbers = [] {
        std::vector<int> out;
        for (const DialogTemplate* dialog : kTemplates) {
            out.push_back(dialog->number);
        }
        return out;
    }();
    return numbers;
}

const DialogTemplate* FindEnglishTemplate(int number)
{
    // Linear search of the six pointers; if a number were repeated, the earlier entry would win.
    const auto found =
        std::find_if(std::begin(kTemplates), std::end(kTemplates),
                     [number](const DialogTemplate* t) { return t->number == number; });
    // Numbers that are not templates give nullptr: 101, for example, is a string number, not a
    // template.
    return found != std::end(kTemplates) ? *found : nullptr;
}

// The returned text has to match the first argument of every QT_TRANSLATE_NOOP in that template's
// table above, because it is the context the caption and control texts are translated under.
const char* TemplateContext(int number)
{
    switch (number) {
    case IDD_ABOUTBOX:
        return "Template100";
    case IDD_MAIN:
        return "Template102";
    case IDD_LOGIN:
        return "Template129";
    case IDD_SERVER_CONFIG:
        return "Template130";
    case IDD_DETAILS:
        return "Template133";
    case IDD_GATEWAY_CONFIG:
        return "Template138";
    // Any other number, string numbers included, gets an empty context rather than nullptr, so the
    // result can always be passed on as a C string.
    default:
        return "";
    }
}
