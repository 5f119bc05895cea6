// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The wizard's transport on real sockets: what it hands on, what it drops, in which batches, and
// how its requests leave, each case on a segment of its own built from network namespaces.
#include "lab_segment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int kWaitMs = 10000;

// A datagram that nothing else sends; once it has arrived, everything sent before it on the same
// path has arrived too, so a drop shows without waiting for a time-out.
const QString kFence = "feedfacecafe0000000077770000 0000";
// A discovery reply: server 00:11:32:0a:0b:0c, name "NAS1", workgroup "WG".
const QString kDiscoveryReply = "0011320a0b0c00000000010000000000 01044e415331 09025747";
// Login for "Administrator" with an empty password to server 00:11:32:0a:0b:0c, sequence 1.
const QString kLogin = "0011320a0b0c436c0100030000000000"
                       "0a10 00000000000000000000000000000000"
                       "0b10 41646d696e6973747261746f72000000";
// The server's answer to it: login accepted, sequence 2.
const QString kLoginReply = "0011320a0b0c00000200030000000000";

QString compact(QString hex)
{
    return hex.remove(' ');
}

QJsonObject json(const QString& line)
{
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

// The bytes lab_peer sends for --len N: byte i is i mod 256.
QString countingHex(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(i & 0xFF);
    return QString::fromLatin1(bytes.toHex());
}

const LabProcess::Match kProbeDatagram = LabProcess::StartsWith("{\"batch\"");
const LabProcess::Match kPeerDatagram = LabProcess::StartsWith("{\"from\"");

// Runs a lab_peer send to the end; lab_peer exits 0 only when every datagram left.
::testing::AssertionResult send(const LabSegment& lab, const std::string& host,
                                const QStringList& args)
{
    LabProcess peer(lab, host, LAB_PEER_PATH, QStringList{"send"} + args);
    int exitCode = -1;
    if (peer.finish(kWaitMs, &exitCode) && exitCode == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "lab_peer send " << args.join(' ').left(200).toStdString() << " in " << host
           << " failed (" << exitCode << "): " << peer.errorOutput().toStdString();
}

std::unique_ptr<LabProcess> startProbe(const LabSegment& lab, const std::string& host, int count,
                                       const QStringList& more = {})
{
    auto probe = std::make_unique<LabProcess>(
        lab, host, TRANSPORT_PROBE_PATH,
        QStringList{"--count", QString::number(count), "--timeout-ms", QString::number(kWaitMs)} +
            more);
    return probe;
}

// The probe ends by itself after its last datagram; a sanitizer finding makes it fail.
void expectCleanEnd(LabProcess& probe)
{
    int exitCode = -1;
    EXPECT_TRUE(probe.finish(kWaitMs, &exitCode) && exitCode == 0)
        << "transport_probe ended with " << exitCode << ": " << probe.errorOutput().toStdString();
}

// ---------------------------------------------------------------------------------------------
// Receiving: one datagram from a sender, then the fence from the device.

struct ReceiveCase
{
    const char* name;
    const char* sender;    // "wiz" is the probe's own host
    bool fromExtraAddress; // the sender's first extra address instead of its main one
    QString payload;       // hex; empty: `length` counting bytes
    int length;
    const char* expectedSource; // host order; nullptr: dropped
};

void PrintTo(const ReceiveCase& c, std::ostream* out)
{
    *out << c.name;
}

class TransportReceive : public ::testing::TestWithParam<ReceiveCase>
{
};

TEST_P(TransportReceive, HandsOnOrDrops)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const ReceiveCase& c = GetParam();
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 1}});
    ASSERT_TRUE(lab.ok()) << lab.error();

    const int expected = c.expectedSource ? 2 : 1;
    auto probe = startProbe(lab, "wiz", expected);
    ASSERT_TRUE(probe->waitForLine(LabProcess::Is("ready"), kWaitMs))
        << probe->errorOutput().toStdString();

    const std::string source =
        c.fromExtraAddress ? lab.extraAddresses(c.sender).at(0) : lab.address(c.sender);
    const QStringList payload = c.payload.isEmpty()
                                    ? QStringList{"--len", QString::number(c.length)}
                                    : QStringList{"--hex", compact(c.payload)};
    ASSERT_TRUE(
        send(lab, c.sender,
             QStringList{"--to", "255.255.255.255", "--source", QString::fromStdString(source)} +
                 payload));
    ASSERT_TRUE(send(lab, "dev", {"--to", "255.255.255.255", "--hex", compact(kFence)}));

    QString line;
    ASSERT_TRUE(probe->waitForLine(kProbeDatagram, kWaitMs, &line))
        << probe->errorOutput().toStdString();
    if (c.expectedSource) {
        const QString hex = c.payload.isEmpty() ? countingHex(c.length) : compact(c.payload);
        const QJsonObject datagram = json(line);
        EXPECT_EQ(datagram["source"].toString().toStdString(), c.expectedSource);
        EXPECT_EQ(datagram["length"].toInt(), hex.size() / 2);
        EXPECT_EQ(datagram["hex"].toString().toStdString(), hex.toStdString());
        EXPECT_TRUE(datagram["tailZero"].toBool());
        ASSERT_TRUE(probe->waitForLine(kProbeDatagram, kWaitMs, &line));
    }
    EXPECT_EQ(json(line)["hex"].toString().toStdString(), compact(kFence).toStdString())
        << "handed on instead: " << line.left(120).toStdString();
    expectCleanEnd(*probe);
}

// The device is 10.70.0.11 (0a46000b) with the extra address 10.70.1.1 (0a460101).
const ReceiveCase kReceiveCases[] = {
    {"FifteenBytesDropped", "dev", false, {}, 15, nullptr},
    {"HeaderOnlyHandedOnWithZeroTail", "dev", false, {}, 16, "0a46000b"},
    {"FullDatagramHandedOnWhole", "dev", false, {}, 1024, "0a46000b"},
    {"LongerThanAFullDatagramDropped", "dev", false, {}, 1025, nullptr},
    {"WellFormedReplyFromOwnAddressDropped", "wiz", false, kDiscoveryReply, 0, nullptr},
    {"SourceInHostOrder", "dev", true, kDiscoveryReply, 0, "0a460101"},
};

INSTANTIATE_TEST_SUITE_P(Lab, TransportReceive, ::testing::ValuesIn(kReceiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// A burst: more datagrams wait than one notification reads (256), so they go on in several
// batches.

TEST(TransportBurst, EveryDatagramOnceInOrderInBatchesOfOneReadAtMost)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    constexpr int kBurst = 600;
    constexpr int kMaxBatch = 256;
    LabSegment lab({{"wiz"}, {"dev", {0}, true, 1}});
    ASSERT_TRUE(lab.ok()) << lab.error();
    auto probe = startProbe(lab, "wiz", kBurst, {"--hold"});
    ASSERT_TRUE(probe->waitForLine(LabProcess::Is("ready"), kWaitMs))
        << probe->errorOutput().toStdString();

    // Headers numbered in their sequence field, sent in that order from one socket.
    QStringList payloads{"--to", "255.255.255.255"};
    for (int i = 0; i < kBurst; ++i)
        payloads << "--hex"
                 << QString::asprintf("001132000001 0000 %02x%02x 0100 0000 0000", i & 0xFF, i >> 8)
                        .remove(' ');
    ASSERT_TRUE(send(lab, "dev", payloads));
    probe->writeLine("go");

    std::vector<int> numbers;
    std::map<int, int> batchSizes;
    for (int i = 0; i < kBurst; ++i) {
        QString line;
        ASSERT_TRUE(probe->waitForLine(kProbeDatagram, kWaitMs, &line))
            << numbers.size() << " of " << kBurst << " arrived";
        const QJsonObject datagram = json(line);
        const QByteArray bytes = QByteArray::fromHex(datagram["hex"].toString().toLatin1());
        ASSERT_EQ(bytes.size(), 16) << line.toStdString();
        numbers.push_back(std::uint8_t(bytes[8]) | std::uint8_t(bytes[9]) << 8);
        ++batchSizes[datagram["batch"].toInt()];
    }
    std::vector<int> sent(kBurst);
    std::iota(sent.begin(), sent.end(), 0);
    EXPECT_EQ(numbers, sent) << "every datagram once, in the order sent";
    int largest = 0;
    for (const auto& [batch, size] : batchSizes)
        largest = std::max(largest, size);
    EXPECT_EQ(largest, kMaxBatch) << "the burst was waiting before the first read";
    EXPECT_GE(batchSizes.size(), std::size_t{3});
    expectCleanEnd(*probe);
}

// ---------------------------------------------------------------------------------------------
// Sending: the login request broadcast by the probe, heard by a device on each segment.

struct SendCase
{
    const char* name;
    LabHost wizard;
    std::vector<LabHost> devices;
};

void PrintTo(const SendCase& c, std::ostream* out)
{
    *out << c.name;
}

class TransportSend : public ::testing::TestWithParam<SendCase>
{
};

TEST_P(TransportSend, OneCopyReachesEverySegmentAndTheEchoIsDropped)
{
    LAB_SKIP_UNLESS_AVAILABLE();
    const SendCase& c = GetParam();
    std::vector<LabHost> hosts{c.wizard};
    hosts.insert(hosts.end(), c.devices.begin(), c.devices.end());
    LabSegment lab(hosts);
    ASSERT_TRUE(lab.ok()) << lab.error();

    std::vector<std::unique_ptr<LabProcess>> listeners;
    for (const LabHost& device : c.devices) {
        listeners.push_back(std::make_unique<LabProcess>(
            lab, device.name, LAB_PEER_PATH,
            QStringList{"listen", "--count", "2", "--timeout-ms", QString::number(kWaitMs)}));
        ASSERT_TRUE(listeners.back()->waitForLine(LabProcess::Is("ready"), kWaitMs))
            << listeners.back()->errorOutput().toStdString();
    }

    auto probe = startProbe(lab, "wiz", 1, {"--send", compact(kLogin)});
    QString line;
    ASSERT_TRUE(probe->waitForLine(LabProcess::StartsWith("{\"own\""), kWaitMs, &line))
        << probe->errorOutput().toStdString();
    QStringList own;
    for (const QJsonValue& address : json(line)["own"].toArray())
        own << address.toString();
    QStringList wizardAddresses;
    for (int segment : c.wizard.segments) {
        wizardAddresses << QString::fromStdString(lab.address("wiz", segment));
        for (const std::string& extra : lab.extraAddresses("wiz", segment))
            wizardAddresses << QString::fromStdString(extra);
    }
    own.sort();
    wizardAddresses.sort();
    EXPECT_EQ(own.join(' ').toStdString(), wizardAddresses.join(' ').toStdString())
        << "loopback is never an own address";
    ASSERT_TRUE(probe->waitForLine(LabProcess::StartsWith("{\"sent\""), kWaitMs, &line));
    EXPECT_EQ(json(line)["sent"].toInt(), 52);

    for (std::size_t i = 0; i < c.devices.size(); ++i) {
        const LabHost& device = c.devices[i];
        const int segment = device.segments.front();
        SCOPED_TRACE(device.name);
        ASSERT_TRUE(listeners[i]->waitForLine(kPeerDatagram, kWaitMs, &line));
        const QJsonObject datagram = json(line);
        EXPECT_EQ(datagram["from"].toString().toStdString(), lab.address("wiz", segment));
        EXPECT_EQ(datagram["sport"].toInt(), 8097);
        EXPECT_EQ(datagram["to"].toString().toStdString(), "255.255.255.255");
        EXPECT_EQ(datagram["len"].toInt(), 52);
        EXPECT_EQ(datagram["hex"].toString().toStdString(), compact(kLogin).toStdString());

        // Unicast behind the request on the same path: a second copy would arrive before it.
        ASSERT_TRUE(send(lab, "wiz",
                         {"--to", QString::fromStdString(lab.address(device.name, segment)),
                          "--hex", compact(kFence)}));
        ASSERT_TRUE(listeners[i]->waitForLine(kPeerDatagram, kWaitMs, &line));
        EXPECT_EQ(json(line)["hex"].toString().toStdString(), compact(kFence).toStdString())
            << "more than one copy";
    }

    // The request came back to the wizard's own socket before this reply; only the reply is
    // handed on.
    ASSERT_TRUE(
        send(lab, c.devices.front().name,
             {"--to", "255.255.255.255", "--from-port", "8097", "--hex", compact(kLoginReply)}));
    ASSERT_TRUE(probe->waitForLine(kProbeDatagram, kWaitMs, &line));
    EXPECT_EQ(json(line)["hex"].toString().toStdString(), compact(kLoginReply).toStdString())
        << "handed on instead: " << line.left(120).toStdString();
    expectCleanEnd(*probe);
}

const SendCase kSendCases[] = {
    {"WithDefaultRoute", {"wiz"}, {{"dev"}}},
    {"WithoutDefaultRoute", {"wiz", {0}, false}, {{"dev"}}},
    {"ExtraAddressesOnTheWizard", {"wiz", {0}, true, 3}, {{"dev"}}},
    {"TwoSegmentsBothReached", {"wiz", {0, 1}}, {{"dev"}, {"dev1", {1}}}},
};

INSTANTIATE_TEST_SUITE_P(Lab, TransportSend, ::testing::ValuesIn(kSendCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
