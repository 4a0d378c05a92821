#include "platform/CoordinateText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace velmora {
namespace {

// The text the pen writes for one coordinate.
std::string Coordinate(double v, char decimalSeparator) {
    char text[kMaxCoordinateLength];
    return std::string(text, WriteCoordinate(text, v, decimalSeparator));
}

struct Case {
    double value;
    const char* text;
};

TEST(CoordinateText, PrintsLikeElevenPointSixF) {
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0, "   0.000000"},
        {-0.0, "   0.000000"},
        {12.5, "  12.500000"},
        {-5, "  -5.000000"},
        {3.175, "   3.175000"},
        {-0.0000004, "   0.000000"}, // rounds to zero: no sign
        {-0.0000006, "  -0.000001"},
        {0.0000005, "   0.000000"}, // the double lies below the half, at 18 digits too
        {2.5e-7, "   0.000000"},
        {9999.9999994, "9999.999999"},
        {9999.9999996, "10000.000000"}, // twelve characters: never cut
        {-999.9999994, "-999.999999"},
        {-999.9999996, "-1000.000000"},
        {123456.5, "123456.500000"},
        // The double is 1000.0000234999999975...; at 18 significant digits that is a half, which rounds
        // away from zero, where exact rounding would go down.
        {1000.0000235, "1000.000024"},
        {1e20, "100000000000000000000.000000"},
        // Only 18 significant digits are taken; the double is 123456789012345683968.
        {123456789012345678901.0, "123456789012345684000.000000"},
        {-1e-300, "   0.000000"},
        {inf, "        INF"},
        {-inf, "       -INF"},
        {std::nan(""), "        NAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Coordinate(c.value, '.'), c.text);
    }
}

TEST(CoordinateText, HugeValuesPrintWhole) {
    const std::string text = Coordinate(-1e300, '.');
    // "-", 18 significant digits of 1.00000000000000005e300, 283 zeros, six decimals.
    EXPECT_EQ(text, "-100000000000000005" + std::string(283, '0') + ".000000");
}

TEST(CoordinateText, UsesTheGivenDecimalMark) {
    EXPECT_EQ(Coordinate(-12.25, ','), " -12,250000");
    EXPECT_EQ(FormatFixed(1280, 8, ','), "1280,00000000");
}

TEST(FixedText, EightDecimalsForTheBoundingBox) {
    const Case cases[] = {
        {500, "500.00000000"},
        {1280, "1280.00000000"},
        {static_cast<double>(4.0L * 200.1 + 4.0L * 100), "1200.40000000"},
        {0.000000005, "0.00000001"},
        {-0.000000004, "0.00000000"},
        {123456.123456789, "123456.12345679"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatFixed(c.value, 8, '.'), c.text);
    }
}

TEST(FixedText, NoDecimalsPrintsNoMark) {
    EXPECT_EQ(FormatFixed(2.5, 0, '.'), "3");
}

// The quick way must never differ from the general one. Where it answers, the 18-digit rounding cannot
// have mattered, so it must also agree with exact rounding, which printf does.
TEST(FixedText, QuickWayAgreesWithTheGeneralWayAndWithExactRounding) {
    std::mt19937_64 random(20261221);
    std::uniform_real_distribution<double> exponent(-32, 13);
    std::uniform_int_distribution<int> decimals(0, 8);
    std::uniform_int_distribution<long long> ticks(-9999999999LL, 9999999999LL);
    auto check = [&](double v, int places) {
        std::string fast, general;
        if (!TryAppendFixedQuick(fast, v, places, '.')) {
            EXPECT_TRUE(fast.empty());
            return false;
        }
        AppendFixedThroughDigits(general, v, places, '.');
        char exact[512];
        std::snprintf(exact, sizeof exact, "%.*f", places, v);
        std::string expected = exact;
        if (expected.find_first_not_of("-0.") == std::string::npos && expected[0] == '-')
            expected.erase(0, 1);
        EXPECT_EQ(fast, general) << std::hexfloat << v << " at " << places;
        EXPECT_EQ(fast, expected) << std::hexfloat << v << " at " << places;
        return true;
    };
    size_t drawingLike = 0, quick = 0;
    for (int i = 0; i < 100000; ++i) {
        const int places = decimals(random);
        const double sign = (random() & 1) ? 1 : -1;
        // Any magnitude in and around the quick way's range.
        check(sign * std::pow(10.0, exponent(random)), places);
        // Values a few ulps around halves and whole steps at the printed places, where rounding is tight.
        const double step = std::pow(10.0, -places);
        double centre = (static_cast<double>(ticks(random) % 100000000) + ((i & 1) ? 0.5 : 0)) * step;
        for (int k = 0; k < 4; ++k) {
            check(centre, places);
            centre = std::nextafter(centre, (k & 1) ? -1e300 : 1e300);
        }
        // Drawing-like coordinates: sums of short moves.
        ++drawingLike;
        quick += check(static_cast<double>(ticks(random) % 100000000) * 0.001 + 0.1 * (i % 7), 6);
    }
    // Powers of ten and the range limits, with their neighbours.
    for (int places = 0; places <= 8; ++places)
        for (int p = -10; p <= 13; ++p)
            for (double v = std::pow(10.0, p), k = 0; k < 3; ++k, v = std::nextafter(v, 0))
                check(v, places);
    // The quick way is meant to take ordinary coordinates; declining them would only cost time.
    EXPECT_GT(quick, drawingLike * 99 / 100);
}

TEST(FixedText, QuickWayDeclinesWhatItCannotVouchFor) {
    std::string out;
    EXPECT_FALSE(TryAppendFixedQuick(out, 1000.0000235, 6, '.')); // a near half
    EXPECT_FALSE(TryAppendFixedQuick(out, 1e6, 6, '.'));          // beyond its range
    EXPECT_FALSE(TryAppendFixedQuick(out, std::numeric_limits<double>::infinity(), 6, '.'));
    EXPECT_FALSE(TryAppendFixedQuick(out, 1.5, 9, '.'));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(TryAppendFixedQuick(out, 12.5, 6, '.'));
    EXPECT_EQ(out, "12.500000");
}

} // namespace
} // namespace velmora
