// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which help page the Help button opens: the user's Windows-style locale code, then a fixed
// table of fifteen codes with English for everything else.
#pragma once

#include <functional>
#include <string>

// The eight upper-case hexadecimal digits of the Windows locale identifier for a POSIX locale
// name ("fr_FR.UTF-8" -> "0000040C"); empty for C, POSIX or an unknown locale.
std::string WindowsLocaleCode(const std::string& posixLocale);

// The locale name that governs messages: LC_ALL, LC_MESSAGES, LANG, first one set.
std::string MessagesLocale(const std::function<std::string(const char*)>& environment);

// "fre_harrier.html" for "0000040C"; exact, case-sensitive comparison; "eng_harrier.html"
// when nothing matches.
std::string HelpFileForLocale(const std::string& localeCode);

constexpr const char* kEnglishHelpFile = "eng_harrier.html";
// F1 opens the page named after the program: an index of the sixteen languages.
constexpr const char* kHelpIndexFile = "harrier.html";

// The chosen file in `folder`, or the English file of the same folder when it is missing.
std::string HelpFilePath(const std::string& folder, const std::string& localeCode,
                         const std::function<bool(const std::string&)>& fileExists);
