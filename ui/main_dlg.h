// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: banner, the list of discovered servers and five buttons. It owns the server
// list and the discovery request, sends every request, and receives every datagram that the
// transport passes on.
#pragma once

#include "core/exchange.h"
#include "core/server_list.h"
#include "firewall_hint.h"
#include "help_launcher.h"
#include "platform/dialog.h"
#include "protocol/received_datagram.h"
#include "session/discovery_run.h"
#include "session/exchange_job.h"
#include "session/shared_discovery.h"
#include "transport/device_transport.h"
#include "transport/transport_sink.h"

#include <QPixmap>

#include <map>
#include <memory>
#include <optional>
#include <utility>

class CListCtrl;
class CSettingsDlg;
class QLabel;
class QLineEdit;
class ServerListModel;
class ServerListProxy;
class UrlOpener;
struct WriteDecision;

// How long the discovery window stays open, how long a write result is awaited, and how long
// the reply to a login, read or details request.
struct MainTimerIntervals
{
    int discoveryMs = 60'000;
    int replyWaitMs = 120'000;
    int requestWaitMs = 10'000;
};

class CMainDlg : public CDialog
{
    Q_OBJECT

public:
    // The transport and the opener are the outside world; tests and the demo hand in their own.
    CMainDlg(DeviceTransport& transport, UrlOpener& opener, QWidget* owner = nullptr);
    ~CMainDlg() override;

    void AddServer(std::uint32_t address, const std::uint8_t (&reply)[kMaxDatagram],
                   std::uint32_t interfaceIndex = 0);
    ServerEntry* FindSelectedServer() const { return m_servers.FindSelectedServer(); }
    void ClearServers();
    const ServerList& servers() const { return m_servers; }
    // The count beside the filter: `shown` of `found` servers, in the interface language.
    static QString serverCountText(int shown, int found);

    bool discoveryOpen() const { return m_discovery.open(); }
    // A reply to the user's latest action is still to come.
    bool awaitingReply() const;
    // Tests shorten the timers here; the program never does.
    void SetTimerIntervals(const MainTimerIntervals& intervals);

    void OnRefresh();
    void OnClickServerList(const QPoint& point);
    void OnDblClkServerList();
    void OnAbout();
    void OnDetails();
    void OnConfigure();
    void OnHelpButton() { m_help.OnHelpButton(); }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // The discovery window closes: replies that come later list no server.
    void OnDiscoveryEnd();
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void done(int result) override;

private:
    // What the transport read, datagram by datagram, then the servers it added shown at once.
    void onReceived(const ReceivedBatch& batch);
    // Every accepted reply, by its type.
    void DispatchReply(const ReceivedDatagram& reply);
    // The servers that the replies handled since the last call added are shown from here:
    // after every delivered batch, and before a reply opens a window over the list.
    void serversArrived();
    void placeControls();
    // The list's model, sorting, filter and count, and what its clicks and keys do.
    void setUpServerList();
    void showServerCount();
    QString toolTipOf(const ServerEntry& entry) const;

    // A new exchange with the selected server for what the user asked, after ending what ran
    // before; nothing without a server or without the port.
    ExchangeJob* startJob();
    // What a job reported, as dialogs and messages.
    void onProgress(ExchangeJob& job, ExchangeEvent event);
    void onFinished(ExchangeJob& job, ExchangeEvent event);
    // Ends every wait and every repeat of the user's latest action: the user started something
    // else (with the server it is for), or the list is about to be emptied (no server). A write
    // already sent to another server keeps its wait; its outcome is told when it comes.
    void StopWaiting(const ServerEntry* next = nullptr);
    // Ends every exchange, writes away included: their servers are about to go.
    void StopEveryJob();
    // The settings dialog for what was read, then the restart question and the write; or a
    // logout when nothing changed.
    void EditSettings(ExchangeJob& job);
    void WriteSettings(ExchangeJob& job, const CSettingsDlg& settings, const AnySettings& edited);
    void Write(ExchangeJob& job, const WriteDecision& decision, const AnySettings& edited);

    DeviceTransport& m_transport;
    TransportSink m_sink;
    // What the exchanges send: their discovery for a restarting server is shared.
    SharedDiscovery m_exchangeSink{m_sink, SharedDiscovery::IntervalFor(ExchangeTimes{})};
    ReceivedDatagram m_reply; // the datagram being handled, one record for every batch
    MainTimerIntervals m_intervals;
    UrlOpener& m_opener;
    HelpLauncher m_help;
    FirewallHint* m_firewallHint; // a child, so tests and the lab can reach it
    ServerList m_servers;
    DiscoveryRun m_discovery{m_sink, DiscoveryRounds::WizardSchedule()};
    ExchangeTimes m_exchangeTimes;
    // The user's latest action, bound to the server it was started for; and writes the user
    // moved on from, each waiting for its outcome. None lives longer than its server's entry.
    std::unique_ptr<ExchangeJob> m_job;
    std::vector<std::unique_ptr<ExchangeJob>> m_writesAway;
    // Asked once per discovery, not per server: a burst of thousands of replies must not
    // list the system's interfaces for each.
    std::map<unsigned, std::vector<InterfaceAddress>> m_interfaceAddresses;
    CListCtrl* m_serverList = nullptr;
    // Children, over m_servers; the view above shows the proxy.
    ServerListModel* m_serverModel;
    ServerListProxy* m_shownServers;
    QLabel* m_filterLabel = nullptr;
    QLineEdit* m_filter = nullptr;
    QLabel* m_serverCount = nullptr;
    // Shown and found, as the count says them.
    std::pair<int, int> m_countsShown{-1, -1};
    QPixmap m_banner;
};
