// Addressing a request to the selected server and pairing its replies with it.
#pragma once

#include "protocol/message.h"
#include "server_entry.h"

#include <cstdint>

// Completes a request header: with a selected entry, its next number, mac and marker; without,
// sequence 0 and mac and marker left as the builder holds them.
void PrepareRequestHeader(MessageHeader& header, ServerEntry* selected, std::uint16_t type);

// The acceptance rule; on acceptance of a reply from the selected server its number is stored.
bool AcceptReply(const MessageHeader& header, ServerEntry* selected);
