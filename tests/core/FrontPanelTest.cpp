/*
 * Checks the front panel at two levels: BoxFasadClick, which draws the outline alone, and
 * CreateFasadClick, which writes the header, draws the same outline and then proposes a file name
 * for saving. The outline is one closed path that runs along the bottom, right, top and left
 * edges, so tests pick out parts of it by line index. ExtAngle and ScrewCheck change what is drawn
 * at the tab roots and in the gaps. The last test follows how far the command gets when a cell is
 * no number.
 */
#include "templates/FrontPanel.h"
#include "ConversionError.h"
#include "DrawnPolylines.h"
#include "PathLineText.h"
#include "TempFolder.h"
#include "TestState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

using testing::BoundsOf;
using testing::Box;
using testing::PathLine;
using testing::PathLines;
using testing::Points;
using testing::PointsOf;

constexpr size_t kHeaderLines = 20;

// Uses a fresh state for each drawing, so no pen position or option carries over from one
// combination to the next.
std::vector<std::string> Drawn(bool extAngle, bool screwCheck) {
    testing::TestState t;
    t.s.options.ExtAngle = extAngle;
    t.s.options.ScrewCheck = screwCheck;
    BoxFasadClick(t.s);
    return t.EpsLines();
}

TEST(FrontPanel, PlainOutlineCarriesTheTabsAndCloses) {
    testing::TestState t;
    BoxFasadClick(t.s);
    const auto lines = t.EpsLines();
    // One moveto, 52 linetos and the stroke. A tab takes four lines and each edge one more to its
    // corner: 17 for an edge with four tabs, 9 for one with two, and each length occurs twice.
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines.front(), PathLine(0, 0, "moveto"));
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with("lineto"); }),
        52);
    EXPECT_EQ(lines[52], PathLine(0, 0));
    EXPECT_EQ(lines[53], "stroke");

    // The width of 200 is split into eighths of 25: half a part, then tabs and gaps in turn, then
    // half a part. The first tab therefore runs from 12.5 to 37.5 and stands 5 outside the body.
    const Points bottom{{12.5, 0},  {12.5, -5},  {37.5, -5},  {37.5, 0},   {62.5, 0},   {62.5, -5},
                        {87.5, -5}, {87.5, 0},   {112.5, 0},  {112.5, -5}, {137.5, -5}, {137.5, 0},
                        {162.5, 0}, {162.5, -5}, {187.5, -5}, {187.5, 0},  {200, 0}};
    const Points right{{200, 12.5}, {205, 12.5}, {205, 37.5}, {200, 37.5}, {200, 62.5},
                       {205, 62.5}, {205, 87.5}, {200, 87.5}, {200, 100}};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 18), PathLines(bottom));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 18, lines.begin() + 27), PathLines(right));
    // The top and left tabs stand out too, and the top edge's tabs are drawn from the right first.
    const Box box = BoundsOf(PointsOf(lines));
    EXPECT_EQ(box.minX, -5);
    EXPECT_EQ(box.maxX, 205);
    EXPECT_EQ(box.minY, -5);
    EXPECT_EQ(box.maxY, 105);
    EXPECT_EQ(lines[27], PathLine(187.5, 100));
    EXPECT_EQ(lines[28], PathLine(187.5, 105));
}

TEST(FrontPanel, StartsAtThePanelOrigin) {
    testing::TestState t;
    t.s.origin = {250, -40};
    // The panel must start from the origin; if the old pen position were used, the moveto would
    // print 7 for X.
    t.s.pen.PenX = 7; // wherever the last panel left it
    BoxFasadClick(t.s);
    const auto lines = t.EpsLines();
    EXPECT_EQ(lines.front(), PathLine(250, -40, "moveto"));
    EXPECT_EQ(lines[1], PathLine(262.5, -40));
    EXPECT_EQ(lines[52], PathLine(250, -40));
}

// A notch replaces one corner point with four, so 24 notches add 72 lines to the 54. A slot draws
// its gap with 13 lines where one was enough, so 8 slots add 96. With both options set, only the
// notches are drawn.
TEST(FrontPanel, LineCountsPerOptionCombination) {
    const struct {
        bool extAngle, screwCheck;
        size_t lines;
    } cases[] = {
        {false, false, 54},
        {true, false, 126}, // 24 notches
        {false, true, 150}, // 8 slots of 13 lines
        {true, true, 126},
    };
    for (const auto& c : cases) {
        const auto lines = Drawn(c.extAngle, c.screwCheck);
        EXPECT_EQ(lines.size(), c.lines) << c.extAngle << c.screwCheck;
        EXPECT_EQ(lines[lines.size() - 2], PathLine(0, 0)) << c.extAngle << c.screwCheck;
        EXPECT_EQ(lines.back(), "stroke");
    }
}

TEST(FrontPanel, ExtAngleWinsOverScrewCheck) {
    EXPECT_EQ(Drawn(true, true), Drawn(true, false));
}

TEST(FrontPanel, ReliefNotchesCutIntoTheBodyAtTheTabRoots) {
    const auto lines = Drawn(true, false);
    // First segment ends at an inside corner, the gap starts and ends at one.
    const Points start{{9.325, 0},  {9.325, 1.5875},  {12.5, 1.5875}, {12.5, 0},        {12.5, -5},
                       {37.5, -5},  {37.5, 0},        {37.5, 1.5875}, {40.675, 1.5875}, {40.675, 0},
                       {59.325, 0}, {59.325, 1.5875}, {62.5, 1.5875}, {62.5, 0}};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 15), PathLines(start));
}

TEST(FrontPanel, ScrewSlotsSitInTheMiddleOfEveryGap) {
    const auto lines = Drawn(false, true);
    // The gap from 37.5 to 62.5 has its middle at 50. The channel is 4 wide, from 48 to 52, and
    // widens to 10, from 45 to 55, between depths 10 and 14.
    const Points firstGap{{48, 0},  {48, 10}, {45, 10}, {45, 14}, {48, 14}, {48, 19}, {52, 19},
                          {52, 14}, {55, 14}, {55, 10}, {52, 10}, {52, 0},  {62.5, 0}};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.begin() + 18), PathLines(firstGap));
    // Each slot's channel ends 19 deep inside the body: three slots per width edge, one per height edge.
    const Points points = PointsOf(lines);
    auto count = [&](auto test) { return std::count_if(points.begin(), points.end(), test); };
    // Each slot has two corners at its inner end, so three slots give 6 points and one slot gives
    // 2. On the far edges depth 19 is found at 100 - 19 = 81 and 200 - 19 = 181.
    EXPECT_EQ(count([](auto p) { return p.second == 19; }), 6);
    EXPECT_EQ(count([](auto p) { return p.second == 81; }), 6);
    EXPECT_EQ(count([](auto p) { return p.first == 181; }), 2);
    EXPECT_EQ(count([](auto p) { return p.first == 19; }), 2);
}

// Name and sizes are joined from the cell texts, so "200.0" keeps its decimals and an empty
// thickness leaves just "mm". That empty cell does not stop the drawing, which still has all its
// 54 lines.
TEST(CreateFasad, ProposesTheNameFromTheCellsAsTyped) {
    const struct {
        testing::AnyRow row;
        const char* text;
        const char* name;
    } cases[] = {
        {ParamGridRow::InnerDepth, "110", "5mm 200x100x110 facade"},
        {ParamGridRow::InnerWidth, "200.0", "5mm 200.0x100x110 facade"},
        {ParamGridRow::MaterialThickness, "", "mm 200x100x110 facade"},
    };
    for (const auto& c : cases) {
        testing::TestState t;
        // Starts with a comma so that the check below can tell that the command itself sets the
        // point.
        t.s.DecimalSeparator = ',';
        t.s.ParamGrid.SetCell(1, c.row, c.text);
        CreateFasadClick(t.s);
        EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{c.name});
        EXPECT_EQ(t.s.DecimalSeparator, '.');
        EXPECT_EQ(t.s.TemplateName, "facade");
        const auto lines = t.EpsLines();
        ASSERT_EQ(lines.size(), kHeaderLines + 54);
        EXPECT_EQ(lines[4], "%%Title: facade");
        EXPECT_EQ(lines[kHeaderLines], PathLine(0, 0, "moveto"));
    }
}

TEST(CreateFasad, SavesTheFacadeTemplate) {
    testing::TestState t;
    testing::TempFolder folder;
    t.dialogs.confirm = true;
    t.dialogs.savePath = folder.File("facade.eps");
    t.dialogs.chooseFilter = SaveFilter::Eps;
    CreateFasadClick(t.s);
    // The saved file must be the whole document, header included, with CRLF after every line and
    // the last one too.
    std::string expected;
    for (const auto& line : t.EpsLines())
        expected += line + "\r\n";
    EXPECT_EQ(testing::TempFolder::Read(folder.File("facade.eps")), expected);
}

// The number of lines left tells how far the command came: none of the new document, the header
// alone, or the header and the start of the outline.
TEST(CreateFasad, CellThatIsNoNumberEndsTheCommandWithoutADialog) {
    const struct {
        ParameterTable ProgramState::*table;
        testing::AnyRow row;
        bool screwCheck;
        size_t linesLeft; // 0: the previous template is still there
        double cutterDiameter;
    } cases[] = {
        {&ProgramState::ParamGrid, ParamGridRow::InnerWidth, false, 0, 1.5}, // read by the header first
        {&ProgramState::ParamGrid, ParamGridRow::TabProtrusion, false, kHeaderLines, 1.5},
        {&ProgramState::ParamGrid, ParamGridRow::CutterDiameter, false, kHeaderLines, 1.5},
        // The moveto, the first segment and the first tab; the first slot fails before it draws.
        {&ProgramState::GridScrewL, GridScrewLRow::ScrewTailLength, true, kHeaderLines + 5, 3.175},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        testing::TestState t;
        CreateFasadClick(t.s); // a previous template, cancelled
        const auto previous = t.EpsLines();
        // A marker value: it survives if the command fails before it has taken over the cutter
        // cell, and becomes 3.175 if the failure comes later.
        t.s.CutterDiameter = 1.5;

        testing::TempFolder folder;
        // The dialogs would now accept and save, so a command that went on after the error would
        // leave a file in the folder.
        t.dialogs.confirm = true;
        t.dialogs.savePath = folder.File("facade.dxf");
        t.s.options.ScrewCheck = c.screwCheck;
        (t.s.*c.table).SetCell(1, c.row, "abc");
        EXPECT_EQ(testing::ErrorOf([&] { CreateFasadClick(t.s); }), testing::NotANumber("abc"));
        // The single name comes from the first, cancelled command; the failing one must not add a
        // second.
        EXPECT_EQ(t.dialogs.proposedNames.size(), 1u);
        EXPECT_TRUE(folder.IsEmpty());
        const auto lines = t.EpsLines();
        if (c.linesLeft == 0) {
            EXPECT_EQ(lines, previous);
        } else {
            ASSERT_EQ(lines.size(), c.linesLeft);
            // The header was rebuilt before the failure, and since the bad cells do not appear in
            // it, it equals the previous one.
            EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + kHeaderLines),
                      std::vector<std::string>(previous.begin(), previous.begin() + kHeaderLines));
        }
        EXPECT_EQ(t.s.CutterDiameter, c.cutterDiameter);
    }
}

} // namespace
} // namespace velmora
