// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A heap record handed from one handler to another through the event queue. The event owns
// the record, so it is freed after handling and also when the receiver is gone before delivery.
#pragma once

#include <QCoreApplication>
#include <QEvent>

#include <memory>

template <typename Record> class PostedRecord : public QEvent
{
public:
    PostedRecord(int message, std::unique_ptr<Record> record)
        : QEvent(static_cast<QEvent::Type>(message)), m_record(std::move(record))
    {
    }

    Record* record() const { return m_record.get(); }
    std::unique_ptr<Record> take() { return std::move(m_record); }

private:
    std::unique_ptr<Record> m_record;
};

// Queues `record` for `receiver` under the private message number `message`
// (a user event number, 1000 to 65535).
template <typename Record>
void PostRecord(QObject* receiver, int message, std::unique_ptr<Record> record)
{
    QCoreApplication::postEvent(receiver, new PostedRecord<Record>(message, std::move(record)));
}
