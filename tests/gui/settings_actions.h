// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user does in the login and settings dialogs (clicking, typing over a field or an
// address), the values a configuration reply brings, and the messages that were shown.
#pragma once

#include "platform/edit_control.h"
#include "platform/ip_address_ctrl.h"
#include "platform/load_string.h"
#include "res/resource_ids.h"
#include "support/scripted_message_boxes.h"
#include "ui/gateway_config_dlg.h"
#include "ui/server_config_dlg.h"
#include "user_actions.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>

#include <ostream>
#include <string_view>
#include <vector>

inline void Click(CDialog& dialog, int id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

// Clicks into the field, selects its whole text with the keyboard and types over it; an empty
// text deletes it. Pasting puts the text in as the clipboard gives it, past the digits rule.
inline void Retype(CDialog& dialog, int id, const QString& text, bool paste = false)
{
    CEdit* edit = dialog.GetEdit(id);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        TypeText(edit, text);
    }
}

// Empties the four fields of an address control and types `dotted` from its first field;
// "" leaves the control blank.
inline void RetypeAddress(CDialog& dialog, int id, std::string_view dotted)
{
    CIPAddressCtrl* control = dialog.GetAddressCtrl(id);
    for (int i = 3; i >= 0; --i) {
        QTest::mouseClick(control->field(i), Qt::LeftButton);
        QTest::keyClick(control->field(i), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control->field(i), Qt::Key_Delete);
    }
    for (const char c : dotted) {
        QTest::keyClick(QApplication::focusWidget(), c);
    }
}

// Runs `dialog` with its message boxes answered by `boxes`: does `act`, presses OK, runs
// `afterOk`, and presses Cancel when OK left the dialog open. Returns what DoModal returned.
inline int RunPressingOk(CDialog& dialog, ScriptedMessageBoxes& boxes, std::function<void()> act,
                         std::function<void()> afterOk = nullptr)
{
    dialog.SetMessageBoxes(&boxes);
    return RunModal(dialog, [&] {
        act();
        Click(dialog, IDOK);
        if (afterOk) {
            afterOk();
        }
        if (dialog.isVisible()) {
            Click(dialog, IDCANCEL);
        }
    });
}

// The texts of string-table messages, to compare with what was shown.
inline std::vector<QString> Messages(std::initializer_list<int> numbers)
{
    std::vector<QString> texts;
    for (const int number : numbers) {
        texts.push_back(LoadString(number));
    }
    return texts;
}

inline std::vector<QString> ShownTexts(const ScriptedMessageBoxes& boxes)
{
    std::vector<QString> texts;
    for (const ScriptedMessageBoxes::Shown& shown : boxes.shown()) {
        texts.push_back(shown.text);
    }
    return texts;
}

constexpr std::uint32_t Address(int a, int b, int c, int d)
{
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(c) << 8 | static_cast<std::uint32_t>(d);
}

// A configuration reply's System values: "NAS-01", 05/17/2003 09:30:15.
inline void FillSystem(CSettingsDlg& dialog)
{
    dialog.system().name = "NAS-01";
    dialog.system().month = "05";
    dialog.system().day = "17";
    dialog.system().year = "2003";
    dialog.system().hour = "09";
    dialog.system().minute = "30";
    dialog.system().second = "15";
}

// A storage server on DHCP that reports 192.168.1.100/24 via 192.168.1.1.
inline void FillStorageServer(CServerConfigDlg& dialog)
{
    FillSystem(dialog);
    dialog.settings.ipMode = 1;
    dialog.settings.ipAddress = Address(192, 168, 1, 100);
    dialog.settings.subnetMask = Address(255, 255, 255, 0);
    dialog.settings.gateway = Address(192, 168, 1, 1);
}

// A gateway on WAN DHCP with every other connection type's values filled in, LAN
// 192.168.10.1/24, and its DHCP server off with a range of .100 to .199.
inline void FillGateway(CGatewayConfigDlg& dialog)
{
    FillSystem(dialog);
    dialog.settings.wanMode = 1;
    dialog.settings.wanAddress = Address(10, 0, 0, 2);
    dialog.settings.wanNetmask = Address(255, 0, 0, 0);
    dialog.settings.wanGateway = Address(10, 0, 0, 1);
    dialog.settings.pptpServer = Address(10, 0, 0, 9);
    dialog.settings.pppoeUser = "dsl-user";
    dialog.settings.pppoePassword = "dsl-secret";
    dialog.settings.pptpUser = "vpn-user";
    dialog.settings.pptpPassword = "vpn-secret";
    dialog.settings.lanAddress = Address(192, 168, 10, 1);
    dialog.settings.lanNetmask = Address(255, 255, 255, 0);
    dialog.settings.lanGateway = 0;
    dialog.settings.dhcpServerEnabled = 0;
    dialog.settings.dhcpStart = Address(192, 168, 10, 100);
    dialog.settings.dhcpEnd = Address(192, 168, 10, 199);
}

// Failure messages show texts, not code units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Test parameters print as the names of their cases.
template <typename Case>
requires requires(const Case& c)
{
    std::string_view(c.name);
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace
