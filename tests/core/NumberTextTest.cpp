/*
 * Pins down which texts convert to a double or an int, with tables of accepted spellings and their
 * values and tables of refused ones whose error text must match. Blanks around a number are
 * accepted, blanks inside it are not, and the caller names the decimal mark for a double.
 */
#include "platform/NumberText.h"
#include "ConversionError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace velmora {
namespace {

struct FloatCase {
    const char* text;
    char separator;
    double expected;
};

TEST(TextToFloat, ConvertsWhatThePlatformSyntaxAllows) {
    const FloatCase cases[] = {
        {"5", '.', 5},
        {"3.175", '.', 3.175},
        {"-0", '.', 0},
        {"+5", '.', 5},
        {" 5 ", '.', 5},
        {"   -12.5  ", '.', -12.5},
        {"1e3", '.', 1000},
        {"1E+3", '.', 1000},
        {"2.5e-2", '.', 0.025},
        {".5", '.', 0.5},
        {"5.", '.', 5},
        {"0,1", ',', 0.1},
        {"1e-400", '.', 0}, // below double's range: rounds to zero, as storing the extended value does
        {"1.7976931348623157e308", '.', std::numeric_limits<double>::max()},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Compared exactly, without a tolerance: the text must give the very double that the
        // literal in the table stands for.
        EXPECT_EQ(TextToFloat(c.text, c.separator), c.expected);
    }
    // Minus zero compares equal to zero, so the table can't show whether the sign was kept.
    EXPECT_TRUE(std::signbit(TextToFloat("-0", '.')));
}

TEST(TextToFloat, RejectsEverythingElseWithThePlatformText) {
    // A TAB doesn't count as a blank here, and 1e400 is an error although 1e-400 rounds to zero.
    const char* const cases[] = {"",    " ",    "inf",   "nan", "-inf",  "0x10",   "1e",      "1e+",
                                 "5,0", "1..2", "1.2.3", "--5", "+-5",   "- 5",    "5 5",     "5a",
                                 "e5",  ".",    "-",     "\t5", "1e400", "-1e400", "1e99999", "1.0f"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(testing::ErrorOf([&] { TextToFloat(text, '.'); }), testing::NotANumber(text));
    }
}

TEST(TextToFloat, TheSeparatorIsTheOnlyDecimalMark) {
    EXPECT_EQ(testing::ErrorOf([] { TextToFloat("0.1", ','); }), testing::NotANumber("0.1"));
    EXPECT_EQ(TextToFloat("0,1", ','), 0.1);
}

TEST(TextToInt, ConvertsWholeNumbers) {
    const std::pair<const char*, int> cases[] = {
        {"8", 8},
        {" 8 ", 8},
        {"+8", 8},
        {"-8", -8},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TextToInt(text), expected);
    }
}

TEST(TextToInt, RejectsEverythingElseWithThePlatformText) {
    // The last three are out of range, two of them by one: 2147483647 converts and 2147483648
    // doesn't. A whole value written as 8.0 or 1e3 is refused as well.
    const char* const cases[] = {"",
                                 "8.0",
                                 "8.",
                                 "1e3",
                                 "+-8",
                                 "-+8",
                                 "--8",
                                 "- 8",
                                 "8 8",
                                 "0x10",
                                 "2147483648",
                                 "-2147483649",
                                 "99999999999999999999"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(testing::ErrorOf([&] { TextToInt(text); }), testing::NotAnInteger(text));
    }
}

} // namespace
} // namespace velmora
