// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One simulated storage server or gateway: its settings, its running clock, and its answer to
// each request. No sockets: the caller delivers datagrams and sends the replies.
#pragma once

#include "protocol/mac_address.h"
#include "protocol/message.h"
#include "protocol/request_builder.h"
#include "sim_clock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

enum class DeviceKind { Storage, Gateway };

// Marker bytes of a simulated device's reply ("Sv"). The wizard does not look at them; a
// simulated device ignores datagrams that carry them, so two simulators that broadcast their
// replies on one segment never answer each other.
constexpr std::uint8_t kReplyMarker0 = 0x53;
constexpr std::uint8_t kReplyMarker1 = 0x76;

// An address the device was given rather than told: by a DHCP server, or on a gateway's WAN
// side by the PPPoE or PPTP provider.
struct Lease
{
    std::uint32_t ip = 0; // host order, as the rest
    std::uint32_t netmask = 0;
    std::uint32_t gateway = 0;

    bool operator==(const Lease&) const = default;
};

struct DeviceState
{
    DeviceKind kind = DeviceKind::Storage;
    MacAddress mac{};
    std::uint32_t address = 0; // host order; the device answers from it, whatever `ip` says
    std::string name;
    std::string workgroup = "WORKGROUP";
    std::array<std::uint8_t, kVersionWidth> firmware{0x12, 0x05};
    std::string adminName = "Administrator";
    std::string adminPassword = "kestrel";
    std::int64_t clockOffset = 0; // device time = clock + offset, in milliseconds

    std::uint8_t ipMode = MODE_FIXED; // the WAN connection type on gateways
    // The written address; a device that is not on a fixed address keeps it for when it is
    // again, and reports its lease meanwhile.
    std::uint32_t ip = 0;
    std::uint32_t netmask = 0;
    std::uint32_t gateway = 0;
    std::optional<Lease> lease; // none: a device holds startingLease()

    // Gateways only.
    std::string model = "KG-4";
    std::string pppoeUser;
    std::string pppoePassword;
    std::uint32_t pptpServer = 0;
    std::string pptpUser;
    std::string pptpPassword;
    std::uint32_t lanIp = 0;
    std::uint32_t lanNetmask = 0;
    std::uint32_t lanGateway = 0;
    MacAddress lanMac{};
    std::uint8_t lanIpMode = MODE_FIXED;
    bool dhcpServer = false;
    std::uint32_t dhcpStart = 0;
    std::uint32_t dhcpEnd = 0;

    // The lease a device starts with when none is named: its segment address, with the netmask
    // and gateway it starts with.
    Lease startingLease() const { return {address, netmask, gateway}; }
};

enum class Malformation {
    None,
    CutEntry,     // the last entry's length runs past the datagram's end
    ZeroTag,      // the first entry's tag byte is 0, which ends every lookup
    OversizedName // the name entry carries 255 bytes
};

// Faults drawn at random for each reply, from the device's own seeded generator: a lossy,
// reordering segment that replays the same way for the same seed.
struct RandomFaults
{
    int lossPercent = 0;          // the reply is not sent, though the request has taken effect
    int duplicatePercent = 0;     // the reply is sent twice
    int delayMinMilliseconds = 0; // each reply waits a time drawn from [min, max], on top of
    int delayMaxMilliseconds = 0; // any fixed delay, so replies overtake each other

    bool operator==(const RandomFaults&) const = default;
};

// The first `count` datagrams of a type are lost on their way: requests before the device hears
// them, replies after it acted on their request. The count goes down as they arrive.
struct MissedRequests
{
    std::uint16_t type = 0;
    int count = 0;

    bool operator==(const MissedRequests&) const = default;
};

// Behaviour settings, most of them faults for tests of the wizard.
struct DeviceKnobs
{
    int restartMilliseconds = 20000; // silence after a write with the restart byte 1
    bool answerLogout = false;
    bool refuseLogin = false;
    std::uint16_t setStatus =
        STATUS_OK; // a set-configuration answered with another status is not applied
    std::vector<std::uint16_t> ignoredTypes;
    std::vector<MissedRequests> missedRequests;
    std::vector<MissedRequests> missedReplies;
    int delayMilliseconds = 0;
    bool duplicate = false;
    bool wrongSequence = false;         // the reply repeats the request's own number
    std::optional<MacAddress> replyMac; // another device's address in the reply header
    Malformation malformed = Malformation::None;
    RandomFaults random;
};

// One reply for the caller to send from `source`, after `delayMilliseconds`, `copies` times.
// No copies means the reply is lost: the device did its work, but nothing leaves.
struct SimReply
{
    std::vector<std::uint8_t> bytes;
    std::uint32_t source = 0; // host order
    int delayMilliseconds = 0;
    int copies = 1;

    bool lost() const { return copies == 0; }
};

class SimDevice
{
public:
    // `random` decides the random faults; a segment seeds one for each device.
    SimDevice(const SimClock& clock, DeviceState state, DeviceKnobs knobs = {},
              std::mt19937 random = std::mt19937{});

    // The answer to one datagram, or none when the request is not for this device, is of a
    // type it ignores, or the device is restarting. Any bytes are safe to hand in.
    std::optional<SimReply> handle(const std::uint8_t* datagram, int length);

    const DeviceState& state() const { return m_state; }
    const DeviceKnobs& knobs() const { return m_knobs; }
    DeviceKnobs& knobs() { return m_knobs; }
    bool isGateway() const { return m_state.kind == DeviceKind::Gateway; }
    bool isRestarting() const;
    // Counts the writes applied, so an observer can tell when the state changed.
    int revision() const { return m_revision; }
    // The address, netmask and gateway the device reports: its lease unless it is on a fixed
    // address (the storage server's one side, the gateway's WAN side).
    Lease reportedAddress() const;

    // The running clock as the device reports it: "MMDDYYYY" and "hhmmss".
    std::string dateText() const;
    std::string timeText() const;
    // Sets the clock from wire texts; either may be absent. False, and nothing changes, when a
    // present text is not a valid date or time.
    bool setDateTime(const std::optional<std::string>& date,
                     const std::optional<std::string>& time);

private:
    bool isAddressedToMe(const MessageHeader& header) const;
    static bool misses(std::vector<MissedRequests>& missed, std::uint16_t type);
    void pushDiscovery(RequestBuilder& reply) const;
    void pushConfiguration(RequestBuilder& reply) const;
    void pushInformation(RequestBuilder& reply) const;
    void pushAddress(RequestBuilder& reply) const;
    std::uint16_t login(const std::uint8_t* datagram, int length) const;
    std::uint16_t setConfiguration(const std::uint8_t* datagram, int length);
    void apply(const std::uint8_t* datagram, int length);
    std::vector<std::uint8_t> serialise(const RequestBuilder& reply) const;
    void drawRandomFaults(SimReply& answer);

    const SimClock& m_clock;
    DeviceState m_state;
    DeviceKnobs m_knobs;
    std::int64_t m_silentUntil = 0;
    int m_revision = 0;
    std::mt19937 m_random;
};
