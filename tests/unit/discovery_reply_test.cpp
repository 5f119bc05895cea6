// Discovery reply texts, read by position within the zero-filled receive record.
#include "ui/discovery_reply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Case
{
    const char* name;
    std::vector<std::uint8_t> payload;
    std::string expectedName;
    std::string expectedWorkgroup;
};

std::vector<std::uint8_t> entry(std::uint8_t tag, const std::string& value)
{
    std::vector<std::uint8_t> bytes(value.size() + 2);
    bytes[0] = tag;
    bytes[1] = static_cast<std::uint8_t>(value.size());
    std::copy(value.begin(), value.end(), bytes.begin() + 2);
    return bytes;
}

std::vector<std::uint8_t> join(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Case kCases[] = {
    {"nameThenWorkgroup", join(entry(1, "NAS-01"), entry(9, "OFFICE")), "NAS-01", "OFFICE"},
    {"headerOnlyGivesEmptyTexts", {}, "", ""},
    {"swappedFieldsShownAsTheyCome", join(entry(9, "OFFICE"), entry(1, "NAS-01")), "OFFICE",
     "NAS-01"},
    {"zeroByteInsideValue", join(entry(1, std::string("AB\0CD", 5)), entry(9, "W")), "AB", "W"},
    {"tagsAreNotLookedAt", join(entry(0, "x"), entry(0, "y")), "x", "y"},
    {"replyEndingAfterTheName", entry(1, "solo"), "solo", ""},
    {"longNameCutTo127", join(entry(1, std::string(200, 'n')), entry(9, "W")),
     std::string(127, 'n'), "W"},
    {"longestValuesStayInsideTheRecord",
     join(entry(1, std::string(255, 'n')), entry(9, std::string(255, 'w'))),
     std::string(127, 'n'), std::string(127, 'w')},
};

class DiscoveryReply : public ::testing::TestWithParam<Case>
{
};

TEST_P(DiscoveryReply, ReadsByPosition)
{
    const Case& c = GetParam();
    std::uint8_t record[kMaxDatagram] = {};
    record[10] = 1; // type 1
    std::memcpy(record + kHeaderSize, c.payload.data(), c.payload.size());
    const DiscoveryTexts texts = ReadDiscoveryReply(record);
    EXPECT_EQ(texts.name, c.expectedName);
    EXPECT_EQ(texts.workgroup, c.expectedWorkgroup);
}

INSTANTIATE_TEST_SUITE_P(Discovery, DiscoveryReply, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
