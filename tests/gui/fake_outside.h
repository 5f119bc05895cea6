// The outside world of the main window, faked: the transport records every datagram sent and
// lets a test deliver replies; the opener records what would be opened.
#pragma once

#include "platform/posted_record.h"
#include "platform/url_opener.h"
#include "protocol/device_transport.h"
#include "protocol/received_datagram.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>
#include <memory>
#include <vector>

class FakeTransport : public DeviceTransport
{
public:
    bool Open(QObject* notifyWindow) override
    {
        m_notify = notifyWindow;
        return usable;
    }
    bool IsUsable() const override { return usable; }
    int SendBroadcast(const std::uint8_t* buffer, int length) override
    {
        sent.emplace_back(buffer, buffer + length);
        return length;
    }

    // Posts one datagram as the socket would, and lets the window handle it.
    void deliver(std::uint32_t source, const std::vector<std::uint8_t>& bytes)
    {
        auto record = std::make_unique<ReceivedDatagram>();
        record->source = source;
        record->length = static_cast<int>(bytes.size());
        std::memcpy(record->data, bytes.data(), bytes.size());
        PostRecord(m_notify, WM_DEVICE_REPLY, std::move(record));
        QCoreApplication::sendPostedEvents(m_notify, WM_DEVICE_REPLY);
    }

    bool usable = true;
    std::vector<std::vector<std::uint8_t>> sent;

private:
    QObject* m_notify = nullptr;
};

class FakeOpener : public UrlOpener
{
public:
    bool open(const QString& urlOrPath) override
    {
        opened << urlOrPath;
        return true;
    }
    QStringList opened;
};
