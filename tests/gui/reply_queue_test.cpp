// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The queue in which a window takes delivered batches: every datagram once and in arrival order,
// also when one of them runs a loop of its own, as a modal dialog does, while more arrive.
#include "protocol/received_datagram.h"
#include "transport/post_datagram.h"
#include "transport/reply_queue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr qint64 kModalLimitMs = 2000;

// Datagrams numbered `first` on: the number is the source, and the first byte of the bytes.
std::unique_ptr<ReceivedBatch> numberedBatch(std::uint32_t first, int size)
{
    auto batch = std::make_unique<ReceivedBatch>();
    for (std::uint32_t number = first; number < first + std::uint32_t(size); ++number) {
        std::uint8_t bytes[kHeaderSize] = {std::uint8_t(number)};
        batch->append(bytes, kHeaderSize, number);
    }
    return batch;
}

// Notes each datagram's number; for the numbers in `modalAt` it runs a loop of its own, like a
// dialog that stays open until every datagram there is to come has been handled.
class Receiver : public QObject
{
public:
    std::set<std::uint32_t> modalAt;
    std::function<void()> onFirstModal;
    std::size_t expected = 0;

    std::vector<std::uint32_t> handled;
    std::vector<std::size_t> handledWhenModalEnded;
    bool modalDatagramsWhole = true;

    ReplyQueue queue{*this, [this](const ReceivedDatagram& d) { onDatagram(d); }};

protected:
    bool event(QEvent* event) override { return queue.receive(event) || QObject::event(event); }

private:
    void onDatagram(const ReceivedDatagram& datagram)
    {
        const std::uint32_t number = datagram.source;
        handled.push_back(number);
        if (!modalAt.count(number))
            return;
        if (onFirstModal)
            std::exchange(onFirstModal, {})();
        QEventLoop loop;
        QElapsedTimer elapsed;
        elapsed.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (handled.size() >= expected || elapsed.hasExpired(kModalLimitMs))
                loop.quit();
        });
        poll.start(1);
        loop.exec();
        handledWhenModalEnded.push_back(handled.size());
        modalDatagramsWhole = modalDatagramsWhole && datagram.source == number &&
                              datagram.length == kHeaderSize &&
                              datagram.data[0] == std::uint8_t(number);
    }
};

struct Case
{
    const char* name;
    std::vector<int> batches;          // sizes, posted before any is handled
    std::set<std::uint32_t> modalAt;   // datagrams that open a "dialog"
    std::vector<int> duringFirstModal; // sizes of batches posted while the first one is open
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class ReplyQueueOrder : public ::testing::TestWithParam<Case>
{
};

TEST_P(ReplyQueueOrder, EveryDatagramOnceInArrivalOrderTheRestInsideAModal)
{
    const Case& c = GetParam();
    Receiver receiver;
    receiver.modalAt = c.modalAt;
    std::uint32_t next = 1;
    for (int size : c.batches) {
        PostReceivedBatch(&receiver, numberedBatch(next, size));
        next += std::uint32_t(size);
    }
    receiver.onFirstModal = [&] {
        for (int size : c.duringFirstModal) {
            PostReceivedBatch(&receiver, numberedBatch(next, size));
            next += std::uint32_t(size);
        }
    };
    receiver.expected =
        std::accumulate(c.batches.begin(), c.batches.end(), std::size_t{0}) +
        std::accumulate(c.duringFirstModal.begin(), c.duringFirstModal.end(), std::size_t{0});

    QCoreApplication::sendPostedEvents(&receiver, WM_DEVICE_REPLY);
    // Whatever reminders are left over find nothing to handle a second time.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(&receiver, WM_DEVICE_REPLY);

    std::vector<std::uint32_t> all(receiver.expected);
    std::iota(all.begin(), all.end(), 1u);
    EXPECT_EQ(receiver.handled, all);
    EXPECT_EQ(receiver.queue.waiting(), 0u);
    // Each modal loop closed only after the rest had been handled inside it, as when every
    // datagram came in an event of its own.
    EXPECT_EQ(receiver.handledWhenModalEnded,
              std::vector<std::size_t>(c.modalAt.size(), receiver.expected));
    EXPECT_TRUE(receiver.modalDatagramsWhole) << "a datagram went before its dialog closed";
}

const Case kCases[] = {
    {"SeveralBatchesNoModal", {3, 1, 4}, {}, {}},
    {"ModalInTheMiddleOfABatch", {5}, {2}, {}},
    {"ModalAtTheEndOfABatchWithAnotherBehind", {3, 2}, {3}, {}},
    {"ModalAtTheFirstWhileBatchesArrive", {4}, {1}, {2, 3}},
};

INSTANTIATE_TEST_SUITE_P(ReplyQueue, ReplyQueueOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
