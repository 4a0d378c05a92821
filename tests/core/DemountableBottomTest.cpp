/*
 * Checks the plate that BoxDownClick draws and the whole command CreateDownClick around it, by
 * comparing their output line for line with drawings written out by hand. DrawBottom runs the
 * plate alone in an empty document, while the CreateDown tests also get the header, 20 lines that
 * DrawingAfter skips. The expected drawings are put together from shared pieces: slot rows and
 * outline first, then the support slots, then optional jumper notches and the closing stroke. That
 * order is part of what is tested, and the tests that split a drawing into polylines pick them by
 * position, so a change in drawing order breaks both kinds.
 */
#include "templates/DemountableBottom.h"
#include "CommandChecks.h"
#include "ConversionError.h"
#include "DrawnPolylines.h"
#include "PathLineText.h"
#include "TempFolder.h"
#include "TestState.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::PathLine;
using testing::PathLines;
using testing::Points;

// Cases fill these by position: ExtAngle, CheckBoxOneZub, ShortOpora. The defaults give the
// drawing of DefaultTwoSlotPlate(true), and shortOpora is what adds its jumper notches.
struct BottomOptions {
    bool extAngle = false;
    bool oneZub = false;
    bool shortOpora = true;
};

// The plate drawn into an empty document, so that every line is the panel's.
std::vector<std::string> DrawBottom(testing::TestState& t, BottomOptions options = {}) {
    // All three options are set on each call, so whatever the caller put into them before is
    // overwritten.
    t.s.options.ExtAngle = options.extAngle;
    t.s.options.CheckBoxOneZub = options.oneZub;
    t.s.options.ShortOpora = options.shortOpora;
    BoxDownClick(t.s);
    return t.EpsLines();
}

// `more` must be a different vector from `lines`, since inserting a vector's own range into itself
// is undefined.
void Add(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

// A slot or notch drawn from its corner: the moveto there, then the lines through `points`.
void AddClosed(std::vector<std::string>& lines, double x, double y, const Points& points) {
    // Nothing is added to close the shape, so the last of `points` has to repeat (x, y).
    lines.push_back(PathLine(x, y, "moveto"));
    Add(lines, PathLines(points));
}

// The slot rows and the outline with the default cells (t 5, W 200, D 110, a 0.1, b 0.2, k 5).
std::vector<std::string> DefaultRowsAndOutline() {
    std::vector<std::string> lines;
    // Each row is an edge of the plate and the far side of its slots, t + a = 5.1 mm beyond it: 0
    // - 5.1 and 110 + 5.1. The slots repeat every W / 4 = 50 mm, the first from 12.5 - b = 12.3 to
    // 37.5 + b = 37.7.
    for (const auto& [edge, out] : {std::pair{0.0, -5.1}, std::pair{110.0, 115.1}}) {
        lines.push_back(PathLine(12.3, edge, "moveto"));
        for (int i = 0; i < 4; ++i) {
            const double x0 = 12.3 + 50 * i, x1 = 37.7 + 50 * i;
            Add(lines, PathLines({{x0, out}, {x1, out}, {x1, edge}, {x0, edge}}));
            // The move to the next slot follows the fourth slot too, which leaves a lone moveto at
            // x = 212.3 at the end of each row. A row therefore has 1 + 4 * 5 = 21 lines and
            // splits into five polylines, the last a single point.
            lines.push_back(PathLine(x0 + 50, edge, "moveto"));
        }
    }
    // The ears reach 10 mm past the sides, between y = 10 and y = 100, and the front and rear
    // edges lie 10 mm outside the slot rows' edges at 0 and 110.
    AddClosed(lines, 0, -10,
              {{200, -10},
               {200, 10},
               {210, 10},
               {210, 100},
               {200, 100},
               {200, 120},
               {0, 120},
               {0, 100},
               {-10, 100},
               {-10, 10},
               {0, 10},
               {0, -10}});
    return lines;
}

std::vector<std::string> DefaultTwoSlotPlate(bool jumperNotches) {
    std::vector<std::string> lines = DefaultRowsAndOutline();
    // The two slots on a side mirror each other about the middle of the depth, y = 55: 110 - 23.55
    // = 86.45 and 110 - 41.45 = 68.55. The second is drawn from its far end back towards the
    // middle, and the exact comparison depends on that direction.
    AddClosed(lines, 0, 23.55, {{-5.1, 23.55}, {-5.1, 41.45}, {0, 41.45}, {0, 23.55}});
    AddClosed(lines, 0, 86.45, {{-5.1, 86.45}, {-5.1, 68.55}, {0, 68.55}, {0, 86.45}});
    AddClosed(lines, 200, 23.55, {{205.1, 23.55}, {205.1, 41.45}, {200, 41.45}, {200, 23.55}});
    AddClosed(lines, 200, 86.45, {{205.1, 86.45}, {205.1, 68.55}, {200, 68.55}, {200, 86.45}});
    if (jumperNotches) {
        // Jumper notches are centred on y = 55, between the two support slots, and run 12 mm
        // outwards from x = 0 and x = 200.
        AddClosed(lines, 0, 49.8, {{0, 60.2}, {-12, 60.2}, {-12, 49.8}, {0, 49.8}});
        AddClosed(lines, 200, 49.8, {{200, 60.2}, {212, 60.2}, {212, 49.8}, {200, 49.8}});
    }
    lines.push_back("stroke");
    return lines;
}

std::vector<std::string> DefaultOneSlotPlate() {
    std::vector<std::string> lines = DefaultRowsAndOutline();
    AddClosed(lines, 0, 23.55, {{-5.1, 23.55}, {-5.1, 86.45}, {0, 86.45}, {0, 23.55}});
    // The single slot spans the outer ends of the pair, 23.55 to 86.45. Unlike the left one, the
    // right one starts on its outer side, at x = 205.1.
    AddClosed(lines, 205.1, 23.55, {{200, 23.55}, {200, 86.45}, {205.1, 86.45}, {205.1, 23.55}});
    lines.push_back("stroke");
    return lines;
}

TEST(DemountableBottom, DefaultCellsAndOptionsDrawSlotRowsEarsTwoSupportSlotsAndJumperNotches) {
    testing::TestState t;
    t.s.DecimalSeparator = ','; // the plate sets the decimal point itself before it reads a cell
    const auto lines = DrawBottom(t);
    ASSERT_EQ(lines.size(), 86u);
    EXPECT_EQ(lines, DefaultTwoSlotPlate(true));
    EXPECT_EQ(t.s.FrameAllowance, 5);
    EXPECT_EQ(t.s.CutterDiameter, 3.175);
    EXPECT_EQ(t.s.DecimalSeparator, '.');
    // The pen's texts stay at the last point drawn, the closing corner of the right jumper notch.
    EXPECT_EQ(t.s.pen.PenXText, " 200.000000");
    EXPECT_EQ(t.s.pen.PenYText, "  49.800000");
}

TEST(DemountableBottom, SupportSlotVariants) {
    struct Case {
        BottomOptions options;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{false, false, false}, DefaultTwoSlotPlate(false)},
        {{false, true, true}, DefaultOneSlotPlate()},
        {{false, true, false}, DefaultOneSlotPlate()}, // ShortOpora is not consulted
    };
    for (const Case& c : cases) {
        testing::TestState t;
        EXPECT_EQ(DrawBottom(t, c.options), c.expected)
            << "CheckBoxOneZub " << c.options.oneZub << " ShortOpora " << c.options.shortOpora;
    }
}

// The plain count of 86 is 42 lines of slot rows, 13 of outline, 20 of support slots, 10 of jumper
// notches and the stroke. ExtAngle adds 12 lines to each of the 12 slots and 3 at each of the 4
// ear corners: 86 + 144 + 12 = 242. Jumper notches gain none, so 76 also grows by 156, to 232.
TEST(DemountableBottom, LineCountsPerOptionCombination) {
    struct Case {
        BottomOptions options;
        size_t lines;
    };
    // With ExtAngle every slot's long side takes two notches (6 more lines), each ear corner one (3 more).
    const Case cases[] = {
        {{false, false, true}, 86}, {{false, false, false}, 76}, {{false, true, true}, 66},
        {{false, true, false}, 66}, {{true, false, true}, 242},  {{true, false, false}, 232},
        {{true, true, true}, 198},
    };
    for (const Case& c : cases) {
        testing::TestState t;
        EXPECT_EQ(DrawBottom(t, c.options).size(), c.lines)
            << "ExtAngle " << c.options.extAngle << " CheckBoxOneZub " << c.options.oneZub << " ShortOpora "
            << c.options.shortOpora;
    }
}

TEST(DemountableBottom, ReliefNotchesFallIntoTheMaterialAndMoveNoCorner) {
    for (const bool oneZub : {false, true}) {
        testing::TestState plainState, notchedState;
        const auto plain = testing::Polylines(DrawBottom(plainState, {false, oneZub, true}));
        const auto notched = testing::Polylines(DrawBottom(notchedState, {true, oneZub, true}));
        ASSERT_EQ(plain.size(), notched.size());
        const double h = 3.175 / 2;
        for (size_t i = 0; i < plain.size(); ++i) {
            SCOPED_TRACE("oneZub " + std::to_string(oneZub) + " polyline " + std::to_string(i));
            // The notched polyline must still pass through each plain corner in the same order,
            // with notch points merely put in between.
            EXPECT_TRUE(testing::IsSubsequence(plain[i], notched[i]));
            const testing::Box p = testing::BoundsOf(plain[i]), n = testing::BoundsOf(notched[i]);
            // Polylines 0 to 9 are the two rows, 10 is the outline, and the support slots follow
            // from 11. Row slots are long in x, so their notches widen them in y; support slots
            // are long in y and widen in x.
            const bool rowSlot = i < 10 && i % 5 != 4; // each row: four slots, then the moveto alone
            const bool supportSlot = i > 10 && i <= (oneZub ? 12u : 14u); // then the jumper notches
            // Slots widen by h on both long sides; the outline's notches stay inside it.
            EXPECT_NEAR(n.minY, p.minY - (rowSlot ? h : 0), 1e-6);
            EXPECT_NEAR(n.maxY, p.maxY + (rowSlot ? h : 0), 1e-6);
            EXPECT_NEAR(n.minX, p.minX - (supportSlot ? h : 0), 1e-6);
            EXPECT_NEAR(n.maxX, p.maxX + (supportSlot ? h : 0), 1e-6);
        }
    }
}

TEST(DemountableBottom, EarCornerNotchesCutIntoThePlate) {
    testing::TestState t;
    const auto outline = testing::Polylines(DrawBottom(t, {true, false, false})).at(10);
    // Each notch goes half the cutter diameter, 1.5875 mm, into the plate and runs a full 3.175 mm
    // along the side, away from the ear: 10 - 3.175 = 6.825 and 100 + 3.175 = 103.175.
    const double in = 1.5875, out = 200 - 1.5875;
    const Points expected = {
        {0, -10},     {200, -10},                                 // front edge
        {200, 6.825}, {out, 6.825},   {out, 10},      {200, 10},  // notch ends the edge
        {210, 10},    {210, 100},     {200, 100},                 // right ear
        {out, 100},   {out, 103.175}, {200, 103.175}, {200, 120}, // notch starts the edge
        {0, 120},                                                 // rear edge
        {0, 103.175}, {in, 103.175},  {in, 100},      {0, 100},   //
        {-10, 100},   {-10, 10},      {0, 10},                    // left ear
        {in, 10},     {in, 6.825},    {0, 6.825},     {0, -10},   //
    };
    EXPECT_EQ(PathLines(outline), PathLines(expected));
}

TEST(DemountableBottom, EveryLineFollowsThePanelOrigin) {
    testing::TestState atZero, moved;
    moved.s.origin = PanelOrigin{300, -40};
    const auto reference = testing::Polylines(DrawBottom(atZero, {false, false, true}));
    const auto shifted = testing::Polylines(DrawBottom(moved, {false, false, true}));
    ASSERT_EQ(reference.size(), shifted.size());
    for (size_t i = 0; i < reference.size(); ++i) {
        Points expected = reference[i];
        for (auto& [x, y] : expected) {
            x += 300;
            y -= 40;
        }
        // Both sides go through PathLines, so they are compared as printed text and tiny
        // differences from adding the offset in binary do not count.
        EXPECT_EQ(PathLines(shifted[i]), PathLines(expected)) << "polyline " << i;
    }
}

TEST(DemountableBottom, HeightAndTabProtrusionDoNotShapeThePlate) {
    testing::TestState t;
    // Neither cell could be converted, so a plate that read one would end with an error instead of
    // drawing. The whole command does need the height, as the last test of CreateDown shows.
    t.s.ParamGrid.SetCell(1, ParamGridRow::InnerHeight, "no number");
    t.s.ParamGrid.SetCell(1, ParamGridRow::TabProtrusion, "");
    EXPECT_EQ(DrawBottom(t), DefaultTwoSlotPlate(true));
}

TEST(DemountableBottom, CellThatIsNoNumberStopsBeforeAnyLine) {
    const testing::AnyRow readOrder[] = {
        ParamGridRow::MaterialThickness,     ParamGridRow::InnerWidth,         ParamGridRow::InnerDepth,
        ParamGridRow::TabThicknessAllowance, ParamGridRow::TabLengthAllowance, ParamGridRow::FrameAllowance,
        ParamGridRow::CutterDiameter};
    for (size_t i = 0; i < std::size(readOrder); ++i) {
        const testing::AnyRow row = readOrder[i];
        testing::TestState t;
        t.s.OUTeps.Append("earlier panel");
        // Values no cell holds, so that an assignment made before the error shows up below.
        t.s.FrameAllowance = 77;
        t.s.CutterDiameter = 88;
        // The cells read after it fail too: the first one read is the one reported.
        for (size_t later = i + 1; later < std::size(readOrder); ++later)
            t.s.ParamGrid.SetCell(1, readOrder[later], "later");
        // A decimal comma is no number here because the plate switches to the point before it
        // reads its cells.
        t.s.ParamGrid.SetCell(1, row, "1,5");
        EXPECT_EQ(testing::ErrorOf([&] { BoxDownClick(t.s); }), testing::NotANumber("1,5")) << "row " << row;
        EXPECT_EQ(t.EpsLines(), std::vector<std::string>{"earlier panel"}) << "row " << row;
        // FrameAllowance is stored as soon as its cell converts, and the cutter diameter is read
        // after it. A bad cutter cell therefore leaves the new 5 behind, while an earlier bad
        // cell, or a bad allowance itself, leaves 77.
        EXPECT_EQ(t.s.FrameAllowance, row == ParamGridRow::CutterDiameter ? 5 : 77) << "row " << row;
        EXPECT_EQ(t.s.CutterDiameter, 88) << "row " << row;
    }
}

class CreateDown : public ::testing::Test {
protected:
    testing::TestState t;
    testing::TempFolder folder;
};

TEST_F(CreateDown, ProposesTheNameFromTheCellsAsTypedAndSavesHeaderAndPlate) {
    // The same number as the default but a different text: the proposed name must keep "200.0"
    // while the drawing stays that of 200.
    t.s.ParamGrid.SetCell(1, ParamGridRow::InnerWidth, "200.0");
    t.s.DecimalSeparator = ',';
    t.dialogs.confirm = true;
    t.dialogs.savePath = folder.File("bottom.eps");
    t.dialogs.chooseFilter = SaveFilter::Eps;
    CreateDownClick(t.s);
    EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{"5mm 200.0x100x110 bottom"});
    EXPECT_EQ(t.s.TemplateName, "bottom");
    const auto lines = t.EpsLines();
    ASSERT_EQ(lines.size(), 20u + 86u);
    EXPECT_EQ(lines[4], "%%Title: bottom");
    EXPECT_EQ(t.DrawingAfter(20), DefaultTwoSlotPlate(true));
    EXPECT_EQ(testing::TempFolder::Read(folder.File("bottom.eps")), std::string(t.s.OUTeps.Text()));
}

TEST_F(CreateDown, StartsAtTheSheetOriginWhateverTheLastPanelLeft) {
    // An origin left in place would shift the whole plate by (123, 45), so the match with the
    // unshifted drawing shows that the command resets it.
    t.s.origin = PanelOrigin{123, 45};
    CreateDownClick(t.s);
    EXPECT_EQ(t.DrawingAfter(20), DefaultTwoSlotPlate(true));
    EXPECT_TRUE(folder.IsEmpty()); // the dialog was cancelled
}

TEST_F(CreateDown, CellThatIsNoNumberEndsTheCommandWithoutDialog) {
    // InnerHeight belongs here although the plate ignores it, because the header converts it.
    // TabProtrusion is left out, since the plate is drawn even with that cell empty.
    for (ParamGridRow row :
         {ParamGridRow::InnerWidth, ParamGridRow::InnerHeight, ParamGridRow::InnerDepth,
          ParamGridRow::MaterialThickness, ParamGridRow::TabThicknessAllowance,
          ParamGridRow::TabLengthAllowance, ParamGridRow::FrameAllowance, ParamGridRow::CutterDiameter})
        testing::ExpectBadCellEndsCommand(CreateDownClick, "bottom", row, "abc", folder);
}

} // namespace
} // namespace velmora
