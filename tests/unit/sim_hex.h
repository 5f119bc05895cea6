// Hex text <-> bytes for the simulator's tests, so datagrams read like a capture.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Every pair of hex digits is one byte; spaces and other separators are skipped.
inline Bytes hexBytes(const std::string& text)
{
    Bytes bytes;
    int high = -1;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            continue;
        const int nibble = std::isdigit(static_cast<unsigned char>(c))
                               ? c - '0'
                               : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        if (high < 0) {
            high = nibble;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | nibble));
            high = -1;
        }
    }
    return bytes;
}

// Upper-case hex without separators: mismatches print as comparable text.
inline std::string hexText(const Bytes& bytes)
{
    std::string text;
    char pair[3];
    for (const std::uint8_t b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        text += pair;
    }
    return text;
}
