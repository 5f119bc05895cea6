// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hands received datagrams to the main window through the event queue, a batch per event: the
// one way every transport (the socket, the demo segment, a test's fake) delivers replies.
#pragma once

#include <cstdint>
#include <memory>

class QObject;
class ReceivedBatch;

// Posts `batch` to `receiver` under WM_DEVICE_REPLY. Nothing is posted without a receiver, nor
// for a batch without datagrams.
void PostReceivedBatch(QObject* receiver, std::unique_ptr<ReceivedBatch> batch);
// One datagram as a batch of its own, for a transport whose datagrams come one at a time:
// `length` bytes from `source` (IPv4, host order), heard on `interfaceIndex` (0 when unknown).
void PostReceivedDatagram(QObject* receiver, const std::uint8_t* data, int length,
                          std::uint32_t source, std::uint32_t interfaceIndex = 0);
