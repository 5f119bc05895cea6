// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every fuzzer here shares: its input read front to back, and the stop on a broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The message names the promise, so that a finding reads as the fault it is.
inline void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        __builtin_trap();
    }
}

// Past its end every byte reads as zero, so that a short input still plays to the end.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool done() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::uint16_t le16()
    {
        const std::uint8_t low = byte();
        return static_cast<std::uint16_t>(low | (byte() << 8));
    }
    // One entry of a table.
    template <typename T, std::size_t N> const T& pick(const T (&table)[N])
    {
        return table[byte() % N];
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};
