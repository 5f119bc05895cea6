// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings to and from the wire without any window: configuration replies of both models into
// values, values into set-configuration requests, byte for byte.
#include "core/settings_codec.h"
#include "protocol/request_builder.h"
#include "wire_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Date and time texts shared by both canned replies. Per the SystemSettings expectations below,
// the date text is read as a two-digit month, a two-digit day and a four-digit year, and the time
// text as hour, minute and second.
const Bytes kClock = join({text(TAG_DATE, "01152026"), text(TAG_TIME, "103000")});

// Builds a storage server's configuration reply. Only the ip-mode byte varies, so tests can drive
// the mode mapping through the reader while every other field stays fixed.
Bytes storageReply(std::uint8_t mode)
{
    // The reply carries all seven storage tags that AMissingOrShortFieldGivesNothing removes one
    // at a time. Adding a tag here without listing it there leaves it untested.
    return datagram(MSG_GET_CONFIG,
                    {text(TAG_NAME, "NAS-01"), kClock, field(TAG_IP_MODE, {mode}),
                     field(TAG_IP, {10, 70, 1, 1}), field(TAG_NETMASK, {255, 255, 0, 0}),
                     field(TAG_GATEWAY, {10, 70, 0, 1})});
}

// Builds a gateway's configuration reply. The leading empty TAG_GATEWAY_MODEL entry is what
// IsGatewayReply detects. The mode byte 3 is expected to read back as MODE_PPPOE.
Bytes gatewayReply()
{
    // Every PPPoE and PPTP field is present even though only one WAN type is active, because the
    // reader refuses a reply missing any gateway field.
    return datagram(
        MSG_GET_CONFIG,
        {field(TAG_GATEWAY_MODEL, {}), text(TAG_NAME, "GW-03"), kClock, field(TAG_IP_MODE, {3}),
         text(TAG_PPPOE_USER, "dsl"), text(TAG_PPPOE_PASSWORD, "pw1"),
         field(TAG_PPTP_SERVER, {10, 70, 0, 9}), text(TAG_PPTP_USER, "vpn"),
         text(TAG_PPTP_PASSWORD, "pw2"), field(TAG_IP, {10, 70, 1, 3}),
         field(TAG_NETMASK, {255, 255, 0, 0}), field(TAG_GATEWAY, {10, 70, 0, 1}),
         field(TAG_LAN_IP, {192, 168, 3, 1}), field(TAG_LAN_NETMASK, {255, 255, 255, 0}),
         field(TAG_LAN_GATEWAY, {0, 0, 0, 0}), field(TAG_DHCPD_ENABLE, {1}),
         field(TAG_DHCPD_START, {192, 168, 3, 100}), field(TAG_DHCPD_END, {192, 168, 3, 199})});
}

// Packs four octets most significant first. For example, address(10, 70, 1, 1) gives 0x0A460101,
// the same value the rule tests write out directly.
constexpr std::uint32_t address(int a, int b, int c, int d)
{
    // Each octet is widened before shifting, so a top octet of 255 shifts into bit 31 of an
    // unsigned value rather than into the sign bit of an int.
    return std::uint32_t(a) << 24 | std::uint32_t(b) << 16 | std::uint32_t(c) << 8 |
           std::uint32_t(d);
}

// The payload a request builder holds, as it goes on the wire after the header.
template <typename Push> Bytes payloadOf(Push push)
{
    // A fresh builder is cleared before the push, so the payload holds only what this push writes.
    RequestBuilder request;
    request.Clear();
    push(request);
    // The buffer is allocated at the largest payload size and then trimmed to the byte count
    // WritePayload returns. Any push used here must fit in kMaxPayload.
    Bytes payload(kMaxPayload);
    payload.resize(std::size_t(request.WritePayload(payload.data())));
    return payload;
}

// Copies the header, then walks the entries as tag byte, length byte and value. Every entry whose
// tag matches is dropped, and the rest are kept in order.
Bytes withoutTag(const Bytes& reply, std::uint8_t tag)
{
    Bytes out(reply.begin(), reply.begin() + kHeaderSize);
    // The walk stops once fewer than two bytes remain, so trailing bytes too short to form a tag
    // and length are neither copied nor read.
    for (std::size_t at = kHeaderSize; at + 2 <= reply.size(); at += 2 + reply[at + 1])
        if (reply[at] != tag)
            out.insert(out.end(), reply.begin() + long(at),
                       reply.begin() + long(at) + 2 + reply[at + 1]);
    return out;
}

// Shortens the value of each matching entry by one byte and lowers its length byte to match. This
// gives a well-formed entry that is one byte narrower than its field.
Bytes shortened(const Bytes& reply, std::uint8_t tag)
{
    Bytes out(reply.begin(), reply.begin() + kHeaderSize);
    for (std::size_t at = kHeaderSize; at + 2 <= reply.size(); at += 2 + reply[at + 1]) {
        Bytes entry(reply.begin() + long(at), reply.begin() + long(at) + 2 + reply[at + 1]);
        // A zero-length value has nothing to remove, so it is copied unchanged.
        if (reply[at] == tag && entry[1] > 0) {
            entry.pop_back();
            --entry[1];
        }
        out.insert(out.end(), entry.begin(), entry.end());
    }
    return out;
}

} // namespace

// Reads a storage reply through the storage reader. It checks that the reply is not taken for a
// gateway reply and that every field lands where expected.
TEST(StorageSettingsReply, ReadsEveryField)
{
    const Bytes reply = storageReply(0);
    const auto settings = ReadStorageSettings(reply.data(), int(reply.size()));
    ASSERT_TRUE(settings);
    EXPECT_FALSE(IsGatewayReply(reply.data(), int(reply.size())));
    const SystemSettings system{"NAS-01", "01", "15", "2026", "10", "30", "00"};
    EXPECT_EQ(settings->system, system);
    EXPECT_EQ(settings->ipMode, MODE_FIXED);
    EXPECT_EQ(settings->ipAddress, address(10, 70, 1, 1));
    EXPECT_EQ(settings->subnetMask, address(255, 255, 0, 0));
    EXPECT_EQ(settings->gateway, address(10, 70, 0, 1));
}

// Mode byte 0 maps to a fixed address. Every other byte tried, up to 255, maps to DHCP.
TEST(StorageSettingsReply, ZeroIsAFixedAddressAnythingElseDhcp)
{
    const struct
    {
        std::uint8_t received;
        std::uint8_t mode;
    } kCases[] = {{0, MODE_FIXED}, {1, MODE_DHCP}, {2, MODE_DHCP}, {255, MODE_DHCP}};
    for (const auto& c : kCases) {
        const Bytes reply = storageReply(c.received);
        EXPECT_EQ(ReadStorageSettings(reply.data(), int(reply.size()))->ipMode, c.mode)
            << int(c.received);
    }
}

// The gateway reader fills every field of GatewaySettings. Comparing the whole struct catches a
// field read into the wrong member.
TEST(GatewaySettingsReply, ReadsEveryField)
{
    const Bytes reply = gatewayReply();
    ASSERT_TRUE(IsGatewayReply(reply.data(), int(reply.size())));
    const auto settings = ReadGatewaySettings(reply.data(), int(reply.size()));
    ASSERT_TRUE(settings);
    GatewaySettings expected;
    expected.system = {"GW-03", "01", "15", "2026", "10", "30", "00"};
    expected.wanMode = MODE_PPPOE;
    expected.dhcpServerEnabled = DHCPD_ON;
    expected.wanAddress = address(10, 70, 1, 3);
    expected.wanNetmask = address(255, 255, 0, 0);
    expected.wanGateway = address(10, 70, 0, 1);
    expected.pptpServer = address(10, 70, 0, 9);
    expected.lanAddress = address(192, 168, 3, 1);
    expected.lanNetmask = address(255, 255, 255, 0);
    expected.lanGateway = 0;
    expected.dhcpStart = address(192, 168, 3, 100);
    expected.dhcpEnd = address(192, 168, 3, 199);
    expected.pppoeUser = "dsl";
    expected.pppoePassword = "pw1";
    expected.pptpUser = "vpn";
    expected.pptpPassword = "pw2";
    EXPECT_EQ(*settings, expected);
}

// Every write sends every field: a reply without one, or with one shorter than its width,
// gives no value at all.
TEST(SettingsReply, AMissingOrShortFieldGivesNothing)
{
    // Every tag of the storage reply is tested, so every storage field is required.
    const std::uint8_t kStorageTags[] = {TAG_NAME, TAG_DATE,    TAG_TIME,   TAG_IP_MODE,
                                         TAG_IP,   TAG_NETMASK, TAG_GATEWAY};
    // Mode byte 1 is used, so the reply reads as DHCP and yet still needs its addresses present.
    const Bytes storage = storageReply(1);
    for (const std::uint8_t tag : kStorageTags) {
        const Bytes missing = withoutTag(storage, tag);
        EXPECT_FALSE(ReadStorageSettings(missing.data(), int(missing.size()))) << int(tag);
        if (tag == TAG_NAME)
            continue; // a text has no width
        // TAG_DATE and TAG_TIME are built with text() like the name, yet they are shortened here
        // and expected to fail. So the clock texts have a required width that the name lacks.
        const Bytes cut = shortened(storage, tag);
        EXPECT_FALSE(ReadStorageSettings(cut.data(), int(cut.size()))) << "short " << int(tag);
    }
    const Bytes gateway = gatewayReply();
    // Walks every tag number from TAG_NAME to TAG_DHCPD_END. A tag the gateway reply lacks leaves
    // the bytes unchanged, and is skipped together with the model marker.
    for (std::uint8_t tag = TAG_NAME; tag <= TAG_DHCPD_END; ++tag) {
        const Bytes missing = withoutTag(gateway, tag);
        if (missing.size() == gateway.size() || tag == TAG_GATEWAY_MODEL)
            continue; // not part of a gateway's settings
        EXPECT_FALSE(ReadGatewaySettings(missing.data(), int(missing.size()))) << int(tag);
    }
}

// The clock flag decides whether date and time entries are written between the name and the
// network entries. The restart argument changes only the final entry's value byte.
TEST(StorageSettingsWrite, BytesWithAndWithoutTheClock)
{
    StorageSettings settings;
    settings.system = {"NAS-01", "01", "15", "2026", "10", "30", "05"};
    settings.ipMode = MODE_FIXED;
    settings.ipAddress = address(10, 70, 1, 1);
    settings.subnetMask = address(255, 255, 0, 0);
    settings.gateway = address(10, 70, 0, 1);

    // The name goes out padded with zero bytes to a fixed sixteen-byte value, unlike the date and
    // time entries built with text().
    const Bytes name = fromHex("01 10 4E 41 53 2D 30 31 00 00 00 00 00 00 00 00 00 00");
    const Bytes network =
        fromHex("08 01 02  05 04 0A 46 01 01  07 04 FF FF 00 00  06 04 0A 46 00 01");
    EXPECT_EQ(
        payloadOf([&](RequestBuilder& r) { PushStorageSettings(r, settings, false, RESTART_YES); }),
        join({name, network, fromHex("10 01 01")}));
    // With the clock included, the time text is rebuilt from hour, minute and second, so the
    // edited seconds "05" appear in it.
    EXPECT_EQ(
        payloadOf([&](RequestBuilder& r) { PushStorageSettings(r, settings, true, RESTART_NO); }),
        join({name, text(TAG_DATE, "01152026"), text(TAG_TIME, "103005"), network,
              fromHex("10 01 00")}));

    // A mode other than DHCP goes out as a fixed address.
    settings.ipMode = 0;
    // The name entry takes 18 bytes (tag, length and a 16-byte value). Bytes 18 and 19 are the
    // next entry's tag and length, so index 20 is that entry's one-byte value, the mode.
    EXPECT_EQ(payloadOf([&](RequestBuilder& r) { PushStorageSettings(r, settings, false, 0); })[20],
              MODE_FIXED);
}

// Starts from settings read out of the canned reply. The expected request shows the order in which
// the writer emits entries, which differs from the reply's order.
TEST(GatewaySettingsWrite, BytesInTheOrderTheServersExpect)
{
    const Bytes reply = gatewayReply();
    GatewaySettings settings = *ReadGatewaySettings(reply.data(), int(reply.size()));
    // The expected bytes contain no 7, so any value other than off goes out as the on value.
    settings.dhcpServerEnabled = 7; // anything but off is on
    // The fixed-width name entry comes first, the clock texts follow because the clock flag is
    // true, and the restart entry sits among the WAN entries rather than at the end.
    const Bytes expected = join({
        fromHex("01 10 47 57 2D 30 33 00 00 00 00 00 00 00 00 00 00 00"),
        text(TAG_DATE, "01152026"),
        text(TAG_TIME, "103000"),
        fromHex("08 01 03  05 04 0A 46 01 03  07 04 FF FF 00 00  06 04 0A 46 00 01  10 01 00"),
        fromHex("12 04 64 73 6C 00  13 04 70 77 31 00  14 04 0A 46 00 09"),
        fromHex("15 04 76 70 6E 00  16 04 70 77 32 00  1C 01 01"),
        fromHex("17 04 C0 A8 03 01  19 04 FF FF FF 00  18 04 00 00 00 00"),
        fromHex("1D 04 C0 A8 03 64  1E 04 C0 A8 03 C7"),
    });
    // The whole payload must match byte for byte. Any change in entry order, width or padding
    // fails the test.
    EXPECT_EQ(
        payloadOf([&](RequestBuilder& r) { PushGatewaySettings(r, settings, true, RESTART_NO); }),
        expected);
}

// What a server reports comes back unchanged when nothing was edited.
TEST(SettingsWrite, AnUneditedValueWritesWhatWasRead)
{
    // A settings value read from a reply and written back must read again as the same value.
    const Bytes reply = gatewayReply();
    const GatewaySettings read = *ReadGatewaySettings(reply.data(), int(reply.size()));
    // A zero-filled header is placed before the written payload so the reader sees the layout of a
    // full datagram.
    Bytes written(kHeaderSize, 0);
    const Bytes payload =
        payloadOf([&](RequestBuilder& r) { PushGatewaySettings(r, read, true, RESTART_NO); });
    written.insert(written.end(), payload.begin(), payload.end());
    // Comparing whole structs also covers the PPPoE and PPTP fields, which are not active in the
    // mode that was read.
    EXPECT_EQ(ReadGatewaySettings(written.data(), int(written.size())), read);

    // Mode byte 1 reads as DHCP, and the round trip checks that the DHCP value the writer emits
    // reads back as the same mode.
    const Bytes storage = storageReply(1);
    const StorageSettings stored = *ReadStorageSettings(storage.data(), int(storage.size()));
    Bytes again(kHeaderSize, 0);
    const Bytes storagePayload =
        payloadOf([&](RequestBuilder& r) { PushStorageSettings(r, stored, true, RESTART_NO); });
    again.insert(again.end(), storagePayload.begin(), storagePayload.end());
    // The write says 1 for DHCP, which reads back as DHCP.
    EXPECT_EQ(ReadStorageSettings(again.data(), int(again.size())), stored);
}
