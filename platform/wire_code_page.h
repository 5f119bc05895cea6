// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts on the wire are byte strings in one multibyte code page; this converts between those
// bytes and what the user sees and types.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whether a converter both ways between UTF-8 and the code page of this iconv name exists.
// Tests hand in a narrower one to play a system that lacks some converters.
using ConverterAvailable = std::function<bool(const std::string& iconvName)>;

class WireCodePage
{
public:
    // A code page that iconv knows: "1252", "CP932", "cp1251", "UTF-8". Nothing when unknown.
    static std::optional<WireCodePage> Open(std::string_view name);
    static std::optional<WireCodePage> Open(std::string_view name,
                                            const ConverterAvailable& available);
    // The Windows code page number's iconv name: 932 -> "CP932".
    static std::string NameOf(int codePage);

    const std::string& name() const { return m_name; }
    // The Windows number of this code page ("CP932", "SJIS" -> 932), which the name rule and
    // the details rows judge lead bytes by; 0 for one without a number (UTF-8, ISO-8859-1).
    int windowsNumber() const { return WindowsNumberOf(m_name); }
    static int WindowsNumberOf(std::string_view name);

    // Bytes that do not decode show as U+FFFD, one per byte that could not be read.
    QString Decode(std::string_view bytes) const;
    // A character the code page lacks goes out as '?'.
    std::string Encode(const QString& text) const;
    int ByteLength(const QString& text) const { return static_cast<int>(Encode(text).size()); }
    // The longest prefix of `text`, whole characters only, that fits in `maxBytes`.
    QString Clip(const QString& text, int maxBytes) const;
    // The first at most `maxBytes` bytes, never ending in the middle of a character.
    std::string ClipBytes(std::string_view bytes, int maxBytes) const;

private:
    explicit WireCodePage(std::string name);

    std::string m_name;
    bool m_keepsAscii = false; // bytes below 0x80 read as ASCII, so such texts need no converter
};

struct WireCodePageChoice
{
    std::optional<WireCodePage> page; // nothing when not even the Latin code pages convert
    bool optionUnknown = false;       // the command-line option names a page iconv lacks
    // One line for standard error: why the option is refused or why no page converts; with a
    // page and a known option, what was missing and what stands in for it.
    std::string message;
};

// The command-line option wins over the environment variable, and both over the code page of
// the interface language. Without a converter for any of them the Latin pages stand in:
// CP1252, then ISO-8859-1, which iconv has even without its conversion modules. Messages are
// single lines for standard error.
WireCodePageChoice ResolveWireCodePage(std::string_view optionValue,
                                       std::string_view environmentValue, int languageCodePage,
                                       const ConverterAvailable& available = {});

// The same choice where a missing converter is nobody's concern but the page: a name that
// iconv does not know is passed over. Throws std::bad_optional_access when no page at all
// converts.
WireCodePage ChooseWireCodePage(std::string_view optionValue, std::string_view environmentValue,
                                int languageCodePage);

// Environment variable that chooses the code page for a site whose servers were set up from
// systems in another language.
constexpr const char* kCodePageVariable = "HARRIER_CODEPAGE";
