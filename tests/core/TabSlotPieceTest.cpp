/*
 * Checks the command that draws a tab-and-slot test piece, from the table cells to the PostScript
 * template, the proposed file name and the DXF. ZubPazClick reads cells of ParamGrid and
 * ZubPazGrid, writes a header and the drawing into OUTeps, and then proposes a name; if the user
 * confirms, the DXF is saved too. A bad cell stops it at the point of reading, and several tests
 * fix that order through what has already changed by then. Coordinates are compared as formatted
 * text, so both the geometry and the layout of the lines are pinned.
 */
#include "templates/TabSlotPiece.h"
#include "ConversionError.h"
#include "TempFolder.h"
#include "TestState.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Lines that the command writes before the first drawing operator; a run stopped at the first
// ZubPazGrid cell leaves exactly these.
constexpr size_t kHeaderLines = 20;

struct TabSlot : ::testing::Test {
    testing::TestState t;
    testing::TempFolder folder;
    // The template without its header, so index 0 is the moveto to the sheet origin.
    std::vector<std::string> Drawing() const { return t.DrawingAfter(kHeaderLines); }
};

TEST_F(TabSlot, DefaultPieceHasTwoSlotsUnderTheStripsTabs) {
    ZubPazClick(t.s);
    EXPECT_EQ(Drawing(), (std::vector<std::string>{
                             "   0.000000    0.000000 moveto", // the sheet origin
                             "  50.000000    0.000000 moveto", // slot 1
                             "  75.400000    0.000000 lineto", "  75.400000    5.100000 lineto",
                             "  50.000000    5.100000 lineto", "  50.000000    0.000000 lineto",
                             " 100.000000    0.000000 moveto", // slot 2
                             " 125.400000    0.000000 lineto", " 125.400000    5.100000 lineto",
                             " 100.000000    5.100000 lineto", " 100.000000    0.000000 lineto",
                             "  37.700000   13.000000 moveto", // the strip's edge with its two tabs
                             "  50.200000   13.000000 lineto", "  50.200000    8.000000 lineto",
                             "  75.200000    8.000000 lineto", "  75.200000   13.000000 lineto",
                             " 100.200000   13.000000 lineto", " 100.200000    8.000000 lineto",
                             " 125.200000    8.000000 lineto", " 125.200000   13.000000 lineto",
                             " 137.700000   13.000000 lineto", "stroke"}));
    EXPECT_EQ(t.s.OUTeps.Line(4), "%%Title: tab");
    EXPECT_EQ(t.s.CutterDiameter, 3.175);
    // The name is made of the material thickness, the tab length and the gap.
    EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{"5mm 25x25 tab"});
}

// With ExtAngle2 each corner gets a notch as wide as the cutter, 3.175, and half as deep, 1.5875,
// so that a round cutter can clear it. At the first tab's root, for example, the notch runs from
// 50.2 - 3.175 = 47.025 to 50.2 and rises from 13 to 14.5875.
TEST_F(TabSlot, ReliefNotchesFallIntoTheMaterial) {
    t.s.options.ExtAngle2 = true;
    ZubPazClick(t.s);
    auto drawing = Drawing();
    // 58 lines: 1 for the origin, 17 for each slot, 22 for the strip and the final stroke. The
    // offsets below rest on this, with the strip starting at 1 + 17 + 17 = 35, and the ASSERT
    // keeps them within the vector.
    ASSERT_EQ(drawing.size(), 58u);
    EXPECT_EQ(drawing.back(), "stroke");
    // Slot 1's lower side: both notches below the slot, outside it.
    EXPECT_EQ(std::vector<std::string>(drawing.begin() + 1, drawing.begin() + 9),
              (std::vector<std::string>{"  50.000000    0.000000 moveto", "  50.000000   -1.587500 lineto",
                                        "  53.175000   -1.587500 lineto", "  53.175000    0.000000 lineto",
                                        "  72.225000    0.000000 lineto", "  72.225000   -1.587500 lineto",
                                        "  75.400000   -1.587500 lineto", "  75.400000    0.000000 lineto"}));
    // The strip's edge: a notch at each of the four roots of the tabs, up into the strip.
    EXPECT_EQ(std::vector<std::string>(drawing.begin() + 35, drawing.end() - 1),
              (std::vector<std::string>{"  37.700000   13.000000 moveto", "  47.025000   13.000000 lineto",
                                        "  47.025000   14.587500 lineto", "  50.200000   14.587500 lineto",
                                        "  50.200000   13.000000 lineto", "  50.200000    8.000000 lineto",
                                        "  75.200000    8.000000 lineto", "  75.200000   13.000000 lineto",
                                        "  75.200000   14.587500 lineto", "  78.375000   14.587500 lineto",
                                        "  78.375000   13.000000 lineto", "  97.025000   13.000000 lineto",
                                        "  97.025000   14.587500 lineto", " 100.200000   14.587500 lineto",
                                        " 100.200000   13.000000 lineto", " 100.200000    8.000000 lineto",
                                        " 125.200000    8.000000 lineto", " 125.200000   13.000000 lineto",
                                        " 125.200000   14.587500 lineto", " 128.375000   14.587500 lineto",
                                        " 128.375000   13.000000 lineto", " 137.700000   13.000000 lineto"}));
    // Every notch lies below or above a slot, or above the strip's edge, never inside a slot or a tab.
    std::set<std::string> heights;
    // Stops before the last line: "stroke" is shorter than 12 characters and substr would throw.
    // In the other lines x fills 11 characters and a space follows, so y starts at 12.
    for (size_t i = 0; i + 1 < drawing.size(); ++i)
        heights.insert(drawing[i].substr(12, 11));
    // Besides the plain edges at 0, 5.1, 8 and 13 only three heights may occur, each half a cutter
    // away from an edge: 0 - 1.5875, 5.1 + 1.5875 and 13 + 1.5875.
    EXPECT_EQ(heights, (std::set<std::string>{"  -1.587500", "   0.000000", "   5.100000", "   6.687500",
                                              "   8.000000", "  13.000000", "  14.587500"}));
    // The pen's texts hold the last point drawn, in the same width of 11 characters as the
    // template.
    EXPECT_EQ(t.s.pen.PenXText, " 137.700000");
    EXPECT_EQ(t.s.pen.PenYText, "  13.000000");
}

TEST_F(TabSlot, CellsParseWithAPointAndGoIntoTheNameAsTyped) {
    // Would make "4.0" unreadable if the command followed this setting. It parses with a point
    // regardless, and the name repeats the cell's text, 4.0 and not 4.
    t.s.DecimalSeparator = ',';
    t.s.ZubPazGrid.SetCell(1, ZubPazGridRow::MaterialThickness, "4.0");
    t.s.ZubPazGrid.SetCell(1, ZubPazGridRow::TabGap, "30");
    ZubPazClick(t.s);
    EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{"4.0mm 25x30 tab"});
}

// One bad cell together with the traces that show how far the command got before reading it.
struct FailureCase {
    bool enclosureTable; // ParamGrid, else ZubPazGrid
    testing::AnyRow row;
    size_t linesAfter;     // 1: the previous template kept; 20: the new header alone
    double cutterDiameter; // what CutterDiameter holds afterwards
};

// The two ParamGrid cells are read before the old template is cleared, the ZubPazGrid cells after
// the new header is written. CutterDiameter changes from 9 to 3.175 once its cell is read, so a
// bad tab length or gap finds the new value already stored.
TEST_F(TabSlot, BadCellsStopTheCommandWhereTheyAreRead) {
    const FailureCase cases[] = {
        {true, ParamGridRow::InnerWidth, 1, 9},           {true, ParamGridRow::InnerDepth, 1, 9},
        {false, ZubPazGridRow::MaterialThickness, 20, 9}, {false, ZubPazGridRow::CutterDiameter, 20, 9},
        {false, ZubPazGridRow::TabLength, 20, 3.175},     {false, ZubPazGridRow::TabGap, 20, 3.175},
    };
    for (const FailureCase& c : cases) {
        testing::TestState fresh;
        // The user would agree to a DXF and give a path, so the empty folder at the end shows that
        // the command never got as far as saving.
        fresh.dialogs.confirm = true;
        fresh.dialogs.savePath = folder.File("piece.dxf");
        fresh.s.CutterDiameter = 9;
        fresh.s.OUTeps.Append("earlier template");
        (c.enclosureTable ? fresh.s.ParamGrid : fresh.s.ZubPazGrid).SetCell(1, c.row, "5x");
        EXPECT_EQ(testing::ErrorOf([&] { ZubPazClick(fresh.s); }), testing::NotANumber("5x"))
            << "row " << c.row;
        EXPECT_EQ(fresh.s.OUTeps.Count(), c.linesAfter) << "row " << c.row;
        EXPECT_EQ(fresh.s.CutterDiameter, c.cutterDiameter) << "row " << c.row;
        // Holds for the ParamGrid cases too: the name is set before the first cell is read.
        EXPECT_EQ(fresh.s.TemplateName, "tab");
        EXPECT_TRUE(fresh.dialogs.proposedNames.empty());
    }
    EXPECT_TRUE(folder.IsEmpty());
}

// The cells are read as t, a, b, d, then Lz and G: with all of them bad, each fix shows the next.
TEST_F(TabSlot, FirstBadCellIsTheOneReported) {
    const testing::AnyRow readOrder[] = {
        ZubPazGridRow::MaterialThickness,  ZubPazGridRow::TabThicknessAllowance,
        ZubPazGridRow::TabLengthAllowance, ZubPazGridRow::CutterDiameter,
        ZubPazGridRow::TabLength,          ZubPazGridRow::TabGap};
    // The row number in the text makes each message tell which cell it came from.
    for (testing::AnyRow row : readOrder)
        t.s.ZubPazGrid.SetCell(1, row, "bad" + std::to_string(row));
    for (testing::AnyRow row : readOrder) {
        EXPECT_EQ(testing::ErrorOf([&] { ZubPazClick(t.s); }),
                  testing::NotANumber("bad" + std::to_string(row)))
            << "row " << row;
        // Any readable number would do here; it moves the error on to the next cell in the order.
        // After the sixth fix the command runs to the end.
        t.s.ZubPazGrid.SetCell(1, row, "1");
    }
    ZubPazClick(t.s);
    EXPECT_EQ(t.s.OUTeps.Line(t.s.OUTeps.Count() - 1), "stroke");
}

TEST_F(TabSlot, DxfLeavesTheStripOpenAndTheSlotsClosed) {
    t.dialogs.confirm = true;
    t.dialogs.savePath = folder.File("piece.dxf");
    // Affects the last polyline, which is the strip; the slots keep their closed flag.
    t.s.KeepLastPolylineClosed = false; // as the tab/slot page leaves it
    t.s.options.ExtAngle2 = true;
    ZubPazClick(t.s);

    // Per POLYLINE: its flags value and its number of vertices.
    auto dxf = t.DxfLines();
    std::vector<std::pair<std::string, int>> polylines;
    for (size_t i = 0; i < dxf.size(); ++i) {
        if (dxf[i] == "POLYLINE") polylines.push_back({dxf[i + 8], 0});
        if (dxf[i] == "VERTEX") ++polylines.back().second;
    }
    // The origin's lone moveto becomes a polyline of one vertex, and the rest match the template's
    // 17, 17 and 22 points. In the flags the bit of value 1 means closed; the strip's 2 lacks it,
    // so no line joins its two ends.
    EXPECT_EQ(polylines,
              (std::vector<std::pair<std::string, int>>{{"  1", 1}, {"  1", 17}, {"  1", 17}, {"  2", 22}}));
    EXPECT_EQ(testing::TempFolder::Read(t.dialogs.savePath), std::string(t.s.MemoDXF.Text()));
}

} // namespace
} // namespace velmora
