// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Discovery reply texts, read by position within the zero-filled receive record.
#include "core/discovery_reply.h"
#include "wire_bytes.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

namespace {

// One receive record's payload and the two texts expected from it.
struct Case
{
    const char* name;
    Bytes payload;
    std::string expectedName;
    std::string expectedWorkgroup;
};

// Test names say which case, not its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Texts are taken in order, the first as name and the second as workgroup, and their tags are
// never read. Each text is cut to 127 bytes even when 255 are given.
const Case kCases[] = {
    {"nameThenWorkgroup", join({text(1, "NAS-01"), text(9, "OFFICE")}), "NAS-01", "OFFICE"},
    {"headerOnlyGivesEmptyTexts", {}, "", ""},
    {"swappedFieldsShownAsTheyCome", join({text(9, "OFFICE"), text(1, "NAS-01")}), "OFFICE",
     "NAS-01"},
    {"zeroByteInsideValue", join({text(1, std::string("AB\0CD", 5)), text(9, "W")}), "AB", "W"},
    {"tagsAreNotLookedAt", join({text(0, "x"), text(0, "y")}), "x", "y"},
    {"replyEndingAfterTheName", text(1, "solo"), "solo", ""},
    {"longNameCutTo127", join({text(1, std::string(200, 'n')), text(9, "W")}),
     std::string(127, 'n'), "W"},
    {"longestValuesStayInsideTheRecord",
     join({text(1, std::string(255, 'n')), text(9, std::string(255, 'w'))}), std::string(127, 'n'),
     std::string(127, 'w')},
};

class DiscoveryReply : public ::testing::TestWithParam<Case>
{
};

TEST_P(DiscoveryReply, ReadsByPosition)
{
    const Case& c = GetParam();
    // The record is zero-filled up to kMaxDatagram, so anything past the payload reads as empty
    // text.
    std::uint8_t record[kMaxDatagram] = {};
    record[10] = 1; // type 1
    // The payload goes right after the header of kHeaderSize bytes.
    std::copy(c.payload.begin(), c.payload.end(), record + kHeaderSize);
    const DiscoveryTexts texts = ReadDiscoveryReply(record);
    EXPECT_EQ(texts.name, c.expectedName);
    EXPECT_EQ(texts.workgroup, c.expectedWorkgroup);
}

INSTANTIATE_TEST_SUITE_P(Discovery, DiscoveryReply, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
