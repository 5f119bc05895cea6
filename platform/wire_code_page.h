// Texts on the wire are byte strings in one multibyte code page; this converts between those
// bytes and what the user sees and types.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class WireCodePage
{
public:
    // A code page that iconv knows: "1252", "CP932", "cp1251", "UTF-8". Nothing when unknown.
    static std::optional<WireCodePage> Open(std::string_view name);
    // The Windows code page number's iconv name: 932 -> "CP932".
    static std::string NameOf(int codePage);

    const std::string& name() const { return m_name; }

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
    explicit WireCodePage(std::string name) : m_name(std::move(name)) {}

    std::string m_name;
};

// The command-line option wins over the environment variable, and both over the code page of
// the interface language. A name that iconv does not know is passed over.
WireCodePage ChooseWireCodePage(std::string_view optionValue, std::string_view environmentValue,
                                int languageCodePage);

// Environment variable that chooses the code page for a site whose servers were set up from
// systems in another language.
constexpr const char* kCodePageVariable = "HARRIER_CODEPAGE";
