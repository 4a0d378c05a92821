/*
 * Checks the side wall, first as SimpSideClick draws it from the current origin and then as the
 * command Button6Click, which adds a header and saves. The drawing is a front and a rear row of
 * two slots each, then one closed outline with three tabs on both long edges, then "stroke".
 * ScrewCheck adds a hole to each row and captive-nut slots between the tabs; ExtAngle adds corner
 * notches and takes the place of those nut slots. Tests address points by their index in this
 * order, so a change in the number of lines shifts many of them.
 */
#include "templates/SimpleSideWall.h"
#include "CommandChecks.h"
#include "ConversionError.h"
#include "OptionToggles.h"
#include "ReliefNotchCheck.h"
#include "TempFolder.h"
#include "TestState.h"
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using testing::MoveCount;
using testing::ParsePathLines;
using testing::PathPoint;
using testing::TestState;

// Coordinates are read back from text with six decimals, so values such as 110 / 12 come back
// rounded; 1e-6 leaves room for that.
void ExpectAt(const PathPoint& p, double x, double y, bool move, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-6) << what;
    EXPECT_NEAR(p.y, y, 1e-6) << what;
    EXPECT_EQ(p.moveto, move) << what;
}

// Sets the origin before drawing and returns the whole document, including lines that were there
// before.
std::vector<std::string> DrawWall(TestState& t, double originX = 0, double originY = 0) {
    t.s.origin = PanelOrigin{originX, originY};
    SimpSideClick(t.s);
    return t.EpsLines();
}

struct OptionCase {
    bool extAngle;
    bool screwCheck;
    size_t lines; // "stroke" included
    int moves;
};

class SimpleSideWallOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(SimpleSideWallOptions, WritesTheLinesOfItsOptionsAndClosesAtTheOrigin) {
    const OptionCase c = GetParam();
    TestState t;
    t.s.options.ExtAngle = c.extAngle;
    t.s.options.ScrewCheck = c.screwCheck;
    const auto lines = DrawWall(t, -135, 40);
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines.back(), "stroke");
    EXPECT_EQ(MoveCount(ParsePathLines(lines)), c.moves);
    // The outline is drawn last and closes, so the pen is back at the origin.
    EXPECT_NEAR(t.s.pen.PenX, -135, 1e-9);
    EXPECT_NEAR(t.s.pen.PenY, 40, 1e-9);
}

// Holes add two movetos each; with both boxes ticked the gaps get notches, not captive-nut slots.
INSTANTIATE_TEST_SUITE_P(ByOption, SimpleSideWallOptions,
                         ::testing::Values(OptionCase{false, false, 54, 5}, OptionCase{false, true, 122, 9},
                                           OptionCase{true, false, 138, 5}, OptionCase{true, true, 158, 9}));

TEST(SimpleSideWall, PlacesSlotRowsAndTabsFromTheOrigin) {
    TestState t;
    const auto p = ParsePathLines(DrawWall(t, 7, -3));
    ASSERT_EQ(p.size(), 53u);
    // Front row: two slots 25.4 long and 5.1 deep, below y = 0, pitch H/2.
    const double front[][3] = {{12.3, 0, 1}, {12.3, -5.1, 0}, {37.7, -5.1, 0}, {37.7, 0, 0}, {12.3, 0, 0},
                               {62.3, 0, 1}, {62.3, -5.1, 0}, {87.7, -5.1, 0}, {87.7, 0, 0}, {62.3, 0, 0}};
    for (int i = 0; i < 10; ++i)
        ExpectAt(p[i], 7 + front[i][0], -3 + front[i][1], front[i][2] != 0, "front row");
    // Rear row: the mirror above y = D.
    ExpectAt(p[10], 7 + 12.3, -3 + 110, true, "rear row start");
    ExpectAt(p[11], 7 + 12.3, -3 + 115.1, false, "rear row, first side");
    ExpectAt(p[15], 7 + 62.3, -3 + 110, true, "rear row, second slot");
    // Outline: a moveto at the origin itself, then H by D + 2t + 2k with tabs T out on both long edges.
    ExpectAt(p[20], 7, -3, true, "outline start");
    // Polyline 4 is the outline, after the four slots.
    const testing::Box outline = testing::BoundsOf(testing::SplitPolylines(p)[4]);
    EXPECT_NEAR(outline.minX, 7 - 5, 1e-9);
    EXPECT_NEAR(outline.maxX, 7 + 105, 1e-9);
    EXPECT_NEAR(outline.minY, -3 - 10, 1e-9);
    EXPECT_NEAR(outline.maxY, -3 + 120, 1e-9);
    // The tabs on x = H stand at D/12 to 3D/12, 5D/12 to 7D/12 and 9D/12 to 11D/12.
    const double tabEnds[] = {110.0 / 12,     3 * 110.0 / 12, 5 * 110.0 / 12,
                              7 * 110.0 / 12, 9 * 110.0 / 12, 11 * 110.0 / 12};
    for (int i = 0; i < 3; ++i) {
        // A tab and the gap after it take four points, so the next tab starts four further on. The
        // first starts at 110 / 12 = 9.166667.
        ExpectAt(p[25 + 4 * i], 7 + 105, -3 + tabEnds[2 * i], false, "tab start");
        ExpectAt(p[26 + 4 * i], 7 + 105, -3 + tabEnds[2 * i + 1], false, "tab end");
    }
}

TEST(SimpleSideWall, ScrewHolesSitMidRowAndLeaveSlotTwoInPlace) {
    TestState t;
    t.s.options.ScrewCheck = true;
    const auto p = ParsePathLines(DrawWall(t));
    struct Row {
        size_t holeStart;
        double centreY, rowY;
    };
    // The hole comes after the row's first slot of 5 points. The front row with its hole is 20
    // points long, so the rear hole starts at 20 + 5 = 25. Its centre lies halfway into the slot
    // depth: 110 + 5.1 / 2 = 112.55.
    for (const Row row : {Row{5, -2.55, 0}, Row{25, 112.55, 110}}) {
        double cx = 0, cy = 0;
        // The octagon is symmetric, so the mean of its eight vertices is its centre. The ninth
        // point repeats the first and would pull the mean aside.
        for (size_t i = row.holeStart; i < row.holeStart + 8; ++i) {
            cx += p[i].x / 8;
            cy += p[i].y / 8;
        }
        EXPECT_NEAR(cx, 50, 1e-6);
        EXPECT_NEAR(cy, row.centreY, 1e-6);
        ExpectAt(p[row.holeStart + 9], 50 - 4.0 / 6, row.rowY, true, "where the hole leaves the pen");
        // The hole leaves the pen at 49.333333, short of the row's middle by a sixth of the
        // diameter. The wall has to make up for this, or the second slot would move 0.666667 to
        // the left.
        ExpectAt(p[row.holeStart + 10], 62.3, row.rowY, true, "slot 2 starts as without holes");
    }
}

TEST(SimpleSideWall, ScrewCheckCutsCaptiveNutSlotsIntoTheGaps) {
    TestState t;
    t.s.options.ScrewCheck = true;
    const auto p = ParsePathLines(DrawWall(t));
    // The first gap on x = H runs +y from 3D/12; its slot points -x into the wall, L1 + L2 + L3 deep.
    const double gapStart = 3 * 110.0 / 12, e = (110.0 / 6 - 4) / 2;
    const size_t right = 40 + 8; // rows, outline moveto and lines 1-7
    ExpectAt(p[right], 100, gapStart + e, false, "right gap, channel wall");
    ExpectAt(p[right + 1], 90, gapStart + e, false, "right gap, nut pocket");
    // Seventh point of the slot edge: depth 10 + 4 + 5 = 19 from x = 100, on the far side of the
    // channel.
    ExpectAt(p[right + 6], 81, gapStart + e + 4, false, "right gap, channel end");
    // On x = 0 the first gap runs -y from 9D/12; its slot points +x.
    bool found = false;
    // Looks for the point by its coordinates, so the test does not depend on where the left edge
    // starts in the list. The expected y is 82.5 - 7.166667 = 75.333333.
    for (const PathPoint& q : p)
        found = found || (std::abs(q.x - 19) < 1e-6 && std::abs(q.y - (9 * 110.0 / 12 - e)) < 1e-6);
    EXPECT_TRUE(found) << "left gap's channel end at x = 19";
}

TEST(SimpleSideWall, ReliefNotchesFallIntoTheMaterial) {
    TestState plain, notched;
    notched.s.options.ExtAngle = true;
    const auto plainLines = testing::SplitPolylines(ParsePathLines(DrawWall(plain)));
    const auto notchedLines = testing::SplitPolylines(ParsePathLines(DrawWall(notched)));
    // Notches add points but no movetos, so the drawing still has four slots and one outline.
    ASSERT_EQ(notchedLines.size(), 5u);
    for (size_t slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(testing::NotchesOutside(plainLines[slot], notchedLines[slot])) << "slot " << slot;
    // At the tabs' bases the notches cut into the wall, h in from x = 0 and x = H, never outwards: per long
    // edge one notch before the first tab, two in each gap and one after the last tab, two points each.
    const double h = 3.175 / 2;
    auto pointsAtX = [&](double x) {
        return std::count_if(notchedLines[4].begin(), notchedLines[4].end(),
                             [&](const PathPoint& p) { return std::abs(p.x - x) < 1e-9; });
    };
    // Six notches on each long edge with two points each: 2 * 6 * 2 = 24.
    EXPECT_EQ(pointsAtX(h) + pointsAtX(100 - h), 2 * 12);
    EXPECT_EQ(pointsAtX(-h) + pointsAtX(100 + h), 0);
    // ... and each clears the corner at a tab's base, within d of it.
    for (const PathPoint& p : notchedLines[4]) {
        // Only points at notch depth are measured; the rest of the outline is skipped.
        if (std::abs(p.x - h) > 1e-9 && std::abs(p.x - (100 - h)) > 1e-9) continue;
        double nearest = 1e9;
        // The tabs begin and end at the odd twelfths of the depth, so these are the six corners a
        // notch can belong to.
        for (int twelfth : {1, 3, 5, 7, 9, 11})
            nearest = std::min(nearest, std::abs(p.y - twelfth * 110.0 / 12));
        EXPECT_LE(nearest, 3.175 + 1e-5) << "notch at y = " << p.y;
    }
}

// The allowance is kept as cell text, so that "-0" can be tried as typed.
struct WarningCase {
    const char* frameAllowance;
    int pinSel;
    bool warned;
};

TEST(SimpleSideWall, WarnsOfAFallingBottomWithoutChangingTheDrawing) {
    // Only an allowance that equals zero together with no feet gives the warning. "-0" converts to
    // negative zero, which compares equal to zero; 0.01 is already enough to prevent it.
    const WarningCase cases[] = {{"0", 0, true},  {"-0", 0, true}, {"0", 1, false},
                                 {"0", 2, false}, {"5", 0, false}, {"0.01", 0, false}};
    const std::string text = Utf8ToCp1251("Дно будет выпадать!\r рекомендуется выбрать вариант с ножками");
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(std::string(c.frameAllowance) + " / PinSel " + std::to_string(c.pinSel));
        TestState t, reference;
        for (TestState* x : {&t, &reference})
            x->s.ParamGrid.SetCell(1, ParamGridRow::FrameAllowance, c.frameAllowance);
        t.s.options.PinSel = Feet{c.pinSel};
        // With feet chosen the reference cannot warn, whatever the allowance, so it gives the
        // drawing without a message.
        reference.s.options.PinSel = Feet::Two;
        EXPECT_EQ(DrawWall(t), DrawWall(reference));
        EXPECT_EQ(t.dialogs.messages, c.warned ? std::vector<std::string>{text} : std::vector<std::string>{});
    }
}

TEST(SimpleSideWall, IgnoresTheBoxesOfOtherPanels) {
    TestState reference;
    const auto expected = DrawWall(reference);
    const std::pair<const char*, void (*)(OptionBoxes&)> toggles[] = {
        {"CheckBoxOneZub", testing::Toggle<&OptionBoxes::CheckBoxOneZub>},
        {"ShortOpora", testing::Toggle<&OptionBoxes::ShortOpora>},
        {"CAngle", testing::Toggle<&OptionBoxes::CAngle>},
        {"SimpCAngl", testing::Toggle<&OptionBoxes::SimpCAngl>},
        {"PinSel", [](OptionBoxes& o) { o.PinSel = Feet::One; }},
    };
    // A fresh state per box, so one flipped box cannot hide the effect of another.
    for (const auto& [name, toggle] : toggles) {
        TestState t;
        toggle(t.s.options);
        EXPECT_EQ(DrawWall(t), expected) << name;
    }
}

TEST(SimpleSideWall, ReadsTheCornerBoxAsItDraws) {
    testing::ScriptedDialogs dialogs;
    ProgramState s(dialogs, testing::PinnedHost());
    // The handler runs while the warning is open, before the wall has drawn anything. The box must
    // therefore be read after the message and not together with the sizes at the start.
    dialogs.onMessage = [&] { s.options.ExtAngle = true; }; // "cut straight inside corners" ticked meanwhile
    s.ParamGrid.SetCell(1, ParamGridRow::FrameAllowance, "0");
    s.options.PinSel = Feet::None;
    SimpSideClick(s);
    // 138 is the count with notches; a value read too early would give 54.
    EXPECT_EQ(s.OUTeps.Count(), 138u);
}

TEST(SimpleSideWall, NonNumberCellStopsBeforeTheFirstLine) {
    // Row 2, the inner width, is missing because the wall does not use it; the end of the test
    // checks that.
    for (int row : {1, 3, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(row);
        TestState t;
        t.s.OUTeps.Append("earlier");
        t.s.FrameAllowance = 99;
        t.s.CutterDiameter = 77;
        t.s.ParamGrid.SetCell(1, row, "abc");
        EXPECT_EQ(testing::ErrorOf([&] { DrawWall(t); }), testing::NotANumber("abc"));
        EXPECT_EQ(t.EpsLines(), std::vector<std::string>{"earlier"});
        // Rows 8 and 9 are converted after the frame allowance has been stored, so a failure there
        // leaves the grid's 5; an earlier failure keeps the marker 99.
        EXPECT_EQ(t.s.FrameAllowance, row >= 8 ? 5 : 99);
        EXPECT_EQ(t.s.CutterDiameter, 77);
        // The cells are converted before the warning is considered, so a failed call shows no
        // message box.
        EXPECT_TRUE(t.dialogs.messages.empty());
    }
    TestState widthNotRead;
    widthNotRead.s.ParamGrid.SetCell(1, ParamGridRow::InnerWidth, "abc");
    EXPECT_EQ(DrawWall(widthNotRead).size(), 54u);
}

// What is already in the document when a slot table cell fails stays there, so the line count
// tells how far the wall got.
struct ScrewTableCase {
    bool extAngle;
    bool screwCheck;
    testing::AnyRow badRow;
    bool fails;
    size_t lines; // written before the error, or the whole panel
};

TEST(SimpleSideWall, ReadsTheSlotTableOnlyForItsScrews) {
    const ScrewTableCase cases[] = {
        {false, true, GridScrewLRow::ScrewDiameter, true, 5}, // the first hole, after the first slot
        {false, true, GridScrewLRow::NutDistance, true, 48},  // the first captive-nut slot edge
        {true, true, GridScrewLRow::NutDistance, false,
         158}, // notches replace the slot edges; holes read row 4 only
        {false, false, GridScrewLRow::ScrewDiameter, false, 54},
    };
    for (const ScrewTableCase& c : cases) {
        SCOPED_TRACE(c.badRow);
        TestState t;
        t.s.options.ExtAngle = c.extAngle;
        t.s.options.ScrewCheck = c.screwCheck;
        t.s.GridScrewL.SetCell(1, c.badRow, "x");
        if (c.fails)
            EXPECT_EQ(testing::ErrorOf([&] { DrawWall(t); }), testing::NotANumber("x"));
        else
            EXPECT_NO_THROW(DrawWall(t));
        EXPECT_EQ(t.s.OUTeps.Count(), c.lines);
        // "stroke" is the last line written, so it is there exactly when the wall was finished.
        EXPECT_EQ(t.s.OUTeps.Line(t.s.OUTeps.Count() - 1) == "stroke", !c.fails);
    }
}

TEST(SideCommand, DrawsTheWallAloneAtTheSheetOrigin) {
    TestState t;
    // The command must not draw from here: the first line below starts at 12.3, 0 and not at 62.3,
    // 50.
    t.s.origin = PanelOrigin{50, 50};
    // The comma must not get into the drawing, whose numbers keep their decimal point.
    t.s.DecimalSeparator = ',';
    t.dialogs.confirm = true;
    t.dialogs.chooseFilter = SaveFilter::Eps;
    testing::TempFolder folder;
    t.dialogs.savePath = folder.File("side.eps");
    Button6Click(t.s);
    EXPECT_EQ(t.s.TemplateName, "Side");
    EXPECT_EQ(t.EpsLines()[4], "%%Title: Side");
    const auto drawing = t.DrawingAfter(20);
    ASSERT_EQ(drawing.size(), 54u);
    EXPECT_EQ(drawing.front(), "  12.300000    0.000000 moveto");
    EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{"5mm 200x100x110 side"});
    EXPECT_EQ(testing::TempFolder::Read(t.dialogs.savePath), t.s.OUTeps.Text());
}

// The name is built from the cell text and not from converted numbers, so the trailing ".0" and
// the leading space survive. The dialog is cancelled by default, but the proposed name is recorded
// before that.
TEST(SideCommand, ProposesTheCellsAsTyped) {
    TestState t;
    t.s.ParamGrid.SetCell(1, ParamGridRow::InnerWidth, "200.0");
    t.s.ParamGrid.SetCell(1, ParamGridRow::InnerDepth, " 110");
    Button6Click(t.s);
    EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{"5mm 200.0x100x 110 side"});
}

TEST(SideCommand, NonNumberHeightKeepsThePreviousTemplate) {
    testing::TempFolder folder;
    // The value is a digit followed by two capital letters O, which looks like 100 but does not
    // convert.
    testing::ExpectBadCellEndsCommand(Button6Click, "Side", ParamGridRow::InnerHeight, "1OO", folder);
}

} // namespace
} // namespace velmora
