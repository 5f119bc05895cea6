// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The string table's words for the core's messages, for the dialogs and harrier-cli alike.
#pragma once

#include "core/exchange_types.h"
#include "core/messages.h"

// The string number that shows `message`; 0 for CoreMessage::None.
int StringNumberOf(CoreMessage message);

// The message that tells the user of `event`; 0 for events that show none of their own.
int StringNumberOf(ExchangeEvent event);
