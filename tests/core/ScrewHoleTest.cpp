/*
 * Checks the path that ScrewHole adds to the EPS lines and the spot where it leaves the pen. The
 * tests start from fresh states, call ScrewHole on them and compare the written lines or the pen
 * with coordinates worked out from a diameter of 4 or from one typed into the slot table. The pen
 * ends beside the hole's centre and not under it, so a second hole lands where the first one's
 * shift puts it.
 */
#include "joints/ScrewHole.h"
#include "ConversionError.h"
#include "PathLineText.h"
#include "TestState.h"
#include "document/Pen.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ScrewHole, OctagonAroundTheCentreAndPenLeftBelowTheFirstVertex) {
    testing::TestState t;
    SetPen(t.s, 10, 20);
    ScrewHole(t.s, 5, 7);
    // The centre is the pen plus (5, 7), which is (15, 27). With diameter 4 the vertices lie 4/6
    // and 4/2 away along the axes, so the first is (15 - 0.666667, 27 + 2).
    EXPECT_EQ(t.EpsLines(), (std::vector<std::string>{
                                "  14.333333   29.000000 moveto",
                                "  15.666667   29.000000 lineto",
                                "  17.000000   27.666667 lineto",
                                "  17.000000   26.333333 lineto",
                                "  15.666667   25.000000 lineto",
                                "  14.333333   25.000000 lineto",
                                "  13.000000   26.333333 lineto",
                                "  13.000000   27.666667 lineto",
                                "  14.333333   29.000000 lineto",
                                "  14.333333   20.000000 moveto",
                            }));
    EXPECT_NEAR(t.s.pen.PenX, 10 + 5 - 4.0 / 6, 1e-12);
    EXPECT_EQ(t.s.pen.PenY, 20);
}

TEST(ScrewHole, TwoHolesInARowAreDxLessASixthOfTheDiameterApart) {
    testing::TestState t;
    SetPen(t.s, 0, 0);
    ScrewHole(t.s, 12, 3);
    ScrewHole(t.s, 12, 3);
    auto lines = t.EpsLines();
    EXPECT_EQ(lines[0], testing::PathLine(12 - 4.0 / 6, 5, "moveto"));
    // The first call left the pen at 12 - 4/6; the second centre is 12 further on and its first
    // vertex another 4/6 back.
    EXPECT_EQ(lines[10], testing::PathLine(2 * (12 - 4.0 / 6), 5, "moveto"));
    EXPECT_EQ(lines[19], testing::PathLine(2 * (12 - 4.0 / 6), 0, "moveto"));
}

TEST(ScrewHole, DegenerateDiametersAreDrawnWithAllTenLines) {
    const struct {
        const char* diameter;
        double firstX, firstY, endX;
    } cases[] = {
        {"0", 5, 7, 5},              // every vertex on the centre
        {"-6", 5 + 1, 7 - 3, 5 + 1}, // half a turn about the centre
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        testing::TestState t;
        t.s.GridScrewL.SetCell(1, GridScrewLRow::ScrewDiameter, c.diameter);
        ScrewHole(t.s, 5, 7);
        auto lines = t.EpsLines();
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[0], testing::PathLine(c.firstX, c.firstY, "moveto"));
        // The first 24 characters are both coordinates with their spaces, so the octagon must
        // close on its first vertex to the last digit.
        EXPECT_EQ(lines[8], lines[0].substr(0, 24) + "lineto");
        EXPECT_EQ(lines[9], testing::PathLine(c.endX, 0, "moveto"));
    }
}

TEST(ScrewHole, OnlyTheDiameterCellIsRead) {
    testing::TestState t;
    for (testing::AnyRow row : {GridScrewLRow::NutDistance, GridScrewLRow::NutThickness,
                                GridScrewLRow::ScrewTailLength, GridScrewLRow::NutWidth})
        t.s.GridScrewL.SetCell(1, row, "x");
    ScrewHole(t.s, 0, 0);
    EXPECT_EQ(t.s.OUTeps.Count(), 10u);

    t.s.GridScrewL.SetCell(1, GridScrewLRow::ScrewDiameter, "");
    const PenState pen = t.s.pen;
    EXPECT_EQ(testing::ErrorOf([&] { ScrewHole(t.s, 0, 0); }), testing::NotANumber(""));
    // Still the first hole's ten lines: the cell is converted before a line is written or the pen
    // moves.
    EXPECT_EQ(t.s.OUTeps.Count(), 10u);
    EXPECT_EQ(t.s.pen.PenX, pen.PenX);
    EXPECT_EQ(t.s.pen.PenY, pen.PenY);
}

} // namespace
} // namespace velmora
