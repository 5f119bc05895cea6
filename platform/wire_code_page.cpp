// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// iconv conversions between wire bytes and Unicode.
#include "platform/wire_code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct IconvCloser
{
    void operator()(iconv_t handle) const { iconv_close(handle); }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

Converter openConverter(const std::string& to, const std::string& from)
{
    iconv_t handle = iconv_open(to.c_str(), from.c_str());
    if (handle == reinterpret_cast<iconv_t>(-1)) {
        return nullptr;
    }
    return Converter(handle);
}

// Opening a converter costs more than converting a name, and a discovery decodes two texts for
// every server: each thread keeps the converters it opened, back in their initial state before
// each use. Null when iconv has no such converter.
iconv_t sharedConverter(const std::string& to, const std::string& from)
{
    thread_local std::map<std::pair<std::string, std::string>, Converter> converters;
    Converter& converter = converters[{to, from}];
    if (!converter) {
        converter = openConverter(to, from);
    } else {
        iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
    }
    return converter.get();
}

// Converts as much of `input` as converts, calling `onError` at each byte or character that
// does not; `onError` returns how many input bytes to skip and appends its stand-in to `out`.
template <typename OnError>
std::string convert(iconv_t handle, std::string_view input, OnError onError)
{
    std::string out;
    char buffer[256];
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(handle, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result != static_cast<std::size_t>(-1)) {
            continue;
        }
        if (errno == E2BIG) {
            continue;
        }
        // EILSEQ or EINVAL (a sequence cut short at the end)
        const std::size_t skip = std::min(inLeft, onError(std::string_view(in, inLeft), out));
        in += skip;
        inLeft -= skip;
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
    }
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(handle, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    return out;
}

std::size_t utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    return 4;
}

// A bare Windows code page number is the CP name of iconv.
std::string iconvNameOf(std::string_view name)
{
    std::string iconvName(name);
    if (!iconvName.empty() && std::all_of(iconvName.begin(), iconvName.end(),
                                          [](unsigned char c) { return std::isdigit(c) != 0; })) {
        iconvName = "CP" + iconvName;
    }
    return iconvName;
}

// Answers about code pages, each worked out once: asked for every text that is shown or sent,
// and the converters a system has do not change while the program runs.
class Remembered
{
public:
    template <typename Work> bool operator()(const std::string& iconvName, Work work)
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        const auto found = m_known.find(iconvName);
        if (found != m_known.end()) {
            return found->second;
        }
        return m_known.emplace(iconvName, work()).first->second;
    }

private:
    std::mutex m_lock;
    std::map<std::string, bool> m_known;
};

bool convertsBothWays(const std::string& iconvName)
{
    static Remembered known;
    return known(iconvName, [&] {
        return openConverter("UTF-8", iconvName) && openConverter(iconvName, "UTF-8");
    });
}

// Whether a text of bytes below 0x80 reads as the same ASCII text: in UTF-8 and in the Windows
// and ISO-8859 pages, which have no shift states and no lead bytes below 0x80, once iconv agrees
// for each byte. Shift_JIS, for one, reads 0x5C as the yen sign.
bool keepsAscii(const std::string& iconvName)
{
    static Remembered known;
    return known(iconvName, [&] {
        std::string upper(iconvName);
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const int number = WireCodePage::WindowsNumberOf(upper);
        const bool stateless = upper == "UTF-8" || upper.starts_with("ISO-8859-") ||
                               ((number == 874 || number == 932 || number == 936 || number == 949 ||
                                 number == 950 || (number >= 1250 && number <= 1258)) &&
                                upper.find("JIS") == std::string::npos);
        const Converter toUtf8 = stateless ? openConverter("UTF-8", iconvName) : nullptr;
        if (!toUtf8) {
            return false;
        }
        std::string ascii(0x80, '\0');
        for (int byte = 0; byte < 0x80; ++byte) {
            ascii[static_cast<std::size_t>(byte)] = static_cast<char>(byte);
        }
        return convert(toUtf8.get(), ascii,
                       [](std::string_view, std::string&) { return std::size_t{1}; }) == ascii;
    });
}

bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::toupper(x) == std::toupper(y);
    });
}

// Texts on the wire of most sites are Western European; ISO-8859-1 is built into iconv itself,
// so it is there even where the conversion modules are not.
constexpr std::string_view kLatinPages[] = {"CP1252", "ISO-8859-1"};

} // namespace

WireCodePage::WireCodePage(std::string name)
    : m_name(std::move(name)), m_keepsAscii(keepsAscii(m_name))
{
}

std::optional<WireCodePage> WireCodePage::Open(std::string_view name)
{
    return Open(name, {});
}

std::optional<WireCodePage> WireCodePage::Open(std::string_view name,
                                               const ConverterAvailable& available)
{
    const std::string iconvName = iconvNameOf(name);
    if (iconvName.empty() || !(available ? available(iconvName) : convertsBothWays(iconvName))) {
        return std::nullopt;
    }
    return WireCodePage(iconvName);
}

int WireCodePage::WindowsNumberOf(std::string_view name)
{
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto allDigits = [](std::string_view text) {
        return !text.empty() && text.size() <= 5 &&
               std::all_of(text.begin(), text.end(),
                           [](unsigned char c) { return std::isdigit(c) != 0; });
    };
    for (const std::string_view prefix : {"CP", "WINDOWS-", ""}) {
        const std::string_view rest = std::string_view(upper).substr(
            upper.starts_with(prefix) ? prefix.size() : upper.size());
        if (upper.starts_with(prefix) && allDigits(rest))
            return std::stoi(std::string(rest));
    }
    // A site may name its double-byte code page by its other names.
    static const struct
    {
        std::string_view name;
        int number;
    } kAliases[] = {{"SHIFT_JIS", 932}, {"SHIFT-JIS", 932}, {"SJIS", 932},      {"MS_KANJI", 932},
                    {"GBK", 936},       {"GB2312", 936},    {"EUC-KR", 949},    {"UHC", 949},
                    {"BIG5", 950},      {"BIG-5", 950},     {"BIG5-HKSCS", 950}};
    for (const auto& alias : kAliases) {
        if (upper == alias.name)
            return alias.number;
    }
    return 0;
}

std::string WireCodePage::NameOf(int codePage)
{
    return "CP" + std::to_string(codePage);
}

QString WireCodePage::Decode(std::string_view bytes) const
{
    // Names and workgroups are mostly plain ASCII: a discovery of thousands of servers reads
    // them without a converter.
    if (m_keepsAscii && std::all_of(bytes.begin(), bytes.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    const std::string utf8 =
        convert(sharedConverter("UTF-8", m_name), bytes, [](std::string_view, std::string& out) {
            out += "\xEF\xBF\xBD"; // U+FFFD
            return std::size_t{1};
        });
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string WireCodePage::Encode(const QString& text) const
{
    const QByteArray utf8 = text.toUtf8();
    return convert(sharedConverter(m_name, "UTF-8"),
                   std::string_view(utf8.constData(), utf8.size()),
                   [](std::string_view rest, std::string& out) {
                       out += '?';
                       return utf8SequenceLength(static_cast<unsigned char>(rest.front()));
                   });
}

QString WireCodePage::Clip(const QString& text, int maxBytes) const
{
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype width = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const int more = ByteLength(text.mid(end, width));
        if (bytes + more > maxBytes) {
            break;
        }
        bytes += more;
        end += width;
    }
    return text.left(end);
}

std::string WireCodePage::ClipBytes(std::string_view bytes, int maxBytes) const
{
    if (static_cast<int>(bytes.size()) <= maxBytes) {
        return std::string(bytes);
    }
    // Walk whole characters: a prefix that decodes without a cut sequence at its end.
    std::string_view prefix = bytes.substr(0, static_cast<std::size_t>(std::max(0, maxBytes)));
    while (!prefix.empty()) {
        iconv_t handle = sharedConverter("UTF-8", m_name);
        char* in = const_cast<char*>(prefix.data());
        std::size_t inLeft = prefix.size();
        std::string scratch(inLeft * 4 + 4, '\0');
        char* out = scratch.data();
        std::size_t outLeft = scratch.size();
        if (iconv(handle, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) ||
            errno != EINVAL) {
            break; // whole, or broken in a way that a shorter cut would not mend
        }
        prefix.remove_suffix(1);
    }
    return std::string(prefix);
}

WireCodePageChoice ResolveWireCodePage(std::string_view optionValue,
                                       std::string_view environmentValue, int languageCodePage,
                                       const ConverterAvailable& available)
{
    WireCodePageChoice choice;
    if (!optionValue.empty()) {
        choice.page = WireCodePage::Open(optionValue, available);
        if (choice.page) {
            return choice;
        }
        choice.optionUnknown = true;
        choice.message = "unknown code page \"" + std::string(optionValue) + "\" for --codepage";
    }

    // What was asked for and is missing, in the order it was tried.
    std::string unknownVariable;
    std::vector<std::string> noConverter;
    std::vector<std::string> tried;
    const auto tryName = [&](std::string_view name) {
        tried.push_back(iconvNameOf(name));
        choice.page = WireCodePage::Open(tried.back(), available);
        return choice.page.has_value();
    };

    bool found = false;
    if (!environmentValue.empty()) {
        found = tryName(environmentValue);
        if (!found) {
            unknownVariable = "unknown code page \"" + std::string(environmentValue) + "\" in " +
                              kCodePageVariable;
        }
    }
    std::vector<std::string> fallbacks = {WireCodePage::NameOf(languageCodePage)};
    fallbacks.insert(fallbacks.end(), std::begin(kLatinPages), std::end(kLatinPages));
    for (const std::string& name : fallbacks) {
        const bool triedAlready = std::any_of(
            tried.begin(), tried.end(), [&](const auto& seen) { return sameName(seen, name); });
        if (found || triedAlready) {
            continue;
        }
        found = tryName(name);
        if (!found) {
            noConverter.push_back(name);
        }
    }

    if (choice.optionUnknown) {
        return choice;
    }
    std::string list = unknownVariable;
    if (!noConverter.empty()) {
        list += list.empty() ? "no converter for " : ", no converter for ";
        for (std::size_t i = 0; i < noConverter.size(); ++i) {
            list += (i == 0 ? "" : i + 1 == noConverter.size() ? " or " : ", ") + noConverter[i];
        }
    }
    if (!found) {
        choice.message = list + "; the texts of the servers cannot be converted";
    } else if (!list.empty()) {
        choice.message = list + "; using " + choice.page->name();
    }
    return choice;
}

WireCodePage ChooseWireCodePage(std::string_view optionValue, std::string_view environmentValue,
                                int languageCodePage)
{
    return ResolveWireCodePage(optionValue, environmentValue, languageCodePage).page.value();
}
