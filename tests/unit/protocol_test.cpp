// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The datagram format: byte vectors of requests, field lookup and value codecs.
#include "protocol/find_tag.h"
#include "protocol/mac_address.h"
#include "protocol/message.h"
#include "protocol/request_builder.h"
#include "protocol/value_codec.h"
#include "wire_bytes.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Serialises into a stack buffer of kMaxDatagram bytes and copies the returned length; that length
// is taken to be non-negative.
Bytes serialise(const RequestBuilder& builder)
{
    std::uint8_t datagram[kMaxDatagram];
    const int length = SerialiseRequest(builder, datagram, kMaxDatagram);
    return Bytes(datagram, datagram + length);
}

// The 0xAB fill comes before Clear, so any field Clear leaves untouched would show up as AB in the
// expected bytes. The type is set only after Clear, since Clear would reset it.
RequestBuilder cleared(std::uint16_t type)
{
    RequestBuilder builder;
    std::memset(&builder, 0xAB, sizeof builder); // Clear must overwrite whatever was there
    builder.Clear();
    builder.header.type = type;
    return builder;
}

// build is a capture-less lambda converted to a function pointer, so the table can stay a constant
// array.
struct RequestCase
{
    const char* name;
    RequestBuilder (*build)();
    const char* hex;
};

// Test names say which case, not its bytes.
void PrintTo(const RequestCase& c, std::ostream* out)
{
    *out << c.name;
}

// The first 16 bytes are the header: 6 of mac, 2 of marker, 2 of sequence, a little-endian type
// (0100 is 1) and four zero bytes. Each entry follows as a tag byte, a length byte and the value,
// in the order they were pushed.
const RequestCase kRequests[] = {
    {"discovery", [] { return cleared(MSG_DISCOVER); }, "000000000000 0000 0000 0100 0000 0000"},
    {"loginAdministratorEmptyPassword",
     [] {
         RequestBuilder b = cleared(MSG_LOGIN);
         // Even an empty fixed text takes its full 16-byte width (length 0x10), filled with zeros.
         PushFixedText(b, TAG_ADMIN_PASSWORD, "");
         // "Administrator" is 13 bytes, padded with three zeros to the 16-byte width.
         PushFixedText(b, TAG_ADMIN_NAME, "Administrator");
         return b;
     },
     "000000000000 0000 0000 0300 0000 0000"
     "0A10 00000000000000000000000000000000"
     "0B10 41646D696E6973747261746F72 000000"},
    {"getConfigIsHeaderOnly", [] { return cleared(MSG_GET_CONFIG); },
     "000000000000 0000 0000 0200 0000 0000"},
    {"getInfoIsHeaderOnly", [] { return cleared(MSG_GET_INFO); },
     "000000000000 0000 0000 0500 0000 0000"},
    {"logoutIsHeaderOnly", [] { return cleared(MSG_LOGOUT); },
     "000000000000 0000 0000 0A00 0000 0000"},
    {"sixteenBytePasswordHasNoTerminator",
     [] {
         RequestBuilder b = cleared(MSG_LOGIN);
         // Nineteen characters are cut to the 16-byte width, with no room left for a terminator.
         PushFixedText(b, TAG_ADMIN_PASSWORD, "0123456789abcdefXYZ");
         return b;
     },
     "000000000000 0000 0000 0300 0000 0000 0A10 30313233343536373839616263646566"},
    {"headerFieldsLittleEndian",
     [] {
         RequestBuilder b = cleared(MSG_SET_CONFIG);
         const std::uint8_t mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
         std::memcpy(b.header.mac, mac, 6);
         // The two marker bytes appear as 436C on the wire. Sequence 9999 is 0x270F, written
         // little-endian as 0F27.
         b.header.marker[0] = kMarker0;
         b.header.marker[1] = kMarker1;
         b.header.sequence = 9999;
         PushByte(b, TAG_RESTART, 1);
         return b;
     },
     "001122334455 436C 0F27 0400 0000 0000 1001 01"},
    {"wanAddressFirstOctetFirst",
     [] {
         RequestBuilder b = cleared(MSG_SET_CONFIG);
         // Unlike the header fields, the address goes out first octet first: 0x0A00008A is written
         // as 0A 00 00 8A.
         PushIPv4(b, TAG_IP, 0x0A00008A); // 10.0.0.138
         return b;
     },
     "000000000000 0000 0000 0400 0000 0000 0504 0A00008A"},
    {"emptyPptpPasswordIsOneZeroByte",
     [] {
         RequestBuilder b = cleared(MSG_SET_CONFIG);
         // An empty zero-terminated text still sends its terminator, so the entry has length 1 and
         // value 00.
         PushZeroTerminatedText(b, TAG_PPTP_PASSWORD, "");
         return b;
     },
     "000000000000 0000 0000 0400 0000 0000 1601 00"},
};

class RequestBytes : public ::testing::TestWithParam<RequestCase>
{
};

TEST_P(RequestBytes, MatchesWire)
{
    // The built request must match the row's hex byte for byte, including every header byte.
    EXPECT_EQ(serialise(GetParam().build()), fromHex(GetParam().hex));
}

INSTANTIATE_TEST_SUITE_P(Wire, RequestBytes, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the exact discovery request is one: a server's answer has its mac and its entries.
TEST(DiscoveryRequest, IsTheBareZeroHeaderOfTypeOne)
{
    // Only this exact 16-byte header, all zeros except type 1, counts as a discovery request.
    const Bytes request = fromHex("000000000000 0000 0000 0100 0000 0000");
    EXPECT_TRUE(IsDiscoveryRequest(request.data(), int(request.size())));
    const struct
    {
        const char* name;
        const char* hex;
    } others[] = {
        {"answer", "024B53000001 0000 0000 0100 0000 0000 0104 4E415331 0902 5747"},
        {"answerWithoutEntries", "024B53000001 0000 0000 0100 0000 0000"},
        {"anotherType", "000000000000 0000 0000 0500 0000 0000"},
        {"marked", "000000000000 436C 0000 0100 0000 0000"},
        {"cut", "000000000000 0000 0000 0100 0000 00"},
    };
    // An answer carrying a mac or entries, another type, a set marker, and a 15-byte datagram are
    // all rejected.
    for (const auto& other : others) {
        const Bytes bytes = fromHex(other.hex);
        EXPECT_FALSE(IsDiscoveryRequest(bytes.data(), int(bytes.size()))) << other.name;
    }
}

// 127 bytes plus the zero make 128. The 200-byte text is also cut to 127 plus zero, so the
// datagram is 16 + 2×(2+128) = 276 bytes.
TEST(RequestBuilder, LongTextFieldIsCutAt127BytesPlusZero)
{
    RequestBuilder b = cleared(MSG_SET_CONFIG);
    const std::string user(127, 'u');
    ASSERT_TRUE(PushZeroTerminatedText(b, TAG_PPPOE_USER, user));
    ASSERT_TRUE(PushZeroTerminatedText(b, TAG_PPTP_USER, std::string(200, 'v')));
    EXPECT_EQ(b.entries[0].length, 128);
    EXPECT_EQ(b.entries[0].value[126], 'u');
    EXPECT_EQ(b.entries[0].value[127], 0);
    EXPECT_EQ(b.entries[1].length, 128);
    EXPECT_EQ(serialise(b).size(), 16u + 2 * 130u);
}

// Fills all kMaxEntries slots. The extra push is tried only when NDEBUG is defined, and then it
// must return false and leave the bytes unchanged; the count stays at capacity either way.
TEST(RequestBuilder, RefusesPastCapacityWithoutWriting)
{
    RequestBuilder b = cleared(MSG_SET_CONFIG);
    for (int i = 0; i < kMaxEntries; ++i)
        ASSERT_TRUE(PushByte(b, TAG_RESTART, 0));
    const Bytes before = serialise(b);
#ifdef NDEBUG
    EXPECT_FALSE(PushByte(b, TAG_RESTART, 0));
    EXPECT_EQ(serialise(b), before);
#endif
    EXPECT_EQ(b.count, kMaxEntries);
}

TEST(BuildDatagram, ZeroFillsTheWholeBuffer)
{
    MessageHeader header{};
    header.type = MSG_GET_INFO;
    std::uint8_t buffer[kMaxDatagram];
    std::memset(buffer, 0xEE, sizeof buffer);
    const std::uint8_t payload[] = {0x01, 0x00};
    // 16 header bytes plus 2 payload bytes give 18, and every byte after them that held 0xEE must
    // now be zero.
    EXPECT_EQ(BuildDatagram(header, payload, 2, buffer, kMaxDatagram), 18);
    for (int i = 18; i < kMaxDatagram; ++i)
        ASSERT_EQ(buffer[i], 0) << i;
}

// ---- FindTag ----------------------------------------------------------------------------

struct LookupCase
{
    const char* name;
    const char* payloadHex; // behind a 16-byte header
    std::uint8_t tag;
    bool found;
    const char* valueHex;
};

// Test names say which case, not its bytes.
void PrintTo(const LookupCase& c, std::ostream* out)
{
    *out << c.name;
}

// The walk's rules: a zero tag ends it, but only after comparing against the wanted tag, so
// looking for tag 0 finds it. A zero-length entry is stepped over. The first duplicate wins. An
// entry running past the end is never returned and hides everything behind it.
const LookupCase kLookups[] = {
    {"emptyPayloadFindsNothing", "", TAG_NAME, false, ""},
    {"lengthZeroEntryIsSteppedOver", "0900 0104 41424344", TAG_NAME, true, "41424344"},
    {"lengthZeroEntryItselfIsFound", "0900 0102 4142", TAG_WORKGROUP, true, ""},
    {"zeroTagStopsTheWalk", "0501 AA 0000 0104 41424344", TAG_NAME, false, ""},
    {"zeroTagWithLengthStopsTheWalk", "0003 000000 0102 4142", TAG_NAME, false, ""},
    {"firstDuplicateWins", "0102 4142 0102 4344", TAG_NAME, true, "4142"},
    {"entryRunningPastTheEndIsNotReturned", "0105 414243", TAG_NAME, false, ""},
    {"entryEndingExactlyAtTheEnd", "0103 414243", TAG_NAME, true, "414243"},
    {"loneTagByteAtTheEnd", "0102 4142 05", TAG_IP, false, ""},
    {"lookupBehindCutEntryFails", "0910 4142 0504 0A00008A", TAG_IP, false, ""},
    {"wantedTagComparedBeforeZeroTest", "0102 4142 0000", 0, true, ""},
    {"fullLength255Value", "", TAG_WORKGROUP, true, ""}, // filled in by the test
};

class Lookup : public ::testing::TestWithParam<LookupCase>
{
};

// The 0x5A fill and the -7 length show that a miss writes nothing to the destination or to the
// length.
TEST_P(Lookup, FindsExactlyWhatTheWalkAllows)
{
    const LookupCase& c = GetParam();
    Bytes datagram(kHeaderSize, 0);
    Bytes payload = fromHex(c.payloadHex);
    Bytes expected = fromHex(c.valueHex);
    // The 255-byte case is built here from the tag, a length of 255 and 255 'w' bytes, because its
    // hex would be unwieldy in the table.
    if (std::string(c.name) == "fullLength255Value") {
        payload = {TAG_WORKGROUP, 255};
        expected.assign(255, 'w');
        payload.insert(payload.end(), expected.begin(), expected.end());
    }
    datagram.insert(datagram.end(), payload.begin(), payload.end());

    std::uint8_t value[kTagValueCapacity];
    std::memset(value, 0x5A, sizeof value);
    int length = -7;
    const bool found =
        FindTag(datagram.data(), static_cast<int>(datagram.size()), c.tag, value, length);
    ASSERT_EQ(found, c.found);
    if (found) {
        EXPECT_EQ(Bytes(value, value + length), expected);
    } else {
        EXPECT_EQ(length, -7) << "length untouched";
        for (std::uint8_t byte : value)
            ASSERT_EQ(byte, 0x5A) << "destination untouched";
    }
}

INSTANTIATE_TEST_SUITE_P(Wire, Lookup, ::testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.name); });

// A 4-byte entry sits behind the header. A length of 16 or 19 must not find it, and only 20 covers
// it whole.
TEST(Lookup, NeverReadsPastTheReceivedLength)
{
    // The record behind the datagram holds a valid-looking entry; the walk must not see it.
    std::uint8_t record[kMaxDatagram] = {};
    const Bytes tail = fromHex("0102 4142");
    std::memcpy(record + kHeaderSize, tail.data(), tail.size());
    std::uint8_t value[kTagValueCapacity];
    int length = 0;
    EXPECT_FALSE(FindTag(record, kHeaderSize, TAG_NAME, value, length));
    EXPECT_FALSE(FindTag(record, kHeaderSize + 3, TAG_NAME, value, length));
    EXPECT_TRUE(FindTag(record, kHeaderSize + 4, TAG_NAME, value, length));
}

// ---- Value codecs ------------------------------------------------------------------------

TEST(Codec, IPv4RoundTripsFirstOctetFirst)
{
    std::uint8_t bytes[4];
    // The address is written first octet first and reads back to the same host-order number.
    WriteIPv4(0x0A00008A, bytes);
    EXPECT_EQ(Bytes(bytes, bytes + 4), fromHex("0A00008A"));
    EXPECT_EQ(ReadIPv4(bytes), 0x0A00008Au);
    EXPECT_EQ(FormatIPv4(0x0A00008A), "10.0.0.138");
    EXPECT_EQ(FormatIPv4(0xC0A80114), "192.168.1.20");
    EXPECT_EQ(FormatIPv4(0xFFFFFFFF), "255.255.255.255");
}

TEST(Codec, VersionAndMacFormats)
{
    // FormatVersion prints the first byte's high nibble, a dot, its low nibble, then the second
    // byte in decimal. For example, 0x20, 0x0A gives "2.0" plus "10", which is 2.010; 0xFF, 0xFF
    // gives 15.15255.
    struct Case
    {
        std::uint8_t first, second;
        const char* text;
    } cases[] = {{0x20, 0x0A, "2.010"},
                 {0x12, 0x05, "1.25"},
                 {0x10, 0x00, "1.00"},
                 {0xFF, 0xFF, "15.15255"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatVersion(c.first, c.second), c.text);
    const std::uint8_t mac[6] = {0x00, 0x0a, 0xBC, 0x01, 0xfe, 0x10};
    EXPECT_EQ(FormatMac(mac), "00-0A-BC-01-FE-10");
}

TEST(Codec, MacTextsAndKey)
{
    const MacAddress mac = {0x00, 0x0a, 0xBC, 0x01, 0xfe, 0x10};
    EXPECT_EQ(FormatMacColons(mac.data()), "00:0A:BC:01:FE:10");
    // MacKey packs the six bytes, first byte highest, into one 48-bit number: 00 0A BC 01 FE 10
    // gives 0x000ABC01FE10.
    EXPECT_EQ(MacKey(mac), 0x000ABC01FE10u);
    EXPECT_EQ(MacFrom(mac.data()), mac);
    struct Case
    {
        const char* text;
        bool parses;
    } cases[] = {
        {"00-0A-BC-01-FE-10", true},  {"00:0a:bc:01:fe:10", true},
        {"00-0A-BC:01-FE-10", false}, // one kind of separator
        {"00-0A-BC-01-FE", false},    {"00-0A-BC-01-FE-10-", false},
        {"00-0A-BC-01-FE-1G", false}, {"000-A-BC-01-FE-10", false},
        {"00.0A.BC.01.FE.10", false}, {"", false},
    };
    // ParseMac accepts exactly six two-digit hex groups in either case, joined by only dashes or
    // only colons.
    for (const Case& c : cases) {
        const auto parsed = ParseMac(c.text);
        EXPECT_EQ(parsed.has_value(), c.parses) << c.text;
        if (parsed) {
            EXPECT_EQ(*parsed, mac) << c.text;
        }
    }
}

TEST(Codec, TextStopsAtFirstZeroOrValueEnd)
{
    const std::uint8_t withZero[] = {'a', 'b', 0, 'c'};
    const std::uint8_t withoutZero[] = {'a', 'b', 'c'};
    // Text ends at the first zero or at the value's end, whichever comes first; length 0 gives an
    // empty text.
    EXPECT_EQ(ReadText(withZero, 4), "ab");
    EXPECT_EQ(ReadText(withoutZero, 3), "abc");
    EXPECT_EQ(ReadText(withoutZero, 0), "");
}

// A value shorter than its reader needs reads as absent, never half read. The two-byte entry under
// TAG_IP is not an address, but a longer one-byte field gives its first byte. The eight-byte date
// is read, while the absent time tag and gateway model are not found.
TEST(Codec, ShortValuesReadAsNotPresent)
{
    Bytes d(kHeaderSize, 0);
    const Bytes payload =
        fromHex("0502 0A00 0803 010203 0201 20 0C06 001122334455 0308 3031303132303236");
    d.insert(d.end(), payload.begin(), payload.end());
    const int n = static_cast<int>(d.size());
    EXPECT_FALSE(FindIPv4(d.data(), n, TAG_IP));
    EXPECT_EQ(FindByte(d.data(), n, TAG_IP_MODE), 1); // a longer value: its first byte
    EXPECT_FALSE(FindVersion(d.data(), n));
    ASSERT_TRUE(FindMac(d.data(), n, TAG_MAC));
    EXPECT_EQ(FormatMac(FindMac(d.data(), n, TAG_MAC)->data()), "00-11-22-33-44-55");
    EXPECT_EQ(FindFixed(d.data(), n, TAG_DATE, kDateWidth), "01012026");
    EXPECT_FALSE(FindFixed(d.data(), n, TAG_TIME, kTimeWidth));
    EXPECT_FALSE(HasTag(d.data(), n, TAG_GATEWAY_MODEL));
}

// A zero-length entry still counts as present, and the walk goes past it to the name entry that
// follows.
TEST(Codec, GatewayModelIsTestedForPresenceAlone)
{
    Bytes d(kHeaderSize, 0);
    d.insert(d.end(), {TAG_GATEWAY_MODEL, 0, TAG_NAME, 1, 'x'});
    EXPECT_TRUE(HasTag(d.data(), static_cast<int>(d.size()), TAG_GATEWAY_MODEL));
    EXPECT_EQ(FindText(d.data(), static_cast<int>(d.size()), TAG_NAME), "x");
}

} // namespace
