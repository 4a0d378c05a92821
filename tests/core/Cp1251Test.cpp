#include "platform/Cp1251.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Cp1251, CyrillicRoundTrips) {
    const std::string cp1251 = Utf8ToCp1251("По умолчанию Ёё №");
    EXPECT_EQ(cp1251, "\xcf\xee \xf3\xec\xee\xeb\xf7\xe0\xed\xe8\xfe \xa8\xb8 \xb9");
    EXPECT_EQ(Cp1251ToUtf8(cp1251), "По умолчанию Ёё №");
    EXPECT_EQ(Utf8ToCp1251("plain ASCII\t\r\n"), "plain ASCII\t\r\n");
}

TEST(Cp1251, WhatHasNoFormBecomesAQuestionMark) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\xe4\xb8\xad"
         "b",
         "a?b"},                     // a CJK character
        {"\xf0\x9f\x98\x80!", "?!"}, // a four-byte sequence
        {"x\xff"
         "y",
         "x?y"},                      // a byte that starts no sequence
        {"\xd0\x9f\xd0", "\xcf?"},    // a sequence cut off at the end
        {"\xc3\xa9t\xc3\xa9", "?t?"}, // e acute: Latin, not in the Cyrillic page
    };
    for (const auto& [utf8, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(Utf8ToCp1251(utf8), expected);
    }
    EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a?z"); // the one unassigned byte of the page
}

} // namespace
} // namespace velmora
