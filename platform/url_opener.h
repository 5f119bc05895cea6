// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hands a web address or a file to the desktop's default application, as a separate process.
// Behind an interface so tests can see what would be opened.
#pragma once

#include <QString>

class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QString& urlOrPath) = 0;
};

class DesktopUrlOpener : public UrlOpener
{
public:
    bool open(const QString& urlOrPath) override;
};
