#include "templates/ArchimedesSpiral.h"
#include "ConversionError.h"
#include "TempFolder.h"
#include "TestState.h"
#include "document/Pen.h"
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr size_t kHeaderLines = 17;

struct Spiral : ::testing::Test {
    testing::TestState t;
    testing::TempFolder folder;

    void Set(ArhimedGridRow row, const std::string& text) { t.s.ArhimedGrid.SetCell(1, row, text); }
    std::vector<std::string> Drawing() const { return t.DrawingAfter(kHeaderLines); }
    // Vectors of the chain: the drawing less its moveto, radius line and "stroke".
    long Vectors() const { return static_cast<long>(t.s.OUTeps.Count() - kHeaderLines) - 3; }
    // The error text of a command that is expected to fail.
    std::string ErrorOfCommand() {
        return testing::ErrorOf([&] { ArhimedClick(t.s); });
    }
    // The user would confirm the save dialog, so any file written shows in the folder.
    void ConfirmSave() {
        t.dialogs.confirm = true;
        t.dialogs.savePath = folder.File("spiral.dxf");
    }
    // Some earlier template, to see whether a failure keeps it.
    void DrawPrevious() {
        t.s.OUTeps.Clear();
        t.s.OUTeps.Append("earlier template");
    }
};

TEST_F(Spiral, DefaultTableDrawsEightTurnsOfVectors) {
    ArhimedClick(t.s);
    auto lines = t.EpsLines();
    ASSERT_EQ(lines.size(), 213u);
    auto drawing = Drawing();
    EXPECT_EQ(std::vector<std::string>(drawing.begin(), drawing.begin() + 6),
              (std::vector<std::string>{"   0.000000    0.000000 moveto", "   0.000000  -10.000000 lineto",
                                        "   2.617801  -10.000000 lineto", "   5.199082   -9.308348 lineto",
                                        "   7.560626   -7.944910 lineto", "   9.527382   -5.978153 lineto"}));
    EXPECT_EQ(std::vector<std::string>(drawing.end() - 4, drawing.end()),
              (std::vector<std::string>{" -17.825931  -46.394778 lineto", "  -5.235602  -49.768346 lineto",
                                        "   7.853403  -49.768346 lineto", "stroke"}));
    EXPECT_EQ(t.s.pen.PenXText, "   7.853403");
    EXPECT_EQ(t.s.TemplateName, "Spiral");
    EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{"spiral R10mm Fi15 step5 rev8"});
}

struct CountCase {
    const char* angleStep;
    const char* turnCount;
    long vectors;
};

// Whether a vector on the loop's bound is drawn depends on the extended-precision arithmetic: the bound
// summed in extended precision, the angle of N turns and the angle step each rounded to double.
TEST_F(Spiral, VectorCountsFollowTheExtendedPrecisionBound) {
    const CountCase cases[] = {{"15", "8", 193}, {"60", "1", 7},  {"15", "1", 26},  {"15", "2", 50},
                               {"45", "8", 66},  {"30", "8", 97}, {"10", "8", 289}, {"1", "8", 2881},
                               {"7", "8", 413},  {"40", "1", 10}, {"120", "1", 4},  {"75", "5", 25},
                               {"15", "0", 2},   {"3", "0", 2},   {"15", "-1", 0},  {"359", "-1", 0},
                               {"15", "-3", 0}};
    for (const CountCase& c : cases) {
        Set(ArhimedGridRow::AngleStep, c.angleStep);
        Set(ArhimedGridRow::TurnCount, c.turnCount);
        ArhimedClick(t.s);
        EXPECT_EQ(Vectors(), c.vectors) << "AngleStep " << c.angleStep << ", TurnCount " << c.turnCount;
        EXPECT_EQ(Drawing().back(), "stroke");
    }
}

TEST_F(Spiral, NoTurnsDrawsTheFirstTwoVectors) {
    Set(ArhimedGridRow::TurnCount, "0");
    ArhimedClick(t.s);
    EXPECT_EQ(Drawing(), (std::vector<std::string>{
                             "   0.000000    0.000000 moveto", "   0.000000  -10.000000 lineto",
                             "   2.617801  -10.000000 lineto", "   5.199082   -9.308348 lineto", "stroke"}));
}

TEST_F(Spiral, CellsParseWithAPointAndGoIntoTheNameAsTyped) {
    t.s.DecimalSeparator = ',';
    Set(ArhimedGridRow::StartRadius, "10.0");
    ArhimedClick(t.s);
    EXPECT_EQ(t.s.DecimalSeparator, '.');
    EXPECT_EQ(Vectors(), 193);
    EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{"spiral R10.0mm Fi15 step5 rev8"});
}

struct FailureCase {
    ArhimedGridRow row;
    const char* text;
    const char* error;
};

// The cells are read top to bottom and the division by zero comes after them, so each fix shows the next.
TEST_F(Spiral, FirstBadCellIsTheOneReported) {
    const FailureCase fixes[] = {
        {ArhimedGridRow::StartRadius, "10", "'r' is not a valid floating point value"},
        {ArhimedGridRow::AngleStep, "0", "'fi' is not a valid floating point value"},
        {ArhimedGridRow::TurnPitch, "5", "'st' is not a valid floating point value"},
        {ArhimedGridRow::TurnCount, "8", "'n' is not a valid integer value"},
    };
    Set(ArhimedGridRow::StartRadius, "r");
    Set(ArhimedGridRow::AngleStep, "fi");
    Set(ArhimedGridRow::TurnPitch, "st");
    Set(ArhimedGridRow::TurnCount, "n");
    for (const FailureCase& fix : fixes) {
        EXPECT_EQ(ErrorOfCommand(), fix.error);
        EXPECT_EQ(t.s.OUTeps.Count(), kHeaderLines);
        Set(fix.row, fix.text);
    }
    EXPECT_EQ(ErrorOfCommand(), "Floating point division by zero");
}

TEST_F(Spiral, BadCellsLeaveTheHeaderOnlyAndSaveNothing) {
    const FailureCase cases[] = {
        {ArhimedGridRow::StartRadius, "", "'' is not a valid floating point value"},
        {ArhimedGridRow::AngleStep, "15,5", "'15,5' is not a valid floating point value"},
        {ArhimedGridRow::TurnPitch, "abc", "'abc' is not a valid floating point value"},
        {ArhimedGridRow::TurnCount, "8.5", "'8.5' is not a valid integer value"},
        {ArhimedGridRow::AngleStep, "0", "Floating point division by zero"},
        {ArhimedGridRow::AngleStep, "-0", "Floating point division by zero"},
    };
    for (const FailureCase& c : cases) {
        testing::TestState fresh;
        fresh.dialogs.confirm = true;
        fresh.dialogs.savePath = folder.File("spiral.dxf");
        SetPen(fresh.s, 3, 4);
        fresh.s.origin = PanelOrigin{7, 8};
        fresh.s.ArhimedGrid.SetCell(1, c.row, c.text);
        EXPECT_EQ(testing::ErrorOf([&] { ArhimedClick(fresh.s); }), c.error) << c.text;
        EXPECT_EQ(fresh.s.OUTeps.Count(), kHeaderLines) << c.text;
        EXPECT_EQ(fresh.s.TemplateName, "Spiral");
        EXPECT_EQ(fresh.s.origin.OriginX, 0);
        EXPECT_EQ(fresh.s.pen.PenX, 3) << "the pen is set only once the cells are read";
        EXPECT_TRUE(fresh.dialogs.proposedNames.empty());
    }
    EXPECT_TRUE(folder.IsEmpty());
}

TEST_F(Spiral, NegativeAngleStepIsRefusedAndKeepsThePreviousTemplate) {
    ConfirmSave();
    DrawPrevious();
    SetPen(t.s, 3, 4);
    Set(ArhimedGridRow::AngleStep, "-15");
    std::string error = ErrorOfCommand();
    EXPECT_NE(
        error.find("\"" + t.s.ArhimedGrid.Cell(0, ArhimedGridRow::AngleStep) + "\" must be greater than 0"),
        std::string::npos)
        << error;
    EXPECT_EQ(t.EpsLines(), std::vector<std::string>{"earlier template"});
    EXPECT_EQ(t.s.pen.PenX, 3);
    EXPECT_TRUE(t.dialogs.proposedNames.empty());
    EXPECT_TRUE(folder.IsEmpty());
}

// Typing slips that would take minutes and gigabytes, or never end, are refused before anything is drawn.
TEST_F(Spiral, OversizedSpiralIsRefusedAndKeepsThePreviousTemplate) {
    ConfirmSave();
    const char* steps[] = {"0.0001", "1e-300", "4.9e-324"};
    for (const char* step : steps) {
        DrawPrevious();
        Set(ArhimedGridRow::AngleStep, step);
        std::string error = ErrorOfCommand();
        EXPECT_NE(error.find("at most 2000000"), std::string::npos) << error;
        EXPECT_EQ(t.EpsLines(), std::vector<std::string>{"earlier template"}) << step;
    }
    Set(ArhimedGridRow::AngleStep, "0.0001");
    EXPECT_NE(ErrorOfCommand().find("would have more than 20000000 vectors"), std::string::npos);
    EXPECT_TRUE(t.dialogs.proposedNames.empty());
    EXPECT_TRUE(folder.IsEmpty());
}

// A radius past what a double holds makes the chain's points infinite: the command stops at the first of
// them, proposes no name and saves nothing. The radius line before it is finite and written whole.
TEST_F(Spiral, ARadiusTooLargeForACoordinateStopsBeforeTheDialog) {
    ConfirmSave();
    Set(ArhimedGridRow::StartRadius, "1e308");
    Set(ArhimedGridRow::AngleStep, "1000");
    Set(ArhimedGridRow::TurnCount, "1");
    EXPECT_EQ(
        ErrorOfCommand(),
        "The template would have a coordinate that is not a finite number. Check the sizes in the tables.");
    const auto drawing = Drawing();
    ASSERT_EQ(drawing.size(), 2u);
    // 18 significant digits, then zeros up to the point: 309 digits in all.
    EXPECT_EQ(drawing[1], "   0.000000 -100000000000000001" + std::string(291, '0') + ".000000 lineto");
    EXPECT_TRUE(t.dialogs.proposedNames.empty());
    EXPECT_TRUE(folder.IsEmpty());
}

struct LimitCase {
    const char* angleStep;
    const char* turnCount;
    const char* refusal; // nullptr: drawn
};

// The refusal counts as the loop does and quotes that count: a spiral of exactly the limit is drawn, one
// vector more is refused, and a vector on the bound counts as the loop decides, not as 360 N / Fi suggests.
TEST_F(Spiral, LimitAndQuotedCountAgreeWithTheDrawing) {
    const LimitCase cases[] = {
        {"0.000180000090000045", "1", nullptr}, // 360 / 1999999, the last angle on the bound
        {"0.00018000004500001125", "1", "would have 2000001 vectors"}, // 360 / 1999999.5
        {"0.00018", "1", "would have 2000002 vectors"},
        {"0.00072", "4", "would have 2000002 vectors"},
    };
    for (const LimitCase& c : cases) {
        Set(ArhimedGridRow::AngleStep, c.angleStep);
        Set(ArhimedGridRow::TurnCount, c.turnCount);
        if (!c.refusal) {
            ArhimedClick(t.s);
            EXPECT_EQ(Vectors(), 2'000'000) << c.angleStep;
            continue;
        }
        std::string error = ErrorOfCommand();
        EXPECT_NE(error.find(c.refusal), std::string::npos) << c.angleStep << ": " << error;
    }
}

struct SavedSpiral : Spiral {
    void SetUp() override {
        ConfirmSave();
        t.s.KeepLastPolylineClosed = false; // as the spiral page leaves it
    }
};

TEST_F(SavedSpiral, DxfIsOneOpenPolyline) {
    ArhimedClick(t.s);
    auto dxf = t.DxfLines();
    EXPECT_EQ(std::count(dxf.begin(), dxf.end(), "VERTEX"), 195);
    ASSERT_EQ(std::count(dxf.begin(), dxf.end(), "POLYLINE"), 1);
    auto polyline = std::find(dxf.begin(), dxf.end(), "POLYLINE");
    EXPECT_EQ(*(polyline + 8), "  2") << "flags of an open polyline";
    EXPECT_EQ(testing::TempFolder::Read(t.dialogs.savePath), std::string(t.s.MemoDXF.Text()));
}

TEST_F(SavedSpiral, EpsIsTheDocumentAsDrawn) {
    t.dialogs.savePath = folder.File("spiral.eps");
    t.dialogs.chooseFilter = SaveFilter::Eps;
    ArhimedClick(t.s);
    EXPECT_EQ(testing::TempFolder::Read(t.dialogs.savePath), std::string(t.s.OUTeps.Text()));
    EXPECT_EQ(t.s.MemoDXF.Count(), 0u);
}

} // namespace
} // namespace velmora
