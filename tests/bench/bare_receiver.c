// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* The yardstick for a burst of discovery replies: a UDP socket on the device port that only
 * counts what arrives, many datagrams per system call. Optionally it asks first, with one
 * discovery broadcast, as the wizard does. Runs only inside a lab namespace.
 *
 *   bare_receiver [--discover] [--count N] [--timeout-ms T] [--idle-ms I] [--port P]
 *
 * Prints "ready" once bound (after the discovery, if any), then one JSON line when N datagrams
 * arrived, nothing arrived for I ms after the first, or T ms passed:
 *   {"datagrams":N,"firstEpoch":S,"lastEpoch":S,"spanMs":MS}
 * with the wall-clock arrival of the first and the last datagram in seconds. Exit status: 0 with
 * N datagrams, 2 with fewer, 1 bad use or socket failure, 4 outside a lab namespace. */
#define _GNU_SOURCE
#include <arpa/inet.h>
#include <dirent.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

enum { kBatch = 64, kMaxDatagram = 1024, kRequestSize = 16, kMaxTimeoutMs = 600000 };
/* The wizard's own request for this much receive buffer, so both meet the same burst alike. */
static const int kReceiveBuffer = 1 << 20;
/* A discovery request: a header of type 1 and nothing else. */
static const unsigned char kDiscovery[kRequestSize] = {0, 0, 0, 0, 0, 0, 0, 0,
                                                       0, 0, 1, 0, 0, 0, 0, 0};

/* True when this process's network namespace is one of those named under /run/netns. */
static int insideNamedNamespace(void)
{
    struct stat own;
    if (stat("/proc/self/ns/net", &own) != 0)
        return 0;
    DIR* named = opendir("/run/netns");
    if (!named)
        return 0;
    int found = 0;
    const struct dirent* entry;
    while ((entry = readdir(named)) != NULL) {
        char path[300];
        struct stat candidate;
        snprintf(path, sizeof path, "/run/netns/%s", entry->d_name);
        if (entry->d_name[0] != '.' && stat(path, &candidate) == 0 &&
            candidate.st_dev == own.st_dev && candidate.st_ino == own.st_ino)
            found = 1;
    }
    closedir(named);
    return found;
}

static double nowSeconds(clockid_t clock)
{
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int numberArgument(int argc, char** argv, int* i, int lowest, int highest, int* value)
{
    if (*i + 1 >= argc)
        return 0;
    char* end = NULL;
    const long parsed = strtol(argv[++*i], &end, 10);
    if (*end != '\0' || parsed < lowest || parsed > highest)
        return 0;
    *value = (int)parsed;
    return 1;
}

int main(int argc, char** argv)
{
    int discover = 0, count = 1, timeoutMs = 10000, idleMs = 2000, port = 8097;
    for (int i = 1; i < argc; ++i) {
        int ok = 1;
        if (strcmp(argv[i], "--discover") == 0)
            discover = 1;
        else if (strcmp(argv[i], "--count") == 0)
            ok = numberArgument(argc, argv, &i, 1, 1000000, &count);
        else if (strcmp(argv[i], "--timeout-ms") == 0)
            ok = numberArgument(argc, argv, &i, 1, kMaxTimeoutMs, &timeoutMs);
        else if (strcmp(argv[i], "--idle-ms") == 0)
            ok = numberArgument(argc, argv, &i, 1, kMaxTimeoutMs, &idleMs);
        else if (strcmp(argv[i], "--port") == 0)
            ok = numberArgument(argc, argv, &i, 1, 65535, &port);
        else
            ok = 0;
        if (!ok) {
            fprintf(stderr, "usage: bare_receiver [--discover] [--count N] [--timeout-ms T] "
                            "[--idle-ms I] [--port P]\n");
            return 1;
        }
    }
    if (!insideNamedNamespace()) {
        fprintf(stderr, "bare_receiver: runs only inside a lab namespace (ip netns exec ...)\n");
        return 4;
    }

    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    struct sockaddr_in local = {.sin_family = AF_INET, .sin_port = htons((unsigned short)port)};
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (fd < 0 || setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0 ||
        bind(fd, (const struct sockaddr*)&local, sizeof local) != 0) {
        fprintf(stderr, "bare_receiver: UDP port %d: %s\n", port, strerror(errno));
        return 1;
    }
    if (setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &kReceiveBuffer, sizeof kReceiveBuffer) != 0)
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer, sizeof kReceiveBuffer);
    if (discover) {
        /* By the lab host's default route, which lies on its segment. */
        struct sockaddr_in everyone = local;
        everyone.sin_addr.s_addr = htonl(INADDR_BROADCAST);
        if (sendto(fd, kDiscovery, sizeof kDiscovery, 0, (const struct sockaddr*)&everyone,
                   sizeof everyone) != (ssize_t)sizeof kDiscovery) {
            fprintf(stderr, "bare_receiver: discovery not sent: %s\n", strerror(errno));
            return 1;
        }
    }
    printf("ready\n");
    fflush(stdout);

    static unsigned char buffers[kBatch][kMaxDatagram];
    struct iovec data[kBatch];
    struct mmsghdr messages[kBatch];
    int received = 0;
    double first = 0, last = 0;
    const double deadline = nowSeconds(CLOCK_MONOTONIC) + timeoutMs / 1000.0;
    double idleUntil = deadline;
    while (received < count) {
        const double now = nowSeconds(CLOCK_MONOTONIC);
        const double until = idleUntil < deadline ? idleUntil : deadline;
        if (now >= until)
            break;
        struct pollfd readable = {.fd = fd, .events = POLLIN};
        if (poll(&readable, 1, (int)((until - now) * 1000) + 1) <= 0)
            continue;
        memset(messages, 0, sizeof messages);
        for (int i = 0; i < kBatch; ++i) {
            data[i].iov_base = buffers[i];
            data[i].iov_len = kMaxDatagram;
            messages[i].msg_hdr.msg_iov = &data[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        const int n = recvmmsg(fd, messages, kBatch, MSG_DONTWAIT, NULL);
        if (n <= 0)
            continue;
        const double arrival = nowSeconds(CLOCK_REALTIME);
        for (int i = 0; i < n; ++i) {
            /* Our own request comes back to us; it is no reply. */
            if (discover && messages[i].msg_len == kRequestSize &&
                memcmp(buffers[i], kDiscovery, kRequestSize) == 0)
                continue;
            if (received++ == 0)
                first = arrival;
            last = arrival;
        }
        if (received > 0)
            idleUntil = nowSeconds(CLOCK_MONOTONIC) + idleMs / 1000.0;
    }
    printf("{\"datagrams\":%d,\"firstEpoch\":%.6f,\"lastEpoch\":%.6f,\"spanMs\":%.3f}\n", received,
           first, last, (last - first) * 1000.0);
    close(fd);
    return received >= count ? 0 : 2;
}
