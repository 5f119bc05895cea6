// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The demo's simulated segment.
#include "demo_segment.h"

#include "protocol/message.h"
#include "sim/device_generator.h"

#include <QTimer>

namespace {
// The demo servers sit on 192.168.1.0/24 from .21 on; the wizard is 192.168.1.20, below all of
// them: a server on the wizard's own address would make its requests look like a server's.
constexpr std::uint32_t kFirstDeviceAddress = 0xC0A80115;
constexpr std::uint32_t kNetmask = 0xFFFFFF00;
constexpr std::uint32_t kWizardAddress = 0xC0A80114;
// Replies trickle in as from real servers, a few milliseconds apart.
constexpr int kFirstReplyMs = 40;
constexpr int kReplySpacingMs = 15;
} // namespace

DemoSegment::DemoSegment(const std::vector<DeviceSetup>& devices, QObject* parent)
    : DeviceTransport(parent), m_segment(m_clock)
{
    for (const DeviceSetup& device : devices)
        m_segment.add(device.state, device.knobs);
}

std::vector<DeviceSetup> DemoSegment::DefaultDevices()
{
    // Numbered 1 to 5 on consecutive addresses, as a user reads them down the list.
    return GenerateDevices({DeviceKind::Storage, DeviceKind::Storage, DeviceKind::Gateway,
                            DeviceKind::Storage, DeviceKind::Gateway},
                           kFirstDeviceAddress, kNetmask, DeviceDefaults{});
}

std::vector<DeviceSetup> DemoSegment::MixedDevices(int count)
{
    return GenerateDevices(count, kFirstDeviceAddress, kNetmask, DeviceDefaults{});
}

std::vector<InterfaceAddress> DemoSegment::AddressesOf(unsigned) const
{
    // A /16, so that every generated device lies inside it.
    return {{"demo", kWizardAddress, 16}};
}

bool DemoSegment::Open()
{
    return true;
}

int DemoSegment::SendBroadcast(const std::uint8_t* buffer, int length)
{
    int order = 0;
    for (const SimReply& reply : m_segment.handle(buffer, length, kWizardAddress)) {
        const int size = static_cast<int>(reply.bytes.size());
        // What the socket would drop never reaches the window.
        if (size < kHeaderSize || size > kMaxDatagram)
            continue;
        for (int copy = 0; copy < reply.copies; ++copy) {
            const int delay = kFirstReplyMs + kReplySpacingMs * order++ + reply.delayMilliseconds;
            QTimer::singleShot(delay, this, [this, bytes = reply.bytes, source = reply.source] {
                ReceivedBatch batch;
                batch.append(bytes.data(), static_cast<int>(bytes.size()), source);
                handOn(batch);
            });
        }
    }
    return length;
}
