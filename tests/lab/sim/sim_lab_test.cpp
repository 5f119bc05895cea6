// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-sim on a lab segment, asked by a scripted client on another lab host: the whole
// conversation of a configuration, replies from each device's own address, and a large segment.
#include "lab_segment.h"
#include "protocol/message.h"
#include "protocol/value_codec.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr int kWaitMs = 10000;
// Long enough that a reply that was coming has come; nothing here waits on it for a result.
constexpr int kSilenceMs = 1500;

const LabProcess::Match kReady = [](const QString& line) {
    return line.contains("\"event\":\"ready\"");
};

struct Reply
{
    std::string from;
    std::string to;
    QByteArray bytes;

    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(bytes.data()); }
    int length() const { return int(bytes.size()); }
    std::string hex() const { return bytes.toHex().toUpper().toStdString(); }
};

struct Asked
{
    int exitCode = -1;
    std::vector<Reply> replies;
};

std::string compact(QString hex)
{
    return hex.remove(' ').toUpper().toStdString();
}

std::vector<Reply> parseReplies(const QStringList& lines)
{
    std::vector<Reply> replies;
    for (const QString& line : lines) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        if (o.contains("hex"))
            replies.push_back({o["from"].toString().toStdString(), o["to"].toString().toStdString(),
                               QByteArray::fromHex(o["hex"].toString().toLatin1())});
    }
    return replies;
}

// One request broadcast from the client host, and the replies it heard.
Asked ask(const LabSegment& lab, const QString& hex, int count, int timeoutMs = kWaitMs)
{
    LabProcess peer(lab, "wiz", LAB_PEER_PATH,
                    {"ask", "--hex", QString::fromStdString(compact(hex)), "--count",
                     QString::number(count), "--timeout-ms", QString::number(timeoutMs)});
    Asked asked;
    EXPECT_TRUE(peer.finish(timeoutMs + kWaitMs, &asked.exitCode))
        << peer.errorOutput().toStdString();
    asked.replies = parseReplies(peer.lines());
    return asked;
}

// The one reply to a request for one device.
Reply askOne(const LabSegment& lab, const QString& hex)
{
    const Asked asked = ask(lab, hex, 1);
    EXPECT_EQ(asked.exitCode, 0) << "no reply to " << hex.toStdString();
    return asked.replies.empty() ? Reply{} : asked.replies.front();
}

QJsonObject storage(const std::string& address, const char* mac, const char* name,
                    const char* ipMode)
{
    return {{"kind", "storage"},
            {"address", QString::fromStdString(address)},
            {"mac", mac},
            {"name", name},
            {"workgroup", "LAB"},
            {"firmware", "1205"},
            {"dateTime", "2024-05-01T12:34:56"},
            {"ipMode", ipMode},
            {"ip", QString::fromStdString(address)},
            {"netmask", "255.255.0.0"},
            {"gateway", "10.70.255.254"}};
}

// The device file of the conversation: two storage servers and a gateway on `addresses`.
QByteArray threeDevices(const std::vector<std::string>& addresses)
{
    QJsonObject gateway{{"kind", "gateway"},
                        {"address", QString::fromStdString(addresses[2])},
                        {"mac", "02-4B-53-00-00-03"},
                        {"name", "Gate"},
                        {"workgroup", "LAB"},
                        {"model", "KG-4"},
                        {"ipMode", "pppoe"},
                        {"pppoeUser", "kim"},
                        {"pppoePassword", "pw"},
                        {"lanIp", "192.168.8.1"},
                        {"lanNetmask", "255.255.255.0"},
                        {"lanMac", "02-4B-54-00-00-03"},
                        {"dhcpServer", true},
                        {"dhcpStart", "192.168.8.100"},
                        {"dhcpEnd", "192.168.8.199"}};
    const QJsonArray devices{storage(addresses[0], "02-4B-53-00-00-01", "NAS-One", "fixed"),
                             storage(addresses[1], "02-4B-53-00-00-02", "Archive", "dhcp"),
                             gateway};
    return QJsonDocument(QJsonObject{{"devices", devices}}).toJson();
}

std::unique_ptr<LabProcess> startSim(const LabSegment& lab, const QStringList& args)
{
    auto sim = std::make_unique<LabProcess>(lab, "dev", HARRIER_SIM_PATH, args);
    EXPECT_TRUE(sim->waitForLine(kReady, kWaitMs)) << sim->errorOutput().toStdString();
    return sim;
}

std::string text(const Reply& reply, std::uint8_t tag)
{
    return FindText(reply.data(), reply.length(), tag).value_or("<missing>");
}

std::string address(const Reply& reply, std::uint8_t tag)
{
    const auto value = FindIPv4(reply.data(), reply.length(), tag);
    return value ? FormatIPv4(*value) : "<missing>";
}

int byteOf(const Reply& reply, std::uint8_t tag)
{
    return FindByte(reply.data(), reply.length(), tag).value_or(-1);
}

// Discovery, login, read, write without restart, read again, details and logout with the first
// storage server, a look at the gateway, then the sim's state dump and log.
TEST(SimLab, ScriptedClientConfiguresAStorageServer)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 3}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const std::vector<std::string> addresses = lab.extraAddresses("dev");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("devices.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(threeDevices(addresses));
    file.close();
    const QString state = dir.filePath("state.json");
    auto sim = startSim(lab, {"--file", file.fileName(), "--state-file", state});

    // Discovery: every device, each from its own address, name then workgroup.
    const Asked found = ask(lab, "000000000000 0000 0000 0100 0000 0000", 3);
    ASSERT_EQ(found.replies.size(), 3u);
    std::map<std::string, std::string> byAddress;
    for (const Reply& reply : found.replies)
        byAddress[reply.from] = reply.hex();
    const QString lab16 = "0910 4C4142 00000000000000000000000000";
    EXPECT_EQ(byAddress[addresses[0]], compact("024B53000001 5376 0100 0100 0000 0000"
                                               "0110 4E41532D4F6E65 000000000000000000" +
                                               lab16));
    EXPECT_EQ(byAddress[addresses[1]], compact("024B53000002 5376 0100 0100 0000 0000"
                                               "0110 41726368697665 000000000000000000" +
                                               lab16));
    EXPECT_EQ(byAddress[addresses[2]], compact("024B53000003 5376 0100 0100 0000 0000"
                                               "0110 47617465 000000000000000000000000" +
                                               lab16));

    // Login as Administrator / kestrel, request 2.
    const Reply login = askOne(lab, "024B53000001 436C 0200 0300 0000 0000"
                                    "0A10 6B65737472656C 000000000000000000"
                                    "0B10 41646D696E6973747261746F72 000000");
    EXPECT_EQ(login.hex(), compact("024B53000001 5376 0300 0300 0000 0000"));
    EXPECT_EQ(login.from, addresses[0]);

    const Reply read = askOne(lab, "024B53000001 436C 0400 0200 0000 0000");
    EXPECT_EQ(read.hex().substr(0, 32), compact("024B53000001 5376 0500 0200 0000 0000"));
    EXPECT_FALSE(HasTag(read.data(), read.length(), TAG_GATEWAY_MODEL));
    EXPECT_EQ(text(read, TAG_NAME), "NAS-One");
    EXPECT_EQ(FindFixed(read.data(), read.length(), TAG_DATE, kDateWidth), "05012024");
    EXPECT_EQ(byteOf(read, TAG_IP_MODE), 0); // a fixed address
    EXPECT_EQ(address(read, TAG_IP), addresses[0]);

    // Write: new name, date and time, DHCP, new addresses, restart 0.
    const Reply written = askOne(lab, "024B53000001 436C 0600 0400 0000 0000"
                                      "0110 52656E616D6564 000000000000000000"
                                      "0308 3132333132303235 0406 323335393030 080101"
                                      "0504 0A460263 0704 FFFF0000 0604 0A46FFFE 100100");
    EXPECT_EQ(written.hex(), compact("024B53000001 5376 0700 0400 0000 0000"));

    // Without a restart the device answers at once, with what was written; on DHCP it reports
    // the address its DHCP server gave, here its segment address, and keeps the written one.
    const Reply reread = askOne(lab, "024B53000001 436C 0800 0200 0000 0000");
    EXPECT_EQ(reread.hex().substr(0, 32), compact("024B53000001 5376 0900 0200 0000 0000"));
    EXPECT_EQ(text(reread, TAG_NAME), "Renamed");
    EXPECT_EQ(FindFixed(reread.data(), reread.length(), TAG_DATE, kDateWidth), "12312025");
    EXPECT_EQ(
        FindFixed(reread.data(), reread.length(), TAG_TIME, kTimeWidth).value_or("").substr(0, 4),
        "2359");
    EXPECT_EQ(byteOf(reread, TAG_IP_MODE), 1); // DHCP
    EXPECT_EQ(address(reread, TAG_IP), addresses[0]);
    EXPECT_EQ(address(reread, TAG_NETMASK), "255.255.0.0");
    EXPECT_EQ(address(reread, TAG_GATEWAY), "10.70.255.254");
    EXPECT_EQ(reread.from, addresses[0]); // still its segment address

    const Reply details = askOne(lab, "024B53000001 436C 0A00 0500 0000 0000");
    EXPECT_EQ(details.hex().substr(0, 32), compact("024B53000001 5376 0B00 0500 0000 0000"));
    EXPECT_EQ(text(details, TAG_NAME), "Renamed");
    EXPECT_EQ(text(details, TAG_WORKGROUP), "LAB");
    EXPECT_EQ(FindVersion(details.data(), details.length()), "1.25");
    const auto mac = FindMac(details.data(), details.length(), TAG_MAC);
    ASSERT_TRUE(mac);
    EXPECT_EQ(FormatMac(mac->data()), "02-4B-53-00-00-01");
    EXPECT_EQ(byteOf(details, TAG_IP_MODE), 1);

    // Logout: no reply.
    const Asked logout = ask(lab, "024B53000001 436C 0C00 0A00 0000 0000", 1, kSilenceMs);
    EXPECT_TRUE(logout.replies.empty());

    // The gateway's details carry the model tag and the LAN block.
    const Reply gate = askOne(lab, "024B53000003 436C 0200 0500 0000 0000");
    EXPECT_EQ(gate.from, addresses[2]);
    EXPECT_TRUE(HasTag(gate.data(), gate.length(), TAG_GATEWAY_MODEL));
    EXPECT_EQ(byteOf(gate, TAG_IP_MODE), 3);
    EXPECT_EQ(address(gate, TAG_LAN_IP), "192.168.8.1");

    // The state dump holds the written settings; the other devices are untouched.
    QFile dump(state);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QJsonArray devices =
        QJsonDocument::fromJson(dump.readAll()).object()["devices"].toArray();
    ASSERT_EQ(devices.size(), 3);
    EXPECT_EQ(devices[0]["name"].toString(), "Renamed");
    EXPECT_EQ(devices[0]["ipMode"].toString(), "dhcp");
    EXPECT_EQ(devices[0]["ip"].toString(), "10.70.2.99");
    EXPECT_EQ(devices[0]["leaseIp"].toString(), QString::fromStdString(addresses[0]));
    EXPECT_TRUE(devices[0]["dateTime"].toString().startsWith("2025-12-31T23:59"));
    EXPECT_EQ(devices[1]["name"].toString(), "Archive");

    // The log: one line per request and reply, the password masked, the logout unanswered.
    QString line;
    ASSERT_TRUE(sim->waitForLine(
        [](const QString& l) { return l.contains("\"typeName\":\"logout\""); }, kWaitMs, &line));
    EXPECT_TRUE(line.contains("\"replies\":0")) << line.toStdString();
    const QStringList lines = sim->lines();
    const auto loginLine = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
        return l.contains("\"event\":\"request\"") && l.contains("\"typeName\":\"login\"");
    });
    ASSERT_NE(loginLine, lines.end());
    EXPECT_TRUE(loginLine->contains("\"value\":\"***\""));
    EXPECT_FALSE(lines.join('\n').contains("kestrel"));
    EXPECT_EQ(lines.filter("\"event\":\"request\"").size(), 8);
    EXPECT_EQ(lines.filter("\"event\":\"reply\"").size(), 9);
}

// A server whose clock runs 90 s behind and that never hears the first write: that write goes
// unanswered and changes nothing, the next is applied, and the state file shows the clock still
// 90 s behind (no write named a time) and nothing left to miss.
TEST(SimLab, MissedWriteAndClockBehindShowInTheStateFile)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 1}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const std::vector<std::string> addresses = lab.extraAddresses("dev");
    QJsonObject nas = storage(addresses[0], "02-4B-53-00-00-01", "NAS-One", "fixed");
    nas.remove("dateTime");
    nas["clockOffsetSeconds"] = -90;
    nas["faults"] = QJsonObject{
        {"missRequests", QJsonArray{QJsonObject{{"type", MSG_SET_CONFIG}, {"count", 1}}}}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("devices.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"devices", QJsonArray{nas}}}).toJson());
    file.close();
    const QString state = dir.filePath("state.json");
    auto sim = startSim(lab, {"--file", file.fileName(), "--state-file", state});

    const QString rename = "024B53000001 436C %1 0400 0000 0000"
                           "0110 52656E616D6564 000000000000000000 100100";
    EXPECT_TRUE(ask(lab, rename.arg("0200"), 1, kSilenceMs).replies.empty());
    EXPECT_EQ(text(askOne(lab, "024B53000001 436C 0300 0200 0000 0000"), TAG_NAME), "NAS-One");
    EXPECT_EQ(askOne(lab, rename.arg("0400")).hex(),
              compact("024B53000001 5376 0500 0400 0000 0000"));
    EXPECT_EQ(text(askOne(lab, "024B53000001 436C 0600 0200 0000 0000"), TAG_NAME), "Renamed");

    QFile dump(state);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QJsonObject device =
        QJsonDocument::fromJson(dump.readAll()).object()["devices"][0].toObject();
    EXPECT_EQ(device["name"].toString(), "Renamed");
    EXPECT_EQ(device["clockOffsetSeconds"].toDouble(), -90);
    EXPECT_FALSE(device.contains("faults"));
}

// A large segment: one discovery, one reply from every device, each from its own address.
TEST(SimLab, TwoHundredDevicesAnswerOneDiscoveryFromTwoHundredAddresses)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    constexpr int kDevices = 200;
    LabSegment lab({{"wiz"}, {"dev", {0}, true, kDevices}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const std::vector<std::string> addresses = lab.extraAddresses("dev");
    ASSERT_EQ(addresses.size(), std::size_t(kDevices));
    // The log goes to a file: nobody reads the sim's output while the client waits.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto sim = startSim(lab, {"--devices", QString::number(kDevices), "--first-address",
                              QString::fromStdString(addresses.front()), "--log",
                              dir.filePath("sim.log")});

    QElapsedTimer timer;
    timer.start();
    const Asked asked = ask(lab, "000000000000 0000 0000 0100 0000 0000", kDevices);
    const qint64 elapsed = timer.elapsed();
    EXPECT_EQ(asked.exitCode, 0);
    ASSERT_EQ(asked.replies.size(), std::size_t(kDevices));

    std::set<std::string> sources;
    std::set<std::string> macs;
    for (const Reply& reply : asked.replies) {
        sources.insert(reply.from);
        macs.insert(reply.hex().substr(0, 12));
        EXPECT_EQ(reply.hex().substr(16, 16), compact("0100 0100 0000 0000")); // type 1, number 1
    }
    EXPECT_EQ(sources, std::set<std::string>(addresses.begin(), addresses.end()));
    EXPECT_EQ(macs.size(), std::size_t(kDevices));
    RecordProperty("discovery_ms", int(elapsed));
    std::printf("200 replies to one discovery in %lld ms (lab_peer start included)\n",
                static_cast<long long>(elapsed));
}

// With --reply-to broadcast every host on the segment hears the replies, still each from its
// device's own address.
TEST(SimLab, BroadcastRepliesReachEveryHost)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 3}, {"obs"}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    const std::vector<std::string> addresses = lab.extraAddresses("dev");
    auto sim =
        startSim(lab, {"--devices", "3", "--first-address",
                       QString::fromStdString(addresses.front()), "--reply-to", "broadcast"});
    // It hears the client's request too: four datagrams in all.
    LabProcess observer(lab, "obs", LAB_PEER_PATH,
                        {"listen", "--count", "4", "--timeout-ms", QString::number(kWaitMs)});
    ASSERT_TRUE(observer.waitForLine(LabProcess::Is("ready"), kWaitMs));

    const Asked asked = ask(lab, "000000000000 0000 0000 0100 0000 0000", 3);
    EXPECT_EQ(asked.replies.size(), 3u);
    int exitCode = -1;
    ASSERT_TRUE(observer.finish(kWaitMs, &exitCode));
    EXPECT_EQ(exitCode, 0);
    std::set<std::string> sources;
    for (const Reply& reply : parseReplies(observer.lines())) {
        EXPECT_EQ(reply.to, "255.255.255.255");
        if (reply.from != lab.address("wiz"))
            sources.insert(reply.from);
    }
    EXPECT_EQ(sources, std::set<std::string>(addresses.begin(), addresses.end()));
}

} // namespace
