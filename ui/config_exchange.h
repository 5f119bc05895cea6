// The configuration exchange's byte work, without any window: a configuration reply into the
// members of the settings dialog that suits the model, and the dialog's members into the
// set-configuration request.
#pragma once

#include "protocol/request_builder.h"

#include <cstdint>

class CGatewayConfigDlg;
class CServerConfigDlg;

// A tag the reply lacks leaves its member as it was: empty, or the address 0.0.0.0.
void LoadStorageReply(CServerConfigDlg& dialog, const std::uint8_t* reply, int length);
void LoadGatewayReply(CGatewayConfigDlg& dialog, const std::uint8_t* reply, int length);

// The entries of a write, in the order the servers expect; the date and time only when the
// dialog raised writeWithoutRestart.
void PushStorageWrite(RequestBuilder& request, const CServerConfigDlg& dialog,
                      std::uint8_t restart);
void PushGatewayWrite(RequestBuilder& request, const CGatewayConfigDlg& dialog,
                      std::uint8_t restart);
