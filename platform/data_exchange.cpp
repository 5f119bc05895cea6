// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text exchange with the byte limit check.
#include "platform/data_exchange.h"

#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/ip_address_ctrl.h"
#include "platform/list_ctrl.h"
#include "platform/load_string.h"
#include "res/resource_ids.h"

#include <QGuiApplication>

// In the loading direction the edit receives the member's bytes and the typing limit. In the
// saving direction a text longer than the limit shows a message, focuses and selects the edit, and
// fails the exchange, so each later DDX_Text of the same pass returns at once.
void DDX_Text(CDataExchange* exchange, int id, std::string& value, int maxBytes)
{
    CEdit* edit = exchange->dialog().GetEdit(id);
    if (exchange->failed() || edit == nullptr) {
        return;
    }
    if (!exchange->saveAndValidate()) {
        edit->SetBytes(value);
        edit->LimitText(maxBytes);
        return;
    }
    std::string text = edit->Bytes();
    // A maxBytes of 0 means no limit. Sizes count bytes, not characters: with maxBytes 8, a 9-byte
    // text fails even if it shows fewer characters.
    if (maxBytes > 0 && static_cast<int>(text.size()) > maxBytes) {
        exchange->dialog().MessageBox(LoadString(IDS_FIELD_TOO_LONG).arg(maxBytes),
                                      QGuiApplication::applicationDisplayName());
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        exchange->Fail();
        return;
    }
    // The member changes only when the check passed, so a failed pass leaves it as it was.
    value = std::move(text);
}

template <typename Control> void DDX_Control(CDataExchange* exchange, int id, Control*& control)
{
    // qobject_cast gives null both for an unknown identifier and for a control of another type, so
    // the caller must check before use.
    control = qobject_cast<Control*>(exchange->dialog().GetDlgItem(id));
}

template void DDX_Control<CEdit>(CDataExchange*, int, CEdit*&);
template void DDX_Control<CIPAddressCtrl>(CDataExchange*, int, CIPAddressCtrl*&);
template void DDX_Control<CListCtrl>(CDataExchange*, int, CListCtrl*&);
