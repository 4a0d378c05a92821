#include "platform/Trigonometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace velmora {
namespace {

TEST(SinCos, ExtendedPrecisionValues) {
    long double sine = 0, cosine = 0;
    SinCos(std::numbers::pi_v<long double> / 6, sine, cosine);
    EXPECT_NEAR(static_cast<double>(sine), 0.5, 1e-18);
    EXPECT_NEAR(static_cast<double>(cosine), std::numbers::sqrt3 / 2, 1e-18);
}

// Beyond 2^63 the instruction leaves its operand and pushes nothing. Both results are then the operand,
// and the extended-precision values computed around the call stay intact.
TEST(SinCos, AnAngleBeyondTheInstructionsRangeComesBackAsItIs) {
    for (const long double angle : {0x1p63L, -1e19L, 1e298L}) {
        SCOPED_TRACE(static_cast<double>(angle));
        long double sine = 0, cosine = 0;
        const long double before = 1.5L;
        SinCos(angle, sine, cosine);
        EXPECT_EQ(sine, angle);
        EXPECT_EQ(cosine, angle);
        EXPECT_EQ(before * before + 1, 3.25L);
        SinCos(0, sine, cosine);
        EXPECT_EQ(sine, 0);
        EXPECT_EQ(cosine, 1);
    }
}

} // namespace
} // namespace velmora
