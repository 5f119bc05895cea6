// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lab tools send broadcasts to the device port; they refuse to run anywhere but inside a
// namespace made with `ip netns add`, so a slip in a test cannot reach a real network.
#pragma once

#include <cstdio>
#include <dirent.h>
#include <string>
#include <sys/stat.h>

// True when this process's network namespace is one of those named under /run/netns.
inline bool InsideNamedNetworkNamespace()
{
    struct stat own
    {
    };
    if (stat("/proc/self/ns/net", &own) != 0)
        return false;
    DIR* named = opendir("/run/netns");
    if (!named)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(named)) {
        struct stat candidate
        {
        };
        const std::string path = std::string("/run/netns/") + entry->d_name;
        if (entry->d_name[0] != '.' && stat(path.c_str(), &candidate) == 0 &&
            candidate.st_dev == own.st_dev && candidate.st_ino == own.st_ino)
            found = true;
    }
    closedir(named);
    return found;
}

// Prints why and returns false outside the lab.
inline bool RequireLabNamespace(const char* tool)
{
    if (InsideNamedNetworkNamespace())
        return true;
    std::fprintf(stderr, "%s: runs only inside a lab namespace (ip netns exec ...)\n", tool);
    return false;
}
