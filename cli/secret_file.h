// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Passwords come from files or standard input, never from the command line, where every
// user of the computer could read them.
#pragma once

#include <QString>

#include <cstdio>
#include <optional>
#include <string>

// No password the servers take comes near this; a longer input is a wrong file.
constexpr int kMaxSecretBytes = 4096;

// The bytes with one line end ("\n" or "\r\n") dropped from their end, nothing else.
std::string DropOneLineEnd(std::string text);

// The password in `path` ("-": `standardInput`), line end dropped; nothing, with `error` set,
// when it cannot be read or is longer than kMaxSecretBytes.
std::optional<std::string> ReadSecretFile(const QString& path, std::FILE* standardInput,
                                          QString& error);
