// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A desired-state document is typed by hand or written by other tools: the input is one
// document. The reader may refuse it, but never crashes or hangs, names the line of every fault,
// and hands back nothing to apply along with a refusal.
#include "cli/apply_document.h"
#include "fuzz_input.h"
#include "platform/wire_code_page.h"

#include <algorithm>
#include <string>

namespace {

// Names are judged in bytes of the code page: a multibyte one makes that count differ from
// the characters'.
const WireCodePage& codePage()
{
    static const WireCodePage page = [] {
        if (auto multibyte = WireCodePage::Open("CP932"))
            return *multibyte;
        return *WireCodePage::Open("CP1252");
    }();
    return page;
}

// The line a refusal names, as "line N: " at its start; 0 when it names none.
long namedLine(const QString& error)
{
    static const QLatin1String prefix("line ");
    if (!error.startsWith(prefix))
        return 0;
    const qsizetype colon = error.indexOf(QLatin1Char(':'), prefix.size());
    if (colon < 0 || colon + 1 >= error.size() || error.at(colon + 1) != QLatin1Char(' '))
        return 0;
    bool number = false;
    const long line = error.mid(prefix.size(), colon - prefix.size()).toLong(&number);
    return number ? line : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A parser may point just past the last line, at the end of the text.
    const long lines = 1 + static_cast<long>(std::count(text.begin(), text.end(), '\n'));

    const ApplyDocument document = ReadApplyDocument(text, QStringLiteral("/srv/site"), codePage());

    if (!document.error.isEmpty()) {
        require(document.entries.empty(), "a refused document gives nothing to apply");
        // A document without a single server (empty, comments, an empty list) is refused as a
        // whole: there is no line to point at.
        if (document.error == QLatin1String("the document names no server"))
            return 0;
        const long line = namedLine(document.error);
        require(line >= 1, "a refusal names its line");
        require(line <= lines, "a refusal names a line of the document");
        return 0;
    }
    require(!document.entries.empty(), "a usable document names a server");
    for (const ApplyEntry& entry : document.entries)
        require(entry.line >= 1 && entry.line <= lines,
                "an entry starts on a line of the document");
    return 0;
}
