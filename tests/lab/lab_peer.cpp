// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A scripted UDP peer for the lab namespaces: reports every datagram it hears with the address it
// was sent to, sends datagrams from a chosen address and port, or asks the segment by broadcast
// and reports the replies. Plain POSIX (no Qt); every wait is bounded.
//
//   lab_peer listen [--port 8097] [--count N] [--timeout-ms T]
//   lab_peer send --to ADDR [--port 8097] [--from-port P] [--source ADDR] (--hex HEX | --len N)...
//   lab_peer ask --hex HEX [--port 8097] [--count N] [--timeout-ms T]
//   lab_peer noise --to ADDR --count N [--hex MAC] [--rate PER_SECOND] [--seed S]
//   lab_peer forge --to ADDR --count N [--unasked U] [--rate PER_SECOND] [--replay-ms MS]
//                  [--timeout-ms T] [--seed S] [--port 8097]
//
// listen prints "ready" once bound. Each datagram heard becomes one line:
//   {"from":"10.70.0.11","sport":8097,"to":"255.255.255.255","len":52,"hex":"..."}
// send sends its payloads in order from one socket; --len N is N bytes with byte i = i mod 256.
// To 255.255.255.255 one copy leaves by every broadcast interface, with or without a route.
// ask binds the port, broadcasts the request the same way and prints the replies, leaving out
// its own echoes. forge answers the requests of the wizard at ADDR the way a hostile host
// would (see forge() below) and reports each as a JSON line. Exit status: 0 done, 1 bad use or
// socket failure, 2 timed out before N datagrams (forge: N requests), 4 started outside a lab
// namespace.
#include "inside_lab.h"
#include "platform/network_interfaces.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <random>
#include <set>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kExitOk = 0;
constexpr int kExitUsage = 1;
constexpr int kExitTimeout = 2;
constexpr int kExitOutsideLab = 4;
constexpr int kMaxTimeoutMs = 600000;
constexpr int kMaxCount = 100000;

struct Options
{
    std::string command;
    int port = 8097;
    int fromPort = 0;
    int count = 1;
    int timeoutMs = 5000;
    std::optional<in_addr> to;
    std::optional<in_addr> source;
    std::vector<Bytes> payloads;
    int rate = 10000;
    int seed = 1;
    int unasked = 0;
    int replayMs = 1000;
};

std::optional<Bytes> parseHex(const std::string& hex)
{
    if (hex.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = hex.substr(i, 2);
        const long value = std::strtol(pair.c_str(), &end, 16);
        if (*end != '\0')
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

std::string toHex(const std::uint8_t* bytes, std::size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

std::string dotted(in_addr address)
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

bool parseNumber(const char* text, int low, int high, int& out)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool parseAddress(const char* text, std::optional<in_addr>& out)
{
    in_addr address{};
    if (inet_pton(AF_INET, text, &address) != 1)
        return false;
    out = address;
    return true;
}

std::optional<Options> parse(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    Options options;
    options.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const char* value = argv[++i];
        bool good = true;
        if (name == "--port")
            good = parseNumber(value, 1, 65535, options.port);
        else if (name == "--from-port")
            good = parseNumber(value, 0, 65535, options.fromPort);
        else if (name == "--count")
            good = parseNumber(value, 1, kMaxCount, options.count);
        else if (name == "--timeout-ms")
            good = parseNumber(value, 1, kMaxTimeoutMs, options.timeoutMs);
        else if (name == "--rate")
            good = parseNumber(value, 1, 1000000, options.rate);
        else if (name == "--seed")
            good = parseNumber(value, 0, 1 << 30, options.seed);
        else if (name == "--unasked")
            good = parseNumber(value, 0, kMaxCount, options.unasked);
        else if (name == "--replay-ms")
            good = parseNumber(value, 0, kMaxTimeoutMs, options.replayMs);
        else if (name == "--to")
            good = parseAddress(value, options.to);
        else if (name == "--source")
            good = parseAddress(value, options.source);
        else if (name == "--hex") {
            const auto bytes = parseHex(value);
            good = bytes.has_value();
            if (good)
                options.payloads.push_back(*bytes);
        } else if (name == "--len") {
            int length = 0;
            good = parseNumber(value, 0, 65507, length);
            Bytes bytes(static_cast<std::size_t>(length));
            for (std::size_t b = 0; b < bytes.size(); ++b)
                bytes[b] = static_cast<std::uint8_t>(b);
            options.payloads.push_back(bytes);
        } else
            good = false;
        if (!good) {
            std::fprintf(stderr, "lab_peer: bad option %s %s\n", name.c_str(), value);
            return std::nullopt;
        }
    }
    return options;
}

// Without `shared` the port is ours alone, as a program that holds it would have it.
int openSocket(std::optional<in_addr> source, int port, bool shared = false)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (fd < 0)
        return -1;
    const int one = 1;
    if (shared && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0) {
        ::close(fd);
        return -1;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<std::uint16_t>(port));
    local.sin_addr.s_addr = source ? source->s_addr : htonl(INADDR_ANY);
    if (::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one) != 0 ||
        ::setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &one, sizeof one) != 0 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        std::fprintf(stderr, "lab_peer: socket on port %d: %s\n", port, std::strerror(errno));
        ::close(fd);
        return -1;
    }
    return fd;
}

struct Interfaces
{
    std::set<unsigned> broadcastIndexes; // one entry per interface, however many addresses
    std::set<std::uint32_t> ownAddresses;
};

Interfaces listInterfaces()
{
    Interfaces result;
    for (const LocalInterface& interface : ListIPv4Interfaces()) {
        result.ownAddresses.insert(interface.address);
        if (interface.up && interface.broadcast && !interface.loopback && interface.index != 0)
            result.broadcastIndexes.insert(interface.index);
    }
    return result;
}

// One datagram to `to`:`port`, by interface `index` when non-zero. Returns false on failure.
// Naming the interface also names the source address, or the kernel would pick its own.
bool sendOne(int fd, const Bytes& payload, in_addr to, int port, unsigned index, in_addr source)
{
    sockaddr_in destination{};
    destination.sin_family = AF_INET;
    destination.sin_port = htons(static_cast<std::uint16_t>(port));
    destination.sin_addr = to;
    iovec data{const_cast<std::uint8_t*>(payload.data()), payload.size()};
    msghdr message{};
    message.msg_name = &destination;
    message.msg_namelen = sizeof destination;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    if (index != 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = IPPROTO_IP;
        header->cmsg_type = IP_PKTINFO;
        header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo info{};
        info.ipi_ifindex = static_cast<int>(index);
        info.ipi_spec_dst = source;
        std::memcpy(CMSG_DATA(header), &info, sizeof info);
    }
    if (::sendmsg(fd, &message, 0) != static_cast<ssize_t>(payload.size())) {
        std::fprintf(stderr, "lab_peer: send to %s: %s\n", dotted(to).c_str(),
                     std::strerror(errno));
        return false;
    }
    return true;
}

// A limited broadcast leaves by every broadcast interface; anything else by the routing table.
bool sendPayload(int fd, const Bytes& payload, in_addr to, int port, in_addr source)
{
    if (to.s_addr != htonl(INADDR_BROADCAST))
        return sendOne(fd, payload, to, port, 0, source);
    const Interfaces interfaces = listInterfaces();
    bool all = !interfaces.broadcastIndexes.empty();
    for (unsigned index : interfaces.broadcastIndexes)
        all = sendOne(fd, payload, to, port, index, source) && all;
    return all;
}

// Prints up to `count` datagrams within the time-out; returns how many were printed.
int report(int fd, int count, int timeoutMs, const std::set<std::uint32_t>& skipSenders)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int printed = 0;
    std::vector<std::uint8_t> buffer(65536);
    while (printed < count) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(left)) <= 0)
            continue;
        sockaddr_in from{};
        iovec data{buffer.data(), buffer.size()};
        alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
        msghdr message{};
        message.msg_name = &from;
        message.msg_namelen = sizeof from;
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t length = ::recvmsg(fd, &message, 0);
        if (length < 0 || skipSenders.count(from.sin_addr.s_addr))
            continue;
        in_addr to{};
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header;
             header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_PKTINFO) {
                in_pktinfo info{};
                std::memcpy(&info, CMSG_DATA(header), sizeof info);
                to = info.ipi_addr;
            }
        }
        std::printf("{\"from\":\"%s\",\"sport\":%d,\"to\":\"%s\",\"len\":%zd,\"hex\":\"%s\"}\n",
                    dotted(from.sin_addr).c_str(), ntohs(from.sin_port), dotted(to).c_str(), length,
                    toHex(buffer.data(), static_cast<std::size_t>(length)).c_str());
        std::fflush(stdout);
        ++printed;
    }
    return printed;
}

// A hostile segment: `count` datagrams that no wizard may act on, at `rate` a second. Random
// bytes and lengths (0 to 2,000), wrong types, other servers' addresses, and for `mac` only
// sequence numbers from 5000 on, which a short session never reaches (stale, replayed).
int noise(int fd, const Options& options, in_addr to)
{
    std::mt19937 random(static_cast<std::uint32_t>(options.seed));
    const auto below = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };
    const Bytes mac = options.payloads.empty() ? Bytes(6, 0) : options.payloads.front();
    const auto start = std::chrono::steady_clock::now();
    int sent = 0;
    for (int i = 0; i < options.count; ++i) {
        Bytes d;
        const int kind = below(6);
        if (kind == 0 || kind == 5) {
            d.resize(static_cast<std::size_t>(kind == 5 ? below(16) : below(2001)));
            for (auto& b : d)
                b = static_cast<std::uint8_t>(random());
        } else {
            d.assign(16, 0);
            for (int b = 0; b < 6; ++b)
                d[b] = kind == 2 ? static_cast<std::uint8_t>(random())
                                 : mac[std::size_t(b) % mac.size()];
            const int type = kind == 1 ? 6 + below(65530) : 2 + below(4);
            const int sequence = kind == 2 ? below(10000) : 5000 + below(5000);
            d[8] = std::uint8_t(sequence);
            d[9] = std::uint8_t(sequence >> 8);
            d[10] = std::uint8_t(type);
            d[11] = std::uint8_t(type >> 8);
            d[12] = std::uint8_t(below(4));
            // Entries, the last one often running past the end.
            const int entries = below(20);
            for (int e = 0; e < entries && d.size() < 1000; ++e) {
                const int length = below(256);
                d.push_back(std::uint8_t(below(31)));
                d.push_back(std::uint8_t(length));
                const int present = kind == 4 && e + 1 == entries ? below(length + 1) : length;
                for (int b = 0; b < present; ++b)
                    d.push_back(static_cast<std::uint8_t>(random()));
            }
        }
        if (sendPayload(fd, d, to, options.port, in_addr{}))
            ++sent;
        if (i % 100 == 99) {
            const auto due = start + std::chrono::microseconds(1000000LL * (i + 1) / options.rate);
            std::this_thread::sleep_until(due);
        }
    }
    std::printf("{\"sent\":%d}\n", sent);
    return kExitOk;
}

// The device protocol as a hostile host sees it, written out here so that the peer shares no
// code with the wizard: a 16-byte header (mac, marker, sequence, type, status; little-endian),
// then tag, length, value entries.
constexpr std::size_t kHeaderBytes = 16;
constexpr int kSequenceModulus = 10000;
constexpr int kGetConfig = 2;
constexpr int kLogin = 3;
constexpr int kSetConfig = 4;
constexpr int kGetInfo = 5;
constexpr int kLogout = 10;
constexpr int kAnsweredTypes[] = {kGetConfig, kLogin, kSetConfig, kGetInfo};
enum Tag : std::uint8_t {
    kName = 1,
    kVersion = 2,
    kDate = 3,
    kTime = 4,
    kAddress = 5,
    kGateway = 6,
    kNetmask = 7,
    kAddressMode = 8,
    kWorkgroup = 9,
    kMac = 12,
};
constexpr std::uint8_t kRequestMarker[2] = {0x43, 0x6C};
constexpr std::uint8_t kReplyMarker[2] = {0x53, 0x76};
// Refused, for a login; "setup in use", for a write: either one would show a message.
constexpr std::uint8_t kForgedStatus = 1;

void pushEntry(Bytes& d, std::uint8_t tag, const Bytes& value)
{
    d.push_back(tag);
    d.push_back(static_cast<std::uint8_t>(value.size()));
    d.insert(d.end(), value.begin(), value.end());
}

Bytes text(const char* value, std::size_t width)
{
    Bytes bytes(width, 0);
    std::memcpy(bytes.data(), value, std::min(width, std::strlen(value)));
    return bytes;
}

// A reply as a server would send it, with a payload the wizard would take whole: a complete
// storage configuration, a details view, a refused login, a write that found the setup in use.
Bytes forgedReply(int type, const std::uint8_t* mac, int sequence)
{
    Bytes d(kHeaderBytes, 0);
    std::memcpy(d.data(), mac, 6);
    d[6] = kReplyMarker[0];
    d[7] = kReplyMarker[1];
    d[8] = std::uint8_t(sequence);
    d[9] = std::uint8_t(sequence >> 8);
    d[10] = std::uint8_t(type);
    d[11] = std::uint8_t(type >> 8);
    const Bytes address = {10, 99, 0, 1};
    const Bytes netmask = {255, 255, 0, 0};
    const Bytes gateway = {10, 99, 255, 254};
    switch (type) {
    case kGetConfig:
        pushEntry(d, kName, text("FORGED", 16));
        pushEntry(d, kDate, text("01012030", 8));
        pushEntry(d, kTime, text("000000", 6));
        pushEntry(d, kAddressMode, {0});
        pushEntry(d, kAddress, address);
        pushEntry(d, kNetmask, netmask);
        pushEntry(d, kGateway, gateway);
        break;
    case kLogin:
    case kSetConfig:
        d[12] = kForgedStatus;
        break;
    case kGetInfo:
        pushEntry(d, kName, text("FORGED", 16));
        pushEntry(d, kWorkgroup, text("FORGERY", 16));
        pushEntry(d, kVersion, {0x12, 0x05});
        pushEntry(d, kMac, Bytes(mac, mac + 6));
        pushEntry(d, kAddressMode, {0});
        pushEntry(d, kAddress, address);
        pushEntry(d, kNetmask, netmask);
        pushEntry(d, kGateway, gateway);
        break;
    default:
        break;
    }
    return d;
}

struct HeardRequest
{
    std::uint8_t mac[6];
    int sequence;
    int type;
};

// A request to a server: the request marker, a type the servers answer or a logout, a mac.
std::optional<HeardRequest> asRequest(const std::uint8_t* d, ssize_t length)
{
    if (length < ssize_t(kHeaderBytes) || d[6] != kRequestMarker[0] || d[7] != kRequestMarker[1])
        return std::nullopt;
    HeardRequest request{};
    std::memcpy(request.mac, d, 6);
    request.sequence = d[8] | (d[9] << 8);
    request.type = d[10] | (d[11] << 8);
    const bool known =
        request.type == kLogout || (request.type >= kGetConfig && request.type <= kGetInfo);
    const bool named = std::any_of(request.mac, request.mac + 6, [](auto b) { return b != 0; });
    return known && named ? std::optional(request) : std::nullopt;
}

// A forger on the segment: replies with the server's mac and a number the wizard could take,
// which must still change nothing. For each request heard it answers at once with every other
// type numbered as the reply would be, and with the request's own type numbered ahead; after
// `replayMs`, when the server has answered, it replays the answered number. From start-up on
// it sends `unasked` replies (details first, then configuration, login, write, in turn) for
// made-up servers at `rate` a second. It never answers first with the right type and number:
// the protocol has no authentication, so such a reply is the server's as far as anyone can
// tell. That is also why a logout, which the servers leave unanswered, gets no replay.
int forge(int fd, const Options& options, in_addr to)
{
    using Clock = std::chrono::steady_clock;
    struct Replay
    {
        Clock::time_point due;
        Bytes datagram;
        int type;
        int sequence;
    };
    constexpr int kUnaskedTypes[] = {kGetInfo, kGetConfig, kLogin, kSetConfig};
    std::mt19937 random(static_cast<std::uint32_t>(options.seed));
    const std::set<std::uint32_t> own = listInterfaces().ownAddresses;
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::milliseconds(options.timeoutMs);
    std::deque<Replay> replays;
    int sent = 0;
    int unasked = 0;
    int answered = 0;
    int replayed = 0;
    const auto send = [&](const Bytes& d) {
        if (sendOne(fd, d, to, options.port, 0, in_addr{}))
            ++sent;
    };
    std::vector<std::uint8_t> buffer(65536);
    while (Clock::now() < deadline) {
        const auto now = Clock::now();
        const long long dueUnasked = std::min<long long>(
            options.unasked,
            std::chrono::duration_cast<std::chrono::microseconds>(now - start).count() *
                options.rate / 1000000);
        const bool flooding = unasked < options.unasked;
        for (; unasked < dueUnasked; ++unasked) {
            std::uint8_t mac[6];
            for (auto& b : mac)
                b = static_cast<std::uint8_t>(random());
            mac[0] |= 0x02; // locally administered, never all zero
            send(forgedReply(kUnaskedTypes[unasked % 4], mac, 0));
        }
        if (flooding && unasked == options.unasked) {
            std::printf("{\"unasked\":%d,\"sent\":%d}\n", unasked, sent);
            std::fflush(stdout);
        }
        while (!replays.empty() && replays.front().due <= now) {
            send(replays.front().datagram);
            ++replayed;
            std::printf("{\"replayed\":{\"type\":%d,\"sequence\":%d},\"sent\":%d}\n",
                        replays.front().type, replays.front().sequence, sent);
            std::fflush(stdout);
            replays.pop_front();
        }
        if (answered >= options.count && replays.empty() && unasked == options.unasked)
            break;

        auto until = deadline;
        if (!replays.empty())
            until = std::min(until, replays.front().due);
        if (unasked < options.unasked)
            until = std::min(until, now + std::chrono::milliseconds(5));
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, std::max<int>(0, int(wait.count()))) <= 0)
            continue;
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t length = ::recvfrom(fd, buffer.data(), buffer.size(), 0,
                                          reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (length < 0 || own.count(from.sin_addr.s_addr) || answered >= options.count)
            continue;
        const std::optional<HeardRequest> request = asRequest(buffer.data(), length);
        if (!request)
            continue;
        const int next = (request->sequence + 1) % kSequenceModulus;
        const int sentBefore = sent;
        for (int type : kAnsweredTypes)
            if (type != request->type)
                send(forgedReply(type, request->mac, next));
        for (int ahead = 2; ahead <= 3; ++ahead)
            send(forgedReply(request->type, request->mac,
                             (request->sequence + ahead) % kSequenceModulus));
        if (request->type != kLogout)
            replays.push_back({Clock::now() + std::chrono::milliseconds(options.replayMs),
                               forgedReply(request->type, request->mac, next), request->type,
                               next});
        ++answered;
        std::printf("{\"request\":{\"type\":%d,\"sequence\":%d},\"forged\":%d,\"sent\":%d}\n",
                    request->type, request->sequence, sent - sentBefore, sent);
        std::fflush(stdout);
    }
    std::printf("{\"sent\":%d,\"unasked\":%d,\"answered\":%d,\"replayed\":%d}\n", sent, unasked,
                answered, replayed);
    std::fflush(stdout);
    return answered >= options.count ? kExitOk : kExitTimeout;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: lab_peer listen|send|ask|noise|forge [options], see lab_peer.cpp\n");
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv)
{
    if (!RequireLabNamespace("lab_peer"))
        return kExitOutsideLab;
    const std::optional<Options> options = parse(argc, argv);
    if (!options)
        return usage();

    if (options->command == "listen") {
        const int fd = openSocket(std::nullopt, options->port);
        if (fd < 0)
            return kExitUsage;
        std::printf("ready\n");
        std::fflush(stdout);
        const int heard = report(fd, options->count, options->timeoutMs, {});
        ::close(fd);
        return heard == options->count ? kExitOk : kExitTimeout;
    }
    if (options->command == "send") {
        if (!options->to || options->payloads.empty())
            return usage();
        const int fd = openSocket(options->source, options->fromPort);
        if (fd < 0)
            return kExitUsage;
        bool sent = true;
        for (const Bytes& payload : options->payloads)
            sent = sendPayload(fd, payload, *options->to, options->port,
                               options->source.value_or(in_addr{})) &&
                   sent;
        ::close(fd);
        return sent ? kExitOk : kExitUsage;
    }
    if (options->command == "ask") {
        if (options->payloads.size() != 1)
            return usage();
        const int fd = openSocket(std::nullopt, options->port);
        if (fd < 0)
            return kExitUsage;
        in_addr broadcast{};
        broadcast.s_addr = htonl(INADDR_BROADCAST);
        if (!sendPayload(fd, options->payloads.front(), broadcast, options->port, in_addr{})) {
            ::close(fd);
            return kExitUsage;
        }
        const int heard =
            report(fd, options->count, options->timeoutMs, listInterfaces().ownAddresses);
        ::close(fd);
        return heard == options->count ? kExitOk : kExitTimeout;
    }
    if (options->command == "noise") {
        if (!options->to)
            return usage();
        const int fd = openSocket(std::nullopt, 0);
        if (fd < 0)
            return kExitUsage;
        const int result = noise(fd, *options, *options->to);
        ::close(fd);
        return result;
    }
    if (options->command == "forge") {
        if (!options->to)
            return usage();
        // The port is shared: the forger hears the wizard's broadcasts wherever it runs.
        const int fd = openSocket(std::nullopt, options->port, true);
        if (fd < 0)
            return kExitUsage;
        std::printf("ready\n");
        std::fflush(stdout);
        const int result = forge(fd, *options, *options->to);
        ::close(fd);
        return result;
    }
    return usage();
}
