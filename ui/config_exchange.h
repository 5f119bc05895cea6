// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The configuration exchange's byte work, without any window: a configuration reply into the
// members of the settings dialog that suits the model, and the dialog's members into the
// set-configuration request.
#pragma once

#include "protocol/request_builder.h"

#include <cstdint>

class CGatewayConfigDlg;
class CServerConfigDlg;

// False when the reply lacks a field, or holds one shorter than its width: such a reply must
// not open the dialog, since every write sends every field and would blank what was not read.
bool LoadStorageReply(CServerConfigDlg& dialog, const std::uint8_t* reply, int length);
bool LoadGatewayReply(CGatewayConfigDlg& dialog, const std::uint8_t* reply, int length);

// The entries of a write, in the order the servers expect; the date and time only when the
// dialog raised writeWithoutRestart.
void PushStorageWrite(RequestBuilder& request, const CServerConfigDlg& dialog,
                      std::uint8_t restart);
void PushGatewayWrite(RequestBuilder& request, const CGatewayConfigDlg& dialog,
                      std::uint8_t restart);
