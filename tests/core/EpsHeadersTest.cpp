/*
 * Checks the header lines that ClearepsClick and HeaderSpiralClick write to OUTeps for the
 * enclosure and the spiral. Each test changes cells of the parameter tables, runs the command and
 * compares the document. Most cells are only copied into title lines as text, while inner width,
 * height and depth are also converted to numbers for the enclosure's bounding box. Those
 * conversions come before the old document is replaced, so a bad size must leave it as it was.
 */
#include "document/EpsHeaders.h"
#include "ConversionError.h"
#include "TestState.h"
#include "document/Pen.h"
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

// The document holds CP1251 bytes while the expected Russian titles in this file are UTF-8, so
// lines are converted before they are compared.
Lines Utf8(const Lines& cp1251) {
    Lines lines;
    for (const std::string& line : cp1251)
        lines.push_back(Cp1251ToUtf8(line));
    return lines;
}

// Both headers end with these eight lines. The scaling comment among them is also the line from
// which the DXF conversion starts reading.
const Lines kClosingLines{"%%EndComments",
                          "%%BeginSetup",
                          "%%EndSetup",
                          "%%BeginProlog",
                          "%%EndProlog",
                          " ",
                          "%%Scaling factor from millimetres to PostScript units",
                          "2.834646 2.834646 scale"};

Lines WithClosingLines(Lines lines) {
    lines.insert(lines.end(), kClosingLines.begin(), kClosingLines.end());
    return lines;
}

TEST(EnclosureHeader, DefaultCellsLineByLine) {
    testing::TestState t;
    t.s.TemplateName = "facade";
    ClearepsClick(t.s);
    EXPECT_EQ(Utf8(t.EpsLines()),
              WithClosingLines(
                  {"%!PS-Adobe-3.0 EPSF-3.0",
                   "%%BoundingBox: -500.00000000 -500.00000000 1200.00000000 1280.00000000",
                   "%%Creator: Velmora template generator", "%%Title: Contour data for Case ArtCAM",
                   "%%Title: facade", "%%Title: Толщина материала 5", "%%Title: Ширина между стенками 200",
                   "%%Title: Высота между дном и крышкой 100", "%%Title: Глубина между фасадом и тылом 110",
                   "%%Title: Припуск отверстия на толщину зуба 0.1",
                   "%%Title: Припуск длины зуба (скругление фрезы) 0.2", "%%CreationDate: 21.12.2026"}));
}

// The expected corners follow from W, H and D: both minima are -(4H + 100), the right edge is 4W +
// 4H and the top edge 4H + 8D. With the 200.1, 100 and 110 of the first case that gives -500,
// 1200.4 and 1280.
TEST(EnclosureHeader, BoundingBoxFollowsWidthHeightAndDepth) {
    const struct {
        // Blanks around a number and exponents are accepted: " 10 " and "1e1" both count as 10.
        // The minus of the lower corner is fixed text in front of the value, so H = -100, where 4H
        // + 100 is -300, prints as --300.
        const char *w, *h, *d, *line;
    } cases[] = {
        {"200.1", "100", "110", "%%BoundingBox: -500.00000000 -500.00000000 1200.40000000 1280.00000000"},
        {" 10 ", "1e1", "0", "%%BoundingBox: -140.00000000 -140.00000000 80.00000000 40.00000000"},
        {"0.3", "0.1", "0.7", "%%BoundingBox: -100.40000000 -100.40000000 1.60000000 6.00000000"},
        {"-50", "-100", "-1", "%%BoundingBox: --300.00000000 --300.00000000 -600.00000000 -408.00000000"},
        // 4H + 100 is 100.000079195 at 18 digits in extended precision, a half that rounds up; stored as a
        // double first it would fall just below the half and print ...919.
        {"200", "0.00001979875", "110",
         "%%BoundingBox: -100.00007920 -100.00007920 800.00007920 880.00007920"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        testing::TestState t;
        t.s.ParamGrid.SetCell(1, ParamGridRow::InnerWidth, c.w);
        t.s.ParamGrid.SetCell(1, ParamGridRow::InnerHeight, c.h);
        t.s.ParamGrid.SetCell(1, ParamGridRow::InnerDepth, c.d);
        ClearepsClick(t.s);
        EXPECT_EQ(t.EpsLines()[1], c.line);
    }
}

TEST(EnclosureHeader, TitleLinesCopyTextAsItStands) {
    testing::TestState t;
    t.s.TemplateName = " full";
    t.s.ParamGrid.SetCell(1, ParamGridRow::MaterialThickness, "five"); // copied, never converted
    t.s.ParamGrid.SetCell(1, ParamGridRow::TabLengthAllowance, "");
    // This cell is converted for the bounding box, yet its title keeps the leading blank and the
    // ".0" as typed.
    t.s.ParamGrid.SetCell(1, ParamGridRow::InnerWidth, " 200.0");
    RelabelTablesInEnglish(t.s.ParamGrid, t.s.ZubPazGrid, t.s.ArhimedGrid);
    ClearepsClick(t.s);
    const Lines lines = t.EpsLines();
    // Twelve lines of its own and the eight closing lines. Other tests skip this many lines to
    // reach the drawing.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[4], "%%Title:  full");
    EXPECT_EQ(lines[5], "%%Title: Material thickness five");
    EXPECT_EQ(lines[6], "%%Title: Inner width  200.0");
    EXPECT_EQ(lines[10], "%%Title: Allowance tab length ");
}

// Width, height and depth are converted in that order, and the first cell that is no number
// decides the message.
TEST(EnclosureHeader, ASizeThatIsNoNumberLeavesThePreviousDocument) {
    const struct {
        testing::AnyRow row;
        const char* error;
    } cases[] = {
        {ParamGridRow::InnerWidth, "'abc' is not a valid floating point value"},
        {ParamGridRow::InnerHeight, "'abc' is not a valid floating point value"},
        {ParamGridRow::InnerDepth, "'abc' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        testing::TestState t;
        ClearepsClick(t.s);
        // The extra path line makes the document differ from a fresh header, so a header that was
        // rebuilt despite the error would be noticed.
        pMoveTo(t.s, 1, 2);
        const Lines before = t.EpsLines();
        t.s.ParamGrid.SetCell(1, c.row, "abc");
        // When width or height is the bad cell, depth is bad as well but with another text. An
        // error naming 'x' would show that depth was converted too early.
        t.s.ParamGrid.SetCell(1, ParamGridRow::InnerDepth,
                              c.row == ParamGridRow::InnerDepth ? "abc"
                                                                : "x"); // a later bad cell is not reached
        EXPECT_EQ(testing::ErrorOf([&] { ClearepsClick(t.s); }), c.error);
        EXPECT_EQ(t.EpsLines(), before);
    }
}

TEST(SpiralHeader, DefaultCellsLineByLine) {
    testing::TestState t;
    // The spiral's bounding box is fixed, so an enclosure width that is no number must not stop
    // this command. The empty turn count is only copied, which leaves its title ending in a blank.
    t.s.ParamGrid.SetCell(1, ParamGridRow::InnerWidth, "not read");
    t.s.ArhimedGrid.SetCell(1, ArhimedGridRow::TurnCount, "");
    // This line must be gone afterwards, as the header replaces the document and is not added to
    // it.
    pMoveTo(t.s, 0, 0);
    HeaderSpiralClick(t.s);
    EXPECT_EQ(Utf8(t.EpsLines()),
              WithClosingLines(
                  {"%!PS-Adobe-3.0 EPSF-3.0",
                   "%%BoundingBox: -500.00000000 -500.00000000 500.00000000 500.00000000",
                   "%%Creator: Dorlik", "%%Title: Arhimed spiral", "%%Title: Начальный радиус  R, мм 10",
                   "%%Title: Шаг вектора, градусы  Fi (1,10,15,30) 15", "%%Title: Шаг витка St, мм 5",
                   "%%Title: Число витков ", "%%CreationDate: 21.12.2026"}));
}

} // namespace
} // namespace velmora
