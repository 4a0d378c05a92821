/*
 * Checks four edge operations that draw a straight move with a rectangular notch at its start, its
 * end or both. A notch is as long as the cutter's diameter d and half as deep, h = d / 2; it
 * stands to the left of travel, or to the right for the Out operation. Each case sets the
 * diameter, runs an edge from the pen's position and compares the path lines written with the
 * expected points.
 */
#include "joints/ReliefNotchEdges.h"
#include "PathLineText.h"
#include "TestState.h"
#include "document/Pen.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::PathLines;
using testing::Points;
using NotchEdge = void (*)(ProgramState&, double, double);

// Turns increments into running positions from 0, 0: {0, 1}, {2, 0}, {0, -1} become {0, 1}, {2,
// 1}, {2, 0}. It works on its own copy, so the shared table keeps its increments.
Points Accumulate(Points increments) {
    double x = 0, y = 0;
    for (auto& [dx, dy] : increments) {
        x += dx;
        y += dy;
        dx = x;
        dy = y;
    }
    return increments;
}

struct IncrementCase {
    const char* name;
    NotchEdge edge;
    double dx, dy;
    Points increments; // with d = 2, h = 1
};

// Every operation in every direction of travel, each line's increment as the edge should add it.
const IncrementCase kIncrements[] = {
    {"Ext_LineTo +x", pExt_LineTo, 10, 0, {{0, 1}, {2, 0}, {0, -1}, {8, 0}}},
    {"Ext_LineTo -x", pExt_LineTo, -10, 0, {{0, -1}, {-2, 0}, {0, 1}, {-8, 0}}},
    {"Ext_LineTo +y", pExt_LineTo, 0, 10, {{-1, 0}, {0, 2}, {1, 0}, {0, 8}}},
    {"Ext_LineTo -y", pExt_LineTo, 0, -10, {{1, 0}, {0, -2}, {-1, 0}, {0, -8}}},
    {"LineTo_Ext +x", pLineTo_Ext, 10, 0, {{8, 0}, {0, 1}, {2, 0}, {0, -1}}},
    {"LineTo_Ext -x", pLineTo_Ext, -10, 0, {{-8, 0}, {0, -1}, {-2, 0}, {0, 1}}},
    {"LineTo_Ext +y", pLineTo_Ext, 0, 10, {{0, 8}, {-1, 0}, {0, 2}, {1, 0}}},
    {"LineTo_Ext -y", pLineTo_Ext, 0, -10, {{0, -8}, {1, 0}, {0, -2}, {-1, 0}}},
    {"Ext_LineTo_Ext +x", pExt_LineTo_Ext, 10, 0, {{0, 1}, {2, 0}, {0, -1}, {6, 0}, {0, 1}, {2, 0}, {0, -1}}},
    {"Ext_LineTo_Ext -x",
     pExt_LineTo_Ext,
     -10,
     0,
     {{0, -1}, {-2, 0}, {0, 1}, {-6, 0}, {0, -1}, {-2, 0}, {0, 1}}},
    {"Ext_LineTo_Ext +y", pExt_LineTo_Ext, 0, 10, {{-1, 0}, {0, 2}, {1, 0}, {0, 6}, {-1, 0}, {0, 2}, {1, 0}}},
    {"Ext_LineTo_Ext -y",
     pExt_LineTo_Ext,
     0,
     -10,
     {{1, 0}, {0, -2}, {-1, 0}, {0, -6}, {1, 0}, {0, -2}, {-1, 0}}},
    {"OutExt_LineTo_Ext +x",
     pOutExt_LineTo_Ext,
     10,
     0,
     {{0, -1}, {2, 0}, {0, 1}, {6, 0}, {0, -1}, {2, 0}, {0, 1}}},
    {"OutExt_LineTo_Ext -x",
     pOutExt_LineTo_Ext,
     -10,
     0,
     {{0, 1}, {-2, 0}, {0, -1}, {-6, 0}, {0, 1}, {-2, 0}, {0, -1}}},
    {"OutExt_LineTo_Ext +y",
     pOutExt_LineTo_Ext,
     0,
     10,
     {{1, 0}, {0, 2}, {-1, 0}, {0, 6}, {1, 0}, {0, 2}, {-1, 0}}},
    {"OutExt_LineTo_Ext -y",
     pOutExt_LineTo_Ext,
     0,
     -10,
     {{-1, 0}, {0, -2}, {1, 0}, {0, -6}, {-1, 0}, {0, -2}, {1, 0}}},
};

TEST(ReliefNotchEdges, EachOperationAndDirectionAddsItsIncrements) {
    for (const IncrementCase& c : kIncrements) {
        SCOPED_TRACE(c.name);
        testing::TestState t;
        t.s.CutterDiameter = 2;
        c.edge(t.s, c.dx, c.dy);
        EXPECT_EQ(t.EpsLines(), PathLines(Accumulate(c.increments)));
        // The steps out and back must cancel, leaving the pen where a plain line would end.
        EXPECT_EQ(t.s.pen.PenX, c.dx);
        EXPECT_EQ(t.s.pen.PenY, c.dy);
    }
}

struct PointCase {
    const char* name;
    NotchEdge edge;
    double startX, startY, dx, dy;
    Points points;
};

TEST(ReliefNotchEdges, NotchesOfTheCutterDiameter) {
    // Here h is 1.5875. Going down from 10, 5, the notch lies at x = 10 - 1.5875 = 8.4125 and ends
    // at y = 5 - 3.175 = 1.825. An edge of 5 can't hold two notches, so its middle line runs back
    // from 3.175 to 1.825. An edge of one notch still writes its first line, with no length.
    const PointCase cases[] = {
        {"notch at the start",
         pExt_LineTo,
         0,
         0,
         12.5,
         0,
         {{0, 1.5875}, {3.175, 1.5875}, {3.175, 0}, {12.5, 0}}},
        {"right of travel going down",
         pOutExt_LineTo_Ext,
         10,
         5,
         0,
         -20,
         {{8.4125, 5},
          {8.4125, 1.825},
          {10, 1.825},
          {10, -11.825},
          {8.4125, -11.825},
          {8.4125, -15},
          {10, -15}}},
        {"edge shorter than two notches",
         pExt_LineTo_Ext,
         0,
         0,
         5,
         0,
         {{0, 1.5875}, {3.175, 1.5875}, {3.175, 0}, {1.825, 0}, {1.825, 1.5875}, {5, 1.5875}, {5, 0}}},
        {"edge exactly one notch long",
         pLineTo_Ext,
         0,
         0,
         3.175,
         0,
         {{0, 0}, {0, 1.5875}, {3.175, 1.5875}, {3.175, 0}}},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestState t;
        t.s.CutterDiameter = 3.175;
        SetPen(t.s, c.startX, c.startY);
        c.edge(t.s, c.dx, c.dy);
        EXPECT_EQ(t.EpsLines(), PathLines(c.points));
    }
}

TEST(ReliefNotchEdges, ZeroMoveDrawsNothingAndZeroDiameterKeepsTheLineCount) {
    const struct {
        NotchEdge edge;
        size_t lines;
    } edges[] = {{pExt_LineTo, 4}, {pLineTo_Ext, 4}, {pExt_LineTo_Ext, 7}, {pOutExt_LineTo_Ext, 7}};
    for (const auto& e : edges) {
        testing::TestState t;
        t.s.CutterDiameter = 3.175;
        SetPen(t.s, 1, 2);
        // Writes one line first, so the count and the pen have known values that a zero move must
        // leave alone.
        pLineTo(t.s, 0, 0);
        const PenState pen = t.s.pen;
        e.edge(t.s, 0, 0);
        // Minus zero equals zero in a comparison, so it must count as no move too.
        e.edge(t.s, -0.0, 0);
        EXPECT_EQ(t.s.OUTeps.Count(), 1u);
        EXPECT_EQ(t.s.pen.PenX, pen.PenX);
        EXPECT_EQ(t.s.pen.PenY, pen.PenY);
        EXPECT_EQ(t.s.pen.PenXText, pen.PenXText);

        // Without a diameter the notch lines have no length but are still written. The last one
        // ends at y = 2 - 7 = -5.
        t.s.CutterDiameter = 0;
        e.edge(t.s, 0, -7);
        EXPECT_EQ(t.s.OUTeps.Count(), 1 + e.lines);
        EXPECT_EQ(t.EpsLines().back(), testing::PathLine(1, -5));
    }
}

// Outside every caller's use: an oblique move runs the X block and then the Y block, each moving by the
// whole move.
TEST(ReliefNotchEdges, ObliqueMoveRunsBothBlocks) {
    // The X block shortens only x for its notch, so its last line is 4 - 2 = 2 across and the full
    // 6 up, ending at 4, 6. The Y block starts there and ends at 8, 12, twice the move.
    testing::TestState t;
    t.s.CutterDiameter = 2;
    pExt_LineTo(t.s, 4, 6);
    EXPECT_EQ(t.EpsLines(),
              PathLines(Accumulate({{0, 1}, {2, 0}, {0, -1}, {2, 6}, {-1, 0}, {0, 2}, {1, 0}, {4, 4}})));
    EXPECT_EQ(t.s.pen.PenX, 8);
    EXPECT_EQ(t.s.pen.PenY, 12);
}

} // namespace
} // namespace velmora
