// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Discovery replies per second through the main window: acceptance, dispatch and one new row
// each, delivered in posted batches the way the socket delivers them, offscreen.
#include "gui/fake_outside.h"
#include "platform/async_socket.h"
#include "platform/list_ctrl.h"
#include "res/resource_ids.h"
#include "ui/main_dlg.h"
#include "unit/wire_bytes.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The wizard's own network, as the socket would report it for the interface of every reply.
constexpr unsigned kInterface = 2;
constexpr std::uint32_t kFirstServer = 0x0A460101; // 10.70.1.1

struct Reply
{
    std::uint32_t source;
    Bytes bytes;
};

// `count` servers, each with its own mac and address, named as a segment of made-up ones.
std::vector<Reply> discoveryReplies(int count)
{
    std::vector<Reply> replies;
    for (int i = 1; i <= count; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "Storage-%03d", i);
        Bytes bytes = datagram(MSG_DISCOVER, {text(TAG_NAME, name), text(TAG_WORKGROUP, "LAB")});
        const std::uint8_t mac[6] = {
            0x02, 0x4B, 0x53, std::uint8_t(i >> 16), std::uint8_t(i >> 8), std::uint8_t(i)};
        std::memcpy(bytes.data(), mac, sizeof mac);
        replies.push_back({kFirstServer + std::uint32_t(i - 1), std::move(bytes)});
    }
    return replies;
}

void BM_DiscoveryReplies(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<Reply> replies = discoveryReplies(count);
    FakeTransport transport;
    transport.interfaces[kInterface] = {{"eth0", 0x0A46000A, 16}};
    FakeOpener opener;
    CMainDlg window(transport, opener);
    if (!window.Create()) {
        state.SkipWithError("the main window was not built");
        return;
    }
    window.show();
    CListCtrl* list = window.GetListCtrl(IDC_SERVER_LIST);

    for (auto _ : state) {
        state.PauseTiming();
        // A new discovery empties the list and opens the window for replies again.
        window.OnRefresh();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        // As many per batch as one notification of the socket reads.
        for (std::size_t first = 0; first < replies.size();
             first += CAsyncSocket::kMaxReadsPerNotification) {
            const std::size_t end = std::min(
                replies.size(), first + std::size_t{CAsyncSocket::kMaxReadsPerNotification});
            ReceivedBatch batch;
            for (std::size_t i = first; i < end; ++i)
                batch.append(replies[i].bytes.data(), static_cast<int>(replies[i].bytes.size()),
                             replies[i].source, kInterface);
            transport.deliverBatch(batch);
        }

        state.PauseTiming();
        if (list->GetItemCount() != count)
            state.SkipWithError("not every reply was listed");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    window.EndDialog(IDOK);
}
BENCHMARK(BM_DiscoveryReplies)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
