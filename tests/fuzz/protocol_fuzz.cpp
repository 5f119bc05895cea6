// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Received datagrams come from anyone on the segment: the input is one datagram, and every
// reader of the protocol layer must stay inside it and keep what its header promises.
#include "fuzz_input.h"
#include "protocol/find_tag.h"
#include "protocol/message.h"
#include "protocol/value_codec.h"

#include <bitset>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::uint8_t kUntouched = 0xA5;
constexpr int kUntouchedLength = -7;
// The catalogue's tags; the typed readers are only ever asked for these.
constexpr int kLastCatalogueTag = TAG_DHCPD_END;
// Absent tags looked up per input: enough to catch a reader that finds a tag inside a value or
// behind the end of the walk, few enough to keep an input cheap.
constexpr int kAbsentLookups = 8;

// The first entry of each tag, as a reader walking the datagram meets it.
struct Entry
{
    int position = 0;      // of the value
    int length = 0;        // as its length byte says
    bool complete = false; // the value lies inside the datagram
};

struct Walk
{
    Entry first[256];
    std::bitset<256> present;
};

// Entries follow the header back to back; a zero tag or an entry running past the end is the
// last one looked at.
void walkEntries(const std::uint8_t* datagram, int length, Walk& walk)
{
    int position = kHeaderSize;
    while (length - position >= 2) {
        const std::uint8_t tag = datagram[position];
        const int valueLength = datagram[position + 1];
        if (tag == 0)
            return;
        const bool complete = valueLength <= length - position - 2;
        if (!walk.present[tag]) {
            walk.present[tag] = true;
            walk.first[tag] = {position + 2, valueLength, complete};
        }
        if (!complete)
            return;
        position += valueLength + 2;
    }
}

void checkTypedReaders(const std::uint8_t* datagram, int length, std::uint8_t tag,
                       const std::uint8_t* value, int valueLength, bool found)
{
    const auto ipv4 = FindIPv4(datagram, length, tag);
    require(ipv4.has_value() == (found && valueLength >= kIPv4Width), "FindIPv4 presence");
    if (ipv4)
        require(*ipv4 == ReadIPv4(value), "FindIPv4 value");

    const auto byte = FindByte(datagram, length, tag);
    require(byte.has_value() == (found && valueLength >= 1), "FindByte presence");
    if (byte)
        require(*byte == value[0], "FindByte value");

    const auto mac = FindMac(datagram, length, tag);
    require(mac.has_value() == (found && valueLength >= kMacWidth), "FindMac presence");
    if (mac)
        require(std::memcmp(mac->data(), value, kMacWidth) == 0, "FindMac value");

    const auto date = FindFixed(datagram, length, tag, kDateWidth);
    require(date.has_value() == (found && valueLength >= kDateWidth), "FindFixed presence");
    if (date)
        require(date->size() == kDateWidth && std::memcmp(date->data(), value, kDateWidth) == 0,
                "FindFixed value");

    const auto text = FindText(datagram, length, tag);
    require(text.has_value() == found, "FindText presence");
    if (text) {
        require(text->size() <= static_cast<std::size_t>(valueLength), "text within its value");
        require(text->find('\0') == std::string::npos, "text ends at the first zero byte");
        require(std::memcmp(text->data(), value, text->size()) == 0, "text is the value's start");
        require(text->size() == static_cast<std::size_t>(valueLength) || value[text->size()] == 0,
                "text stops only at a zero byte or the value's end");
    }
    require(HasTag(datagram, length, tag) == found, "HasTag agrees with FindTag");

    if (tag == TAG_VERSION) {
        const auto version = FindVersion(datagram, length);
        require(version.has_value() == (found && valueLength >= kVersionWidth), "version presence");
        if (version)
            require(*version == FormatVersion(value[0], value[1]), "version value");
    }
}

// Looks `tag` up and holds the answer against the walk: the first entry of that tag when its
// value lies inside the datagram, nothing otherwise, and never a byte written behind the value.
void checkLookup(const std::uint8_t* datagram, int length, std::uint8_t tag, const Walk& walk)
{
    const Entry& entry = walk.first[tag];
    const bool expected = walk.present[tag] && entry.complete;

    std::uint8_t value[kTagValueCapacity];
    std::memset(value, kUntouched, sizeof value);
    int valueLength = kUntouchedLength;
    const bool found = FindTag(datagram, length, tag, value, valueLength);
    require(found == expected, "FindTag finds exactly the first whole entry of its tag");
    if (!found) {
        require(valueLength == kUntouchedLength, "length untouched when not found");
    } else {
        require(valueLength == entry.length, "found length is the entry's");
        require(std::memcmp(value, datagram + entry.position,
                            static_cast<std::size_t>(valueLength)) == 0,
                "found value is the entry's");
    }
    const int written = found ? valueLength : 0;
    for (int i = written; i < kTagValueCapacity; ++i)
        require(value[i] == kUntouched, "nothing written behind the value");
    if (tag <= kLastCatalogueTag)
        checkTypedReaders(datagram, length, tag, value, valueLength, found);
}

void checkLookups(const std::uint8_t* datagram, int length)
{
    Walk walk;
    walkEntries(datagram, length, walk);
    for (int tag = 1; tag <= 255; ++tag) {
        if (walk.present[tag])
            checkLookup(datagram, length, static_cast<std::uint8_t>(tag), walk);
    }

    // Absent tags worth asking for are the bytes the datagram carries elsewhere: inside values,
    // in the header, behind a zero tag or a cut entry. Then the catalogue's ends.
    std::bitset<256> asked = walk.present;
    asked[0] = true;
    int absent = 0;
    const auto ask = [&](std::uint8_t tag) {
        if (absent < kAbsentLookups && !asked[tag]) {
            asked[tag] = true;
            ++absent;
            checkLookup(datagram, length, tag, walk);
        }
    };
    for (int i = 0; i < length && absent < kAbsentLookups; ++i)
        ask(datagram[i]);
    for (const std::uint8_t tag :
         {TAG_NAME, TAG_VERSION, TAG_MAC, TAG_DHCPD_END, std::uint8_t{255}})
        ask(tag);
}

void checkValueCodecs(const std::uint8_t* data, int length)
{
    const std::string text = ReadText(data, length);
    require(text.size() <= static_cast<std::size_t>(length) &&
                text.find('\0') == std::string::npos &&
                (text.size() == static_cast<std::size_t>(length) || data[text.size()] == 0),
            "ReadText stops at the first zero byte or the end");

    if (length >= kIPv4Width) {
        const std::uint32_t address = ReadIPv4(data);
        std::uint8_t written[kIPv4Width];
        WriteIPv4(address, written);
        require(std::memcmp(written, data, kIPv4Width) == 0, "IPv4 read and written back");
        unsigned parts[4] = {};
        const std::string dotted = FormatIPv4(address);
        require(std::sscanf(dotted.c_str(), "%u.%u.%u.%u", &parts[0], &parts[1], &parts[2],
                            &parts[3]) == 4,
                "IPv4 shown as four numbers");
        for (int i = 0; i < kIPv4Width; ++i)
            require(parts[i] == data[i], "IPv4 shown first byte first");
    }
    if (length >= kVersionWidth) {
        const std::string version = FormatVersion(data[0], data[1]);
        require(version == std::to_string(data[0] >> 4) + "." + std::to_string(data[0] & 0x0F) +
                               std::to_string(data[1]),
                "version shown as high nibble, low nibble, second byte");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The transport never hands on more than one full datagram.
    if (size > static_cast<std::size_t>(kMaxDatagram))
        return 0;
    checkLookups(data, static_cast<int>(size));
    checkValueCodecs(data, static_cast<int>(size));
    return 0;
}
