// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hands one received datagram to the main window through the event queue, the one way every
// transport (the socket, the demo segment, a test's fake) delivers a reply.
#pragma once

#include <cstdint>

class QObject;

// Posts `length` bytes from `source` (IPv4, host order), heard on `interfaceIndex` (0 when
// unknown), to `receiver` as a ReceivedDatagram under WM_DEVICE_REPLY. Nothing is posted
// without a receiver, nor for a length no datagram can have.
void PostReceivedDatagram(QObject* receiver, const std::uint8_t* data, int length,
                          std::uint32_t source, std::uint32_t interfaceIndex = 0);
