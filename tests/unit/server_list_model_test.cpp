// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The server list's model and its sorting and filtering proxy: rows shown in one insertion per
// burst, addresses sorted as numbers, the filter over every text of a row, and the selection
// held by its server through sorting, filtering and new rows.
#include "platform/list_ctrl.h"
#include "ui/server_list_model.h"
#include "ui/server_list_proxy.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One server to list: macTail is the last mac byte, appended to a fixed five-byte prefix in
// list().
struct Server
{
    std::uint8_t macTail;
    std::uint32_t address;
    const char* name;
    const char* workgroup;
};

// Arrival order; text order would put .10 and .100 before .9, and nas-10 before NAS-9.
const Server kServers[] = {{1, 0x0A00000A, "nas-10", "OFFICE"},
                           {2, 0x0A000009, "NAS-9", "LAB"},
                           {3, 0x0A000064, "gw-c", "EDGE"},
                           {4, 0x09FFFFFF, "Store", "LAB"}};

// Builds a ServerList, a model over it and a sorting and filtering proxy over the model, and
// records the row range of each insertion the model reports.
class ServerRows : public ::testing::Test
{
protected:
    ServerRows()
    {
        // Each rowsInserted signal adds one (first, last) pair, so a burst shown at once leaves a
        // single pair.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             insertions.push_back({first, last});
                         });
    }

    ServerEntry* list(const Server& server)
    {
        // The mac is 00-90-A9-00-00 followed by macTail.
        std::uint8_t reply[6] = {0x00, 0x90, 0xA9, 0x00, 0x00, server.macTail};
        ServerEntry* entry = servers.AddServer(server.address, reply);
        // The entry is used without a null check, so a test must not list the same address and mac
        // twice.
        entry->name = server.name;
        entry->workgroup = server.workgroup;
        return entry;
    }
    void listAll()
    {
        for (const Server& server : kServers)
            list(server);
        // Adds to the ServerList only; rows appear when ShowNewServers runs.
        model.ShowNewServers();
    }

    // The names in the proxy's order.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < proxy.rowCount(); ++row)
            names.push_back(proxy.index(row, 0).data().toString().toStdString());
        return names;
    }

    ServerList servers;
    // Supplies the tooltip and accessible description of a row from the entry's interface index.
    ServerListModel model{servers, [](const ServerEntry& entry) {
                              return QStringLiteral("found on if%1").arg(entry.interfaceIndex);
                          }};
    ServerListProxy proxy{model};
    std::vector<std::pair<int, int>> insertions;
};

TEST_F(ServerRows, ABurstIsShownInOneInsertion)
{
    for (int i = 0; i < 3; ++i)
        list(kServers[i]);
    EXPECT_EQ(model.rowCount(), 0) << "listed, not shown yet";
    // The three servers listed so far arrive as rows 0 to 2 in one insertion.
    model.ShowNewServers();
    // A second call with nothing new emits no insertion.
    model.ShowNewServers();
    list(kServers[3]);
    model.ShowNewServers();
    EXPECT_EQ(insertions, (std::vector<std::pair<int, int>>{{0, 2}, {3, 3}}));
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.entryAt(3), servers.at(3));
    EXPECT_EQ(model.rowOf(servers.at(2)), 2);

    // Clearing empties both the model and the ServerList, so the next row is row 0 again.
    model.ClearServers();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(servers.size(), 0);
    list(kServers[0]);
    model.ShowNewServers();
    EXPECT_EQ(insertions.back(), (std::pair<int, int>{0, 0})) << "counted afresh after clearing";
}

TEST_F(ServerRows, RowTextsForTheEyeTheClipboardAndScreenReaders)
{
    list(kServers[1])->interfaceIndex = 7;
    model.ShowNewServers();
    const QModelIndex address = model.index(0, ServerListModel::AddressColumn);
    EXPECT_EQ(address.data().toString(), "10.0.0.9");
    EXPECT_TRUE(address.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_EQ(address.data(Qt::ToolTipRole).toString(), "found on if7");
    EXPECT_EQ(address.data(Qt::AccessibleDescriptionRole).toString(), "found on if7");
    EXPECT_EQ(address.data(Qt::AccessibleTextRole).toString(), "10.0.0.9");
    // kRowCopyRole joins name, address, workgroup and the mac in upper-case hex with dashes,
    // separated by tabs.
    EXPECT_EQ(model.index(0, 0).data(kRowCopyRole).toString(),
              "NAS-9\t10.0.0.9\tLAB\t00-90-A9-00-00-02");
}

struct Sorting
{
    const char* name;
    int column;
    Qt::SortOrder order;
    std::vector<std::string> shown;
};

class ServerSorting : public ServerRows, public ::testing::WithParamInterface<Sorting>
{
};

TEST_P(ServerSorting, ByColumn)
{
    listAll();
    EXPECT_EQ(shown(), (std::vector<std::string>{"nas-10", "NAS-9", "gw-c", "Store"}))
        << "arrival order until asked";
    // Column -1 returns the proxy to arrival order.
    proxy.sort(GetParam().column, GetParam().order);
    EXPECT_EQ(shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(, ServerSorting,
                         ::testing::Values(Sorting{"addressesAsNumbers",
                                                   ServerListModel::AddressColumn,
                                                   Qt::AscendingOrder,
                                                   {"Store", "NAS-9", "nas-10", "gw-c"}},
                                           Sorting{"addressesDescending",
                                                   ServerListModel::AddressColumn,
                                                   Qt::DescendingOrder,
                                                   {"gw-c", "nas-10", "NAS-9", "Store"}},
                                           Sorting{"namesInAnyCaseWithNumbersAsNumbers",
                                                   ServerListModel::NameColumn,
                                                   Qt::AscendingOrder,
                                                   {"gw-c", "NAS-9", "nas-10", "Store"}},
                                           Sorting{"workgroupsThenArrival",
                                                   ServerListModel::WorkgroupColumn,
                                                   Qt::AscendingOrder,
                                                   {"gw-c", "NAS-9", "Store", "nas-10"}},
                                           Sorting{"backToArrival",
                                                   -1,
                                                   Qt::AscendingOrder,
                                                   {"nas-10", "NAS-9", "gw-c", "Store"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Filtering
{
    const char* name;
    const char* text;
    std::vector<std::string> shown;
};

class ServerFiltering : public ServerRows, public ::testing::WithParamInterface<Filtering>
{
};

TEST_P(ServerFiltering, KeepsRowsContainingTheText)
{
    listAll();
    proxy.SetFilterText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    , ServerFiltering,
    ::testing::Values(Filtering{"nothing", "", {"nas-10", "NAS-9", "gw-c", "Store"}},
                      Filtering{"nameInAnyCase", "nAs", {"nas-10", "NAS-9"}},
                      Filtering{"address", "10.0.0.1", {"nas-10", "gw-c"}},
                      Filtering{"workgroup", "lab", {"NAS-9", "Store"}},
                      Filtering{"mac", "00-90-a9-00-00-03", {"gw-c"}},
                      Filtering{"notAcrossTwoTexts", "gw-cEDGE", {}},
                      Filtering{"noServer", "zzz", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The view's selection over the proxy: whatever reorders or hides rows, the selected server is
// the server the user chose, or none.
class ServerSelection : public ServerRows
{
protected:
    void SetUp() override
    {
        listAll();
        // The proxy follows this selection model and reports each change of current server, which
        // SetUp records.
        proxy.Follow(&selection);
        QObject::connect(&proxy, &ServerListProxy::CurrentServerChanged,
                         [this](ServerEntry* entry) { reported.push_back(entry); });
    }

    void choose(int server)
    {
        // Servers are chosen by their index in the ServerList, mapped to wherever the proxy shows
        // them.
        selection.setCurrentIndex(proxy.indexOf(servers.at(server)),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The row the view highlights, as the server it shows.
    ServerEntry* highlighted() const
    {
        // A server counts as highlighted only when exactly one row is selected and it is the
        // current row.
        const QModelIndexList rows = selection.selectedRows();
        if (rows.size() != 1 || rows[0].row() != selection.currentIndex().row())
            return nullptr;
        return proxy.entryAt(rows[0]);
    }

    QItemSelectionModel selection{&proxy};
    std::vector<ServerEntry*> reported;
};

TEST_F(ServerSelection, StaysWithItsServerThroughSortingFilteringAndNewRows)
{
    choose(1); // NAS-9, second row
    ServerEntry* chosen = servers.at(1);
    ASSERT_EQ(servers.FindSelectedServer(), chosen);

    proxy.sort(ServerListModel::AddressColumn);
    EXPECT_EQ(proxy.entryAt(selection.currentIndex()), chosen);
    EXPECT_EQ(selection.currentIndex().row(), 1);
    // "nas" hides Store, sorted before NAS-9, and gw-c, sorted after nas-10.
    proxy.SetFilterText(QStringLiteral("nas")); // hides rows before and after it
    EXPECT_EQ(highlighted(), chosen);
    list({5, 0x01020304, "nas-first", "W"});
    model.ShowNewServers();
    EXPECT_EQ(proxy.entryAt(proxy.index(0, 0))->mac[5], 5);
    EXPECT_EQ(highlighted(), chosen);
    EXPECT_EQ(servers.FindSelectedServer(), chosen);
    EXPECT_EQ(reported, (std::vector<ServerEntry*>{chosen}));
}

TEST_F(ServerSelection, AFilterThatHidesTheServerSelectsNone)
{
    choose(2);
    // "LAB" hides gw-c, so the selection is cleared in the view and the ServerList, and null is
    // reported.
    proxy.SetFilterText(QStringLiteral("LAB"));
    EXPECT_EQ(servers.FindSelectedServer(), nullptr);
    EXPECT_FALSE(selection.currentIndex().isValid());
    EXPECT_FALSE(selection.hasSelection()) << "no neighbour took its place";
    EXPECT_EQ(reported, (std::vector<ServerEntry*>{servers.at(2), nullptr}));
    proxy.SetFilterText(QString());
    EXPECT_EQ(servers.FindSelectedServer(), nullptr) << "showing the row again selects nothing";
    EXPECT_FALSE(selection.hasSelection());
}

TEST_F(ServerSelection, NoRowCurrentKeepsTheServerForItsRequest)
{
    choose(0);
    // The view loses its highlight while the ServerList keeps its selected server; sorting brings
    // no highlight back, and only a filter hiding that server unselects it.
    proxy.LeaveNoRowCurrent();
    EXPECT_EQ(servers.FindSelectedServer(), servers.at(0));
    EXPECT_EQ(proxy.currentServer(), nullptr);
    EXPECT_FALSE(selection.hasSelection());
    proxy.sort(ServerListModel::NameColumn);
    EXPECT_FALSE(selection.currentIndex().isValid()) << "sorting highlights nothing again";
    proxy.SetFilterText(QStringLiteral("gw"));
    EXPECT_EQ(servers.FindSelectedServer(), nullptr) << "hidden: selected no more";
}

} // namespace
