/*
 * Checks the four functions that draw one straight edge with a T-shaped captive-nut slot in its
 * middle. A call starts at the pen, writes 13 lineto lines and leaves the pen at the edge's far
 * end, so edges can be chained without a moveto between them. Expected points follow from the slot
 * table in GridScrewL: a channel 4 wide and 19 deep, with a pocket 10 wide between depths 10 and
 * 14. The tests cover direction, unusual lengths, changed table cells and failed conversions.
 */
#include "joints/ScrewSlotEdges.h"
#include "ConversionError.h"
#include "PathLineText.h"
#include "TestState.h"
#include "document/Pen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::PathLines;
using testing::Points;
using SlotEdge = void (*)(ProgramState&, double, double);

// One edge call and the 13 absolute points it must write when the pen starts where the test has
// put it.
struct SlotCall {
    const char* name;
    SlotEdge edge;
    double dx, dy;
    Points points;
};

// A 50 x 40 rectangle traced counter-clockwise from (0, 0) with the default table: every slot lies inside.
const std::vector<SlotCall> kRectangle{
    {"up",
     pLineToScrewUP,
     50,
     0,
     {{23, 0},
      {23, 10},
      {20, 10},
      {20, 14},
      {23, 14},
      {23, 19},
      {27, 19},
      {27, 14},
      {30, 14},
      {30, 10},
      {27, 10},
      {27, 0},
      {50, 0}}},
    {"left",
     pLineToScrewLft,
     0,
     40,
     {{50, 18},
      {40, 18},
      {40, 15},
      {36, 15},
      {36, 18},
      {31, 18},
      {31, 22},
      {36, 22},
      {36, 25},
      {40, 25},
      {40, 22},
      {50, 22},
      {50, 40}}},
    {"down",
     pLineToScrewDwn,
     -50,
     0,
     {{27, 40},
      {27, 30},
      {30, 30},
      {30, 26},
      {27, 26},
      {27, 21},
      {23, 21},
      {23, 26},
      {20, 26},
      {20, 30},
      {23, 30},
      {23, 40},
      {0, 40}}},
    {"right",
     pLineToScrewRgt,
     0,
     -40,
     {{0, 22},
      {10, 22},
      {10, 25},
      {14, 25},
      {14, 22},
      {19, 22},
      {19, 18},
      {14, 18},
      {14, 15},
      {10, 15},
      {10, 18},
      {0, 18},
      {0, 0}}},
};

// The four calls share one state, so each edge starts where the previous one ended. For the first,
// (50 - 4) / 2 = 23 is the run before the channel and again after it.
TEST(ScrewSlotEdges, RectangleOfFourSlottedEdgesClosesWithEverySlotInside) {
    testing::TestState t;
    for (const SlotCall& call : kRectangle) {
        SCOPED_TRACE(call.name);
        // EpsLines returns everything written so far; the count taken here separates this edge's
        // lines from those of the edges before it.
        size_t before = t.s.OUTeps.Count();
        call.edge(t.s, call.dx, call.dy);
        auto lines = t.EpsLines();
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end()),
                  PathLines(call.points));
        // The pen keeps its coordinates as text too, and that text must match the last line
        // written.
        EXPECT_EQ(t.s.pen.PenXText + " " + t.s.pen.PenYText + " lineto", lines.back());
    }
    EXPECT_EQ(t.s.pen.PenX, 0);
    EXPECT_EQ(t.s.pen.PenY, 0);
}

// Up and down edges use only dx, left and right edges only dy. The 7 goes in as the other argument
// and must not show up in the end point.
TEST(ScrewSlotEdges, IgnoredArgumentLeavesTheCrossCoordinateWhereItStarted) {
    const struct {
        SlotEdge edge;
        double dx, dy, endX, endY;
    } cases[] = {
        {pLineToScrewUP, 50, 7, 60, 20},
        {pLineToScrewDwn, -50, 7, -40, 20},
        {pLineToScrewLft, 7, 40, 10, 60},
        {pLineToScrewRgt, 7, -40, 10, -20},
    };
    for (const auto& c : cases) {
        testing::TestState t;
        SetPen(t.s, 10, 20);
        c.edge(t.s, c.dx, c.dy);
        EXPECT_EQ(t.s.OUTeps.Count(), 13u);
        EXPECT_EQ(t.s.pen.PenX, c.endX);
        EXPECT_EQ(t.s.pen.PenY, c.endY);
    }
}

TEST(ScrewSlotEdges, LengthsOutsideTheExpectedRangeAreDrawnAsTheTableGives) {
    // The run on either side of the channel is half of what the channel leaves. For length 2 it is
    // (2 - 4) / 2 = -1, giving -1 + 4 - 1 = 2; for the reversed edge it is 27, giving 27 - 4 + 27
    // = 50.
    const std::vector<SlotCall> cases{
        // Shorter than the channel: the edge runs back first and folds over itself.
        {"short",
         pLineToScrewUP,
         2,
         0,
         {{-1, 0},
          {-1, 10},
          {-4, 10},
          {-4, 14},
          {-1, 14},
          {-1, 19},
          {3, 19},
          {3, 14},
          {6, 14},
          {6, 10},
          {3, 10},
          {3, 0},
          {2, 0}}},
        // The other sign than expected: the slot still points down, traced the other way round.
        {"reversed",
         pLineToScrewDwn,
         50,
         0,
         {{27, 0},
          {27, -10},
          {30, -10},
          {30, -14},
          {27, -14},
          {27, -19},
          {23, -19},
          {23, -14},
          {20, -14},
          {20, -10},
          {23, -10},
          {23, 0},
          {50, 0}}},
        // As long as the channel is wide: both edge runs have zero length and are still written.
        {"channel only",
         pLineToScrewLft,
         0,
         4,
         {{0, 0},
          {-10, 0},
          {-10, -3},
          {-14, -3},
          {-14, 0},
          {-19, 0},
          {-19, 4},
          {-14, 4},
          {-14, 7},
          {-10, 7},
          {-10, 4},
          {0, 4},
          {0, 4}}},
    };
    for (const SlotCall& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestState t;
        c.edge(t.s, c.dx, c.dy);
        EXPECT_EQ(t.EpsLines(), PathLines(c.points));
    }
}

TEST(ScrewSlotEdges, TableIsReadOnEveryCall) {
    testing::TestState t;
    pLineToScrewUP(t.s, 50, 0);
    t.s.GridScrewL.SetCell(1, GridScrewLRow::NutDistance, "2.5");
    t.s.GridScrewL.SetCell(1, GridScrewLRow::NutWidth, "4");
    pLineToScrewUP(t.s, 50, 0);
    auto lines = t.EpsLines();
    // Second slot: channel wall 2.5 deep, a pocket no wider than the channel.
    EXPECT_EQ(lines[14], testing::PathLine(73, 2.5));
    // The pocket's side step is (4 - 4) / 2 = 0, so the point repeats. Index 15 is the third line
    // of the second call, after the 13 lines of the first.
    EXPECT_EQ(lines[15], testing::PathLine(73, 2.5));
}

TEST(ScrewSlotEdges, FirstCellThatIsNoNumberIsReportedBeforeAnythingMoves) {
    testing::TestState t;
    SetPen(t.s, 3, 4);
    // Writes one line and fills the pen's text fields, so the checks below have something to
    // compare with.
    pMoveTo(t.s, 0, 0);
    const auto before = t.EpsLines();
    const PenState pen = t.s.pen;
    t.s.GridScrewL.SetCell(1, GridScrewLRow::ScrewTailLength, "5,5");
    // Two cells are bad at once; the error names "5,5", which fixes that the tail length is
    // converted before the nut width.
    t.s.GridScrewL.SetCell(1, GridScrewLRow::NutWidth, "");
    // One state serves all four edges, since a failed call must leave it as it was.
    for (SlotEdge edge : {pLineToScrewUP, pLineToScrewDwn, pLineToScrewLft, pLineToScrewRgt}) {
        EXPECT_EQ(testing::ErrorOf([&] { edge(t.s, 50, 50); }), testing::NotANumber("5,5"));
        EXPECT_EQ(t.EpsLines(), before);
        EXPECT_EQ(t.s.pen.PenX, pen.PenX);
        EXPECT_EQ(t.s.pen.PenY, pen.PenY);
        EXPECT_EQ(t.s.pen.PenXText, pen.PenXText);
        EXPECT_EQ(t.s.pen.PenYText, pen.PenYText);
    }
}

} // namespace
} // namespace velmora
