// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Byte layout of every datagram between the wizard and the servers:
// the 16-byte header, the TLV slot of an outgoing request, message types and tags.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::uint16_t DEVICE_PORT = 8097;
constexpr int kHeaderSize = 16;
constexpr int kMaxDatagram = 1024;
constexpr int kMaxPayload = kMaxDatagram - kHeaderSize;
constexpr int kMaxEntries = 30;
constexpr int kMaxValue = 128;
// FindTag's destination: any one-byte length fits, plus a terminating zero for text readers.
constexpr int kTagValueCapacity = 256;

// Sequence numbers on the wire run from 0 to 9999.
constexpr int kSequenceModulus = 10000;

// Marker bytes of a request addressed to a selected server ("Cl").
constexpr std::uint8_t kMarker0 = 0x43;
constexpr std::uint8_t kMarker1 = 0x6C;

// Little-endian 16-bit field, independent of the host's byte order.
struct Le16
{
    std::uint8_t bytes[2];

    constexpr operator std::uint16_t() const
    {
        return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    }
    constexpr Le16& operator=(std::uint16_t value)
    {
        bytes[0] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[1] = static_cast<std::uint8_t>(value >> 8);
        return *this;
    }
};

struct MessageHeader
{
    std::uint8_t mac[6];
    std::uint8_t marker[2];
    Le16 sequence;
    Le16 type;
    Le16 status;
    std::uint8_t reserved[2];
};
static_assert(sizeof(MessageHeader) == kHeaderSize, "the header is 16 bytes on the wire");
static_assert(alignof(MessageHeader) == 1, "the header has no padding");
static_assert(offsetof(MessageHeader, sequence) == 8 && offsetof(MessageHeader, type) == 10 &&
              offsetof(MessageHeader, status) == 12 && offsetof(MessageHeader, reserved) == 14);

struct TlvEntry
{
    std::uint8_t tag;
    std::uint8_t length;
    std::uint8_t value[kMaxValue];
};
static_assert(sizeof(TlvEntry) == 2 + kMaxValue);

// Message types.
constexpr std::uint16_t MSG_DISCOVER = 1;
constexpr std::uint16_t MSG_GET_CONFIG = 2;
constexpr std::uint16_t MSG_LOGIN = 3;
constexpr std::uint16_t MSG_SET_CONFIG = 4;
constexpr std::uint16_t MSG_GET_INFO = 5;
constexpr std::uint16_t MSG_LOGOUT = 10;

// The discovery request as every program of this kind sends it: the header alone, zero but for
// its type. Heard from another computer, it is that program asking, never a server answering.
inline bool IsDiscoveryRequest(const std::uint8_t* datagram, int length)
{
    if (length != kHeaderSize)
        return false;
    for (int i = 0; i < kHeaderSize; ++i) {
        const std::uint8_t expected = i == offsetof(MessageHeader, type) ? MSG_DISCOVER : 0;
        if (datagram[i] != expected)
            return false;
    }
    return true;
}

// Tags. 13, 14 and 15 are unused.
constexpr std::uint8_t TAG_NAME = 1;
constexpr std::uint8_t TAG_VERSION = 2;
constexpr std::uint8_t TAG_DATE = 3;
constexpr std::uint8_t TAG_TIME = 4;
constexpr std::uint8_t TAG_IP = 5;
constexpr std::uint8_t TAG_GATEWAY = 6;
constexpr std::uint8_t TAG_NETMASK = 7;
constexpr std::uint8_t TAG_IP_MODE = 8;
constexpr std::uint8_t TAG_WORKGROUP = 9;
constexpr std::uint8_t TAG_ADMIN_PASSWORD = 10;
constexpr std::uint8_t TAG_ADMIN_NAME = 11;
constexpr std::uint8_t TAG_MAC = 12;
constexpr std::uint8_t TAG_RESTART = 16;
constexpr std::uint8_t TAG_GATEWAY_MODEL = 17;
constexpr std::uint8_t TAG_PPPOE_USER = 18;
constexpr std::uint8_t TAG_PPPOE_PASSWORD = 19;
constexpr std::uint8_t TAG_PPTP_SERVER = 20;
constexpr std::uint8_t TAG_PPTP_USER = 21;
constexpr std::uint8_t TAG_PPTP_PASSWORD = 22;
constexpr std::uint8_t TAG_LAN_IP = 23;
constexpr std::uint8_t TAG_LAN_GATEWAY = 24;
constexpr std::uint8_t TAG_LAN_NETMASK = 25;
constexpr std::uint8_t TAG_LAN_IP_MODE = 26;
constexpr std::uint8_t TAG_LAN_MAC = 27;
constexpr std::uint8_t TAG_DHCPD_ENABLE = 28;
constexpr std::uint8_t TAG_DHCPD_START = 29;
constexpr std::uint8_t TAG_DHCPD_END = 30;

// Connection types of TAG_IP_MODE as gateways carry them both ways and every write sends them.
// A storage server's configuration reply says 0 for a fixed address and anything else for DHCP.
constexpr std::uint8_t MODE_DHCP = 1;
constexpr std::uint8_t MODE_FIXED = 2;
constexpr std::uint8_t MODE_PPPOE = 3;
constexpr std::uint8_t MODE_PPTP = 4;
constexpr std::uint8_t STORAGE_REPLY_FIXED = 0;

// Values of TAG_RESTART in a write, and of TAG_DHCPD_ENABLE.
constexpr std::uint8_t RESTART_NO = 0;
constexpr std::uint8_t RESTART_YES = 1;
constexpr std::uint8_t DHCPD_OFF = 0;
constexpr std::uint8_t DHCPD_ON = 1;

// Status of login (type 3) and set-configuration (type 4) replies.
constexpr std::uint16_t STATUS_OK = 0;
constexpr std::uint16_t STATUS_SETUP_IN_USE = 1;
constexpr std::uint16_t STATUS_WRITE_FAILED = 2;

// Catalogue widths of the fixed-width values.
constexpr int kIPv4Width = 4;
constexpr int kMacWidth = 6;
constexpr int kVersionWidth = 2;
constexpr int kDateWidth = 8;
constexpr int kTimeWidth = 6;
constexpr int kFixedTextWidth = 16;
// Text-plus-zero fields carry at most 127 text bytes.
constexpr int kMaxZeroTerminatedText = kMaxValue - 1;
