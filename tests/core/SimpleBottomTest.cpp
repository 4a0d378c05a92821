/*
 * Checks the bottom plate, first as SimpBoxDowClick draws it from the current origin and then as
 * the command SimpDownClick, which adds a header and saves the result. The lines come in a fixed
 * order that the index checks rely on: front slot row, rear slot row, outline, four support slots,
 * "stroke". Most tests parse those lines into polylines and compare them with sizes derived from
 * the default grid of 200 x 100 x 110 in 5 mm material. The others change option boxes or grid
 * cells and check what the drawing takes from them.
 */
#include "templates/SimpleBottom.h"
#include "CommandChecks.h"
#include "OptionToggles.h"
#include "ReliefNotchCheck.h"
#include "TempFolder.h"
#include "TestState.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::MoveCount;
using testing::ParsePathLines;
using testing::PathPoint;
using testing::SplitPolylines;
using testing::TestState;

// Sets the origin before drawing, as the generator takes it from the state. EpsLines returns the
// whole document, so a state that already holds lines gives those back as well.
std::vector<std::string> DrawPlate(TestState& t, double originX = 0, double originY = 0) {
    t.s.origin = PanelOrigin{originX, originY};
    SimpBoxDowClick(t.s);
    return t.EpsLines();
}

// The line count leaves out the closing "stroke", which the test adds as one more.
struct OptionCase {
    bool extAngle;
    bool chamfers;
    size_t pathLines;
};

class SimpleBottomOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(SimpleBottomOptions, WritesTheLinesOfItsOptions) {
    const OptionCase c = GetParam();
    TestState t;
    t.s.options.ExtAngle = c.extAngle;
    t.s.options.SimpCAngl = c.chamfers;
    const auto lines = DrawPlate(t, 30, -20);
    ASSERT_EQ(lines.size(), c.pathLines + 1);
    EXPECT_EQ(lines.back(), "stroke");
    EXPECT_EQ(MoveCount(ParsePathLines(lines)), 15); // ten in the rows, the outline, four support slots
    // The pen ends where the upper right support slot began.
    EXPECT_NEAR(t.s.pen.PenX, 30 + 200, 1e-9);
    // Slots are closed paths, so the pen returns to the start of the last one.
    EXPECT_NEAR(t.s.pen.PenY, -20 + 86.45, 1e-9);
}

// Plain slots take 5 lines: 12 slots are 60, the two rows' closing movetos 2 and the chamfered
// outline 9, in all 71. A plain outline takes 5 lines, 4 fewer. Notched slots take 17 lines each,
// which adds 12 * 12 = 144 and gives 215.
INSTANTIATE_TEST_SUITE_P(ByOption, SimpleBottomOptions,
                         ::testing::Values(OptionCase{false, true, 71}, OptionCase{false, false, 67},
                                           OptionCase{true, true, 215}, OptionCase{true, false, 211}));

// Compares only the bounding box, so the direction and the starting corner of a slot are left
// open.
void ExpectSpan(const std::vector<PathPoint>& slot, double x0, double x1, double y0, double y1) {
    const testing::Box box = testing::BoundsOf(slot);
    EXPECT_NEAR(box.minX, x0, 1e-9);
    EXPECT_NEAR(box.maxX, x1, 1e-9);
    EXPECT_NEAR(box.minY, y0, 1e-9);
    EXPECT_NEAR(box.maxY, y1, 1e-9);
}

TEST(SimpleBottom, PlacesRowAndSupportSlotsAroundTheInnerArea) {
    TestState t;
    const auto polylines = SplitPolylines(ParsePathLines(DrawPlate(t)));
    ASSERT_EQ(polylines.size(), 15u);
    // The pitch is 200 / 4 = 50. A slot is half a pitch plus 0.4 long, from 12.5 - 0.2 to 37.5 +
    // 0.2, and 5.1 deep, reaching away from the inner area.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectSpan(polylines[i], 12.3 + 50 * i, 37.7 + 50 * i, -5.1, 0);        // front row
        ExpectSpan(polylines[5 + i], 12.3 + 50 * i, 37.7 + 50 * i, 110, 115.1); // rear row
    }
    // Each row ends with a moveto one pitch beyond its fourth slot, a polyline of one vertex.
    for (size_t end : {4u, 9u}) {
        ASSERT_EQ(polylines[end].size(), 1u);
        EXPECT_NEAR(polylines[end][0].x, 212.3, 1e-9);
    }
    // The support slots mirror each other about half the depth: 23.55 + 86.45 = 110.
    ExpectSpan(polylines[11], -5.1, 0, 23.55, 41.45);
    ExpectSpan(polylines[12], -5.1, 0, 68.55, 86.45);
    ExpectSpan(polylines[13], 200, 205.1, 23.55, 41.45);
    ExpectSpan(polylines[14], 200, 205.1, 68.55, 86.45);
}

TEST(SimpleBottom, OutlineIsPlainOrChamferedByTheCutterDiameter) {
    struct Case {
        bool chamfers;
        std::vector<std::pair<double, double>> corners;
    };
    // The outline lies 10 outside the inner area, material thickness plus frame allowance. A
    // chamfer takes the cutter diameter off both edges at a corner: -10 + 3.175 = -6.825.
    const Case cases[] = {
        {true,
         {{-6.825, -10},
          {206.825, -10},
          {210, -6.825},
          {210, 116.825},
          {206.825, 120},
          {-6.825, 120},
          {-10, 116.825},
          {-10, -6.825},
          {-6.825, -10}}},
        {false, {{-10, -10}, {210, -10}, {210, 120}, {-10, 120}, {-10, -10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chamfers);
        TestState t;
        t.s.options.SimpCAngl = c.chamfers;
        // Polyline 10 is the outline, after five polylines in each row: four slots and the closing
        // moveto.
        const auto outline = SplitPolylines(ParsePathLines(DrawPlate(t, 1, 2)))[10];
        ASSERT_EQ(outline.size(), c.corners.size());
        for (size_t i = 0; i < outline.size(); ++i) {
            EXPECT_NEAR(outline[i].x, 1 + c.corners[i].first, 1e-9) << i;
            EXPECT_NEAR(outline[i].y, 2 + c.corners[i].second, 1e-9) << i;
        }
    }
}

TEST(SimpleBottom, ChamferedEdgesAreEachOneSumOfTheSizes) {
    // 2^52 + 2t is a tie that a double rounds down: rounded on its own before the chamfers come off, the
    // outer width and depth would lose half a millimetre.
    TestState t;
    t.s.ParamGrid.SetCell(1, ParamGridRow::InnerWidth, "4503599627370496");
    t.s.ParamGrid.SetCell(1, ParamGridRow::InnerDepth, "4503599627370496");
    t.s.ParamGrid.SetCell(1, ParamGridRow::MaterialThickness, "0.25");
    t.s.ParamGrid.SetCell(1, ParamGridRow::FrameAllowance, "0");
    t.s.ParamGrid.SetCell(1, ParamGridRow::CutterDiameter, "0.25");
    const auto lines = DrawPlate(t);
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[42], "   0.000000   -0.250000 moveto");
    // The bottom edge must end at 2^52 exactly. Were 2^52 + 0.5 rounded to 2^52 first, taking off
    // two chamfers of 0.25 would end it at 2^52 - 0.5.
    EXPECT_EQ(lines[43], "4503599627370496.000000   -0.250000 lineto");
    EXPECT_EQ(lines[45], "4503599627370496.000000 4503599627370496.000000 lineto");
}

TEST(SimpleBottom, ReliefNotchesFallIntoTheMaterialAroundEverySlot) {
    TestState plain, notched;
    notched.s.options.ExtAngle = true;
    const auto plainSlots = SplitPolylines(ParsePathLines(DrawPlate(plain)));
    const auto notchedSlots = SplitPolylines(ParsePathLines(DrawPlate(notched)));
    ASSERT_EQ(notchedSlots.size(), plainSlots.size());
    for (size_t i = 0; i < plainSlots.size(); ++i) {
        if (i == 10 || plainSlots[i].size() < 2) continue; // the outline; the rows' closing movetos
        EXPECT_TRUE(testing::NotchesOutside(plainSlots[i], notchedSlots[i])) << "slot " << i;
        // The 5 points of a plain slot plus 3 more at each of its four corners.
        EXPECT_EQ(notchedSlots[i].size(), 17u) << "slot " << i;
    }
}

TEST(SimpleBottom, FollowsOnlyItsOwnBoxes) {
    TestState reference;
    const auto expected = DrawPlate(reference);
    // PinSel is not a tick box but a choice, so it gets a value of its own where the others are
    // flipped.
    const std::pair<const char*, void (*)(OptionBoxes&)> toggles[] = {
        {"CAngle", testing::Toggle<&OptionBoxes::CAngle>},
        {"ScrewCheck", testing::Toggle<&OptionBoxes::ScrewCheck>},
        {"CheckBoxOneZub", testing::Toggle<&OptionBoxes::CheckBoxOneZub>},
        {"ShortOpora", testing::Toggle<&OptionBoxes::ShortOpora>},
        {"PinSel", [](OptionBoxes& o) { o.PinSel = Feet::None; }},
    };
    for (const auto& [name, toggle] : toggles) {
        TestState t;
        toggle(t.s.options);
        EXPECT_EQ(DrawPlate(t), expected) << name;
    }
    // The chamfer box reaches the outline and nothing else: 4 lines fewer, all after the rows.
    TestState plain;
    plain.s.options.SimpCAngl = false;
    const auto lines = DrawPlate(plain);
    // The first 42 lines are the two rows, 21 each.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 42),
              std::vector<std::string>(expected.begin(), expected.begin() + 42));
    // The last 21 lines are the four support slots of 5 lines and "stroke". They match although
    // the outline before them is shorter, so the support slots do not depend on where the outline
    // ends.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 21, lines.end()),
              std::vector<std::string>(expected.end() - 21, expected.end()));
}

TEST(SimpleBottom, NonNumberCellStopsBeforeTheFirstLine) {
    // Rows 3 and 8 are missing here because the plate does not read them; the loop further down
    // covers them.
    for (int row : {1, 2, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE(row);
        TestState t;
        t.s.OUTeps.Append("earlier");
        // Marker values that differ from the grid's, so a store into the state shows up even when
        // the drawing fails.
        t.s.FrameAllowance = 99;
        t.s.CutterDiameter = 77;
        t.s.ParamGrid.SetCell(1, row, "abc");
        EXPECT_EQ(testing::ErrorOf([&] { DrawPlate(t); }), testing::NotANumber("abc"));
        EXPECT_EQ(t.EpsLines(), std::vector<std::string>{"earlier"});
        // Row 9 is converted after the frame allowance has been stored, so only that failure
        // leaves the grid's 5 in the state.
        EXPECT_EQ(t.s.FrameAllowance, row == 9 ? 5 : 99);
        EXPECT_EQ(t.s.CutterDiameter, 77);
    }
    for (testing::AnyRow row : {ParamGridRow::InnerHeight, ParamGridRow::TabProtrusion}) {
        TestState t;
        t.s.ParamGrid.SetCell(1, row, "abc");
        EXPECT_EQ(DrawPlate(t).size(), 72u) << "row " << row << " is not read";
    }
}

TEST(BottomCommand, DrawsThePlateAtTheSheetOriginAndSavesItAsDxf) {
    TestState t;
    // The command must replace this origin: the first drawn line below starts at 12.3, 0 and not
    // at -27.7, 9.
    t.s.origin = PanelOrigin{-40, 9};
    t.dialogs.confirm = true;
    testing::TempFolder folder;
    t.dialogs.savePath = folder.File("bottom.dxf");
    SimpDownClick(t.s);
    EXPECT_EQ(t.s.TemplateName, "Bottom");
    EXPECT_EQ(t.EpsLines()[4], "%%Title: Bottom");
    const auto drawing = t.DrawingAfter(20);
    ASSERT_EQ(drawing.size(), 72u);
    EXPECT_EQ(drawing.front(), "  12.300000    0.000000 moveto");
    EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{"5mm 200x100x110 bottom"});
    // Rules out an empty DXF, for which the comparison with the file could pass without anything
    // having been saved.
    ASSERT_GT(t.s.MemoDXF.Count(), 0u);
    EXPECT_EQ(testing::TempFolder::Read(t.dialogs.savePath), t.s.MemoDXF.Text());
}

TEST(BottomCommand, NonNumberCellSavesNothing) {
    testing::TempFolder folder;
    // The inner height belongs in this list although the plate's drawing ignores it: the command
    // needs all three inner sizes. The tab protrusion is used by neither and is left out.
    for (ParamGridRow row :
         {ParamGridRow::InnerWidth, ParamGridRow::InnerHeight, ParamGridRow::InnerDepth,
          ParamGridRow::MaterialThickness, ParamGridRow::TabThicknessAllowance,
          ParamGridRow::TabLengthAllowance, ParamGridRow::FrameAllowance, ParamGridRow::CutterDiameter})
        testing::ExpectBadCellEndsCommand(SimpDownClick, "Bottom", row, "?", folder);
}

} // namespace
} // namespace velmora
