// What the main window needs of the network: open, tell whether it works, broadcast a request.
// Received datagrams arrive as posted ReceivedDatagram records (WM_DEVICE_REPLY) on the notify
// object. The real socket and the demo's simulated segment both provide it.
#pragma once

#include <cstdint>

class QObject;

class DeviceTransport
{
public:
    virtual ~DeviceTransport() = default;
    // False when requests cannot leave or replies cannot arrive (port in use, no network).
    virtual bool Open(QObject* notifyWindow) = 0;
    virtual bool IsUsable() const = 0;
    virtual int SendBroadcast(const std::uint8_t* buffer, int length) = 0;
};
