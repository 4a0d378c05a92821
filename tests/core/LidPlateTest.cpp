#include "templates/LidPlate.h"
#include "CommandChecks.h"
#include "ConversionError.h"
#include "DrawnPolylines.h"
#include "TestState.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::BoundsOf;
using testing::PathLine;
using testing::Points;
using testing::Polylines;
using testing::TestState;

constexpr size_t kHeader = 20;

struct Options {
    bool cAngle = true, extAngle = false, screwCheck = false, oneZub = false;
};

void Apply(TestState& t, const Options& o) {
    t.s.options.CAngle = o.cAngle;
    t.s.options.ExtAngle = o.extAngle;
    t.s.options.ScrewCheck = o.screwCheck;
    t.s.options.CheckBoxOneZub = o.oneZub;
}

// The lid drawn by its command with the default tables, the save dialog cancelled.
std::vector<std::string> LidDrawing(const Options& o) {
    TestState t;
    Apply(t, o);
    CreateTopClick(t.s);
    return t.DrawingAfter(kHeader);
}

// The drawing split at every moveto, each piece kept as its printed lines.
std::vector<std::vector<std::string>> Pieces(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> pieces;
    for (const std::string& line : lines) {
        if (line.ends_with("moveto") || pieces.empty()) pieces.emplace_back();
        pieces.back().push_back(line);
    }
    return pieces;
}

// An octagonal screw hole: a moveto and eight sides, no wider than the screw (L4 = 4 by default).
bool IsScrewHole(const Points& piece) {
    if (piece.size() != 9) return false;
    const auto box = BoundsOf(piece);
    return box.maxX - box.minX < 4.001 && box.maxY - box.minY < 4.001;
}

struct CountCase {
    Options options;
    size_t lines; // after the header, "stroke" included
};

class LidLineCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(LidLineCount, PerOptionCombination) {
    const auto drawing = LidDrawing(GetParam().options);
    EXPECT_EQ(drawing.size(), GetParam().lines);
    EXPECT_EQ(drawing.back(), "stroke");
}

INSTANTIATE_TEST_SUITE_P(Lid, LidLineCount,
                         ::testing::Values(CountCase{{}, 84},                    // the defaults
                                           CountCase{{.cAngle = false}, 80},     // plain rectangle
                                           CountCase{{.screwCheck = true}, 184}, // ten holes
                                           CountCase{{.screwCheck = true, .oneZub = true},
                                                     122},                     // row holes only
                                           CountCase{{.oneZub = true}, 62},    // two long slots
                                           CountCase{{.extAngle = true}, 252}, // 28 notched sides
                                           CountCase{{.extAngle = true, .screwCheck = true}, 352},
                                           CountCase{{.extAngle = true, .oneZub = true}, 182}));

TEST(Lid, DefaultSlotsAndChamferedOutline) {
    const auto drawing = LidDrawing({});
    ASSERT_EQ(drawing.size(), 84u);
    EXPECT_EQ(drawing[0], PathLine(12.3, 0, "moveto"));
    EXPECT_EQ(drawing[1], PathLine(12.3, -5.1, "lineto"));
    EXPECT_EQ(drawing[2], PathLine(37.7, -5.1, "lineto"));
    EXPECT_EQ(drawing[20], PathLine(212.3, 0, "moveto")); // the front row ends at 17W/16 - b
    EXPECT_EQ(drawing[21], PathLine(12.3, 110, "moveto"));
    EXPECT_EQ(drawing[22], PathLine(12.3, 115.1, "lineto"));

    // Left column: each slot's corner moveto, then out to x -5.1 and up its length.
    const double spans[3][2] = {{8.966667, 27.7}, {45.633333, 64.366667}, {82.3, 101.033333}};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const size_t corner = 42 + 5 * j;
        EXPECT_EQ(drawing[corner], PathLine(0, spans[j][0], "moveto"));
        EXPECT_EQ(drawing[corner + 1], PathLine(-5.1, spans[j][0], "lineto"));
        EXPECT_EQ(drawing[corner + 2], PathLine(-5.1, spans[j][1], "lineto"));
        EXPECT_EQ(drawing[corner + 3], PathLine(0, spans[j][1], "lineto"));
    }
    EXPECT_EQ(drawing[58], PathLine(200, 8.966667, "moveto"));
    EXPECT_EQ(drawing[59], PathLine(205.1, 8.966667, "lineto")); // the right column goes out to +x

    const std::vector<std::string> outline{PathLine(-6.825, -10, "moveto"),  PathLine(206.825, -10, "lineto"),
                                           PathLine(210, -6.825, "lineto"),  PathLine(210, 116.825, "lineto"),
                                           PathLine(206.825, 120, "lineto"), PathLine(-6.825, 120, "lineto"),
                                           PathLine(-10, 116.825, "lineto"), PathLine(-10, -6.825, "lineto"),
                                           PathLine(-6.825, -10, "lineto"),  "stroke"};
    EXPECT_EQ(std::vector<std::string>(drawing.end() - 10, drawing.end()), outline);
}

TEST(Lid, PlainRectangleWithoutChamfers) {
    const auto drawing = LidDrawing({.cAngle = false});
    const std::vector<std::string> outline{PathLine(-10, -10, "moveto"), PathLine(210, -10, "lineto"),
                                           PathLine(210, 120, "lineto"), PathLine(-10, 120, "lineto"),
                                           PathLine(-10, -10, "lineto"), "stroke"};
    EXPECT_EQ(std::vector<std::string>(drawing.end() - 6, drawing.end()), outline);
}

TEST(Lid, LongSlotsWithOneLidTab) {
    const auto drawing = LidDrawing({.oneZub = true});
    const std::vector<std::string> columns{
        PathLine(0, 8.966667, "moveto"),      PathLine(-5.1, 8.966667, "lineto"),
        PathLine(-5.1, 101.033333, "lineto"), PathLine(0, 101.033333, "lineto"),
        PathLine(0, 8.966667, "lineto"),      PathLine(200, 8.966667, "moveto"),
        PathLine(200, 101.033333, "lineto"),  PathLine(205.1, 101.033333, "lineto"),
        PathLine(205.1, 8.966667, "lineto"),  PathLine(200, 8.966667, "lineto")};
    EXPECT_EQ(std::vector<std::string>(drawing.begin() + 42, drawing.begin() + 52), columns);
}

// Each hole sits over a captive-nut slot of the neighbouring panel: on a row's centre line midway between
// two slots (the front and rear panels' top-edge gaps at i W/4), or on a column's centre line at j D/3.
TEST(Lid, ScrewHolesCentredInTheGaps) {
    struct Centre {
        double x, y;
    };
    const std::vector<Centre> expected{
        {50, -2.55},   {100, -2.55},       {150, -2.55},       {50, 112.55},        {100, 112.55},
        {150, 112.55}, {-2.55, 36.666667}, {-2.55, 73.333333}, {202.55, 36.666667}, {202.55, 73.333333}};
    for (bool oneZub : {false, true}) {
        SCOPED_TRACE(oneZub);
        std::vector<Centre> found;
        for (const auto& piece : Polylines(LidDrawing({.screwCheck = true, .oneZub = oneZub})))
            if (IsScrewHole(piece)) {
                const auto box = BoundsOf(piece);
                found.push_back({(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2});
            }
        const size_t holes = oneZub ? 6 : 10; // a long column slot leaves no gaps
        ASSERT_EQ(found.size(), holes);
        for (size_t i = 0; i < holes; ++i) {
            EXPECT_NEAR(found[i].x, expected[i].x, 1e-6) << i;
            EXPECT_NEAR(found[i].y, expected[i].y, 1e-6) << i;
        }
    }
}

// The holes only add lines: without them (a hole is its octagon and the lone moveto it ends on) the
// drawing is the one made with ScrewCheck clear, so every slot keeps its corners.
TEST(Lid, ScrewHolesMoveNoSlot) {
    for (bool extAngle : {false, true}) {
        SCOPED_TRACE(extAngle);
        const auto pieces = Pieces(LidDrawing({.extAngle = extAngle, .screwCheck = true}));
        std::vector<std::string> withoutHoles;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (IsScrewHole(Polylines(pieces[i])[0])) {
                ASSERT_EQ(pieces[i + 1].size(), 1u); // the hole's closing moveto
                ++i;
                continue;
            }
            withoutHoles.insert(withoutHoles.end(), pieces[i].begin(), pieces[i].end());
        }
        EXPECT_EQ(withoutHoles, LidDrawing({.extAngle = extAngle}));
    }
    EXPECT_EQ(LidDrawing({.screwCheck = true})[15], PathLine(62.3, 0, "moveto")); // after the first hole
}

// With ExtAngle every notch falls into the material around a slot, never into the slot itself; the
// outline stays plain.
TEST(Lid, ReliefNotchesLieOutsideTheSlots) {
    for (bool oneZub : {false, true}) {
        SCOPED_TRACE(oneZub);
        const auto plain = Polylines(LidDrawing({.oneZub = oneZub}));
        const auto notched = Polylines(LidDrawing({.extAngle = true, .oneZub = oneZub}));
        ASSERT_EQ(plain.size(), notched.size());
        EXPECT_EQ(plain.back().size(), notched.back().size()); // the outline
        for (size_t i = 0; i + 1 < plain.size(); ++i) {
            if (plain[i].size() != 5) continue; // a slot row's closing moveto
            SCOPED_TRACE(i);
            ASSERT_EQ(notched[i].size(), 17u);
            const auto slot = BoundsOf(plain[i]);
            const auto withNotches = BoundsOf(notched[i]);
            EXPECT_GT((withNotches.maxX - withNotches.minX) * (withNotches.maxY - withNotches.minY),
                      (slot.maxX - slot.minX) * (slot.maxY - slot.minY));
            for (const auto& [x, y] : notched[i]) {
                const bool inside = x > slot.minX + 1e-9 && x < slot.maxX - 1e-9 && y > slot.minY + 1e-9 &&
                                    y < slot.maxY - 1e-9;
                EXPECT_FALSE(inside) << x << " " << y;
            }
        }
    }
}

TEST(Lid, DrawsFromThePanelOrigin) {
    TestState at0, moved;
    for (TestState* t : {&at0, &moved})
        t->s.options.ScrewCheck = true;
    moved.s.origin = PanelOrigin{-135, 260};
    BoxTopClick(at0.s);
    BoxTopClick(moved.s);
    const auto a = Polylines(at0.EpsLines()), b = Polylines(moved.EpsLines());
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].size(), b[i].size());
        for (size_t j = 0; j < a[i].size(); ++j) {
            EXPECT_NEAR(b[i][j].first, a[i][j].first - 135, 1e-6) << i;
            EXPECT_NEAR(b[i][j].second, a[i][j].second + 260, 1e-6) << i;
        }
    }
    // It leaves the pen where the outline starts and keeps the allowance and the cutter for what follows.
    EXPECT_NEAR(moved.s.pen.PenX, -135 - 6.825, 1e-9);
    EXPECT_NEAR(moved.s.pen.PenY, 250, 1e-9);
    EXPECT_EQ(moved.s.FrameAllowance, 5);
    EXPECT_EQ(moved.s.CutterDiameter, 3.175);
}

TEST(Lid, CommandNamesAndProposesFromTheCellsAsTyped) {
    TestState t;
    t.s.ParamGrid.SetCell(1, ParamGridRow::MaterialThickness, "5.0");
    CreateTopClick(t.s);
    EXPECT_EQ(t.EpsLines()[4], "%%Title: Top");
    EXPECT_EQ(t.s.TemplateName, "Top");
    EXPECT_EQ(t.dialogs.proposedNames, (std::vector<std::string>{"5.0mm 200x100x110 top"}));
}

TEST(Lid, SavesTheDocumentAsEpsOrDxf) {
    testing::ExpectSavesAsEpsOrDxf(CreateTopClick);
}

// A cell that is no number stops the command where it is read: the header's cells before the document is
// touched, the lid's own cells before any line of it, the screw diameter at the first hole.
struct BadCellCase {
    const char* what;
    ParameterTable ProgramState::*table;
    testing::AnyRow row;
    bool screwCheck;
    size_t lines; // of the rebuilt document; 0: the previous document is untouched
    double frameAllowance, cutterDiameter;
};

class LidBadCell : public ::testing::TestWithParam<BadCellCase> {};

TEST_P(LidBadCell, StopsWhereTheCellIsRead) {
    const BadCellCase& c = GetParam();
    TestState t;
    t.s.options.ScrewCheck = c.screwCheck;
    t.s.OUTeps.Append("previous");
    t.s.FrameAllowance = 42;
    t.s.CutterDiameter = 43;
    (t.s.*c.table).SetCell(1, c.row, "1,5");
    EXPECT_EQ(testing::ErrorOf([&] { CreateTopClick(t.s); }), testing::NotANumber("1,5"));
    if (c.lines == 0)
        EXPECT_EQ(t.EpsLines(), std::vector<std::string>{"previous"});
    else
        EXPECT_EQ(t.EpsLines().size(), c.lines);
    EXPECT_TRUE(t.dialogs.proposedNames.empty());
    EXPECT_EQ(t.s.FrameAllowance, c.frameAllowance);
    EXPECT_EQ(t.s.CutterDiameter, c.cutterDiameter);
}

INSTANTIATE_TEST_SUITE_P(
    Lid, LidBadCell,
    ::testing::Values(BadCellCase{"InnerDepthInTheHeader", &ProgramState::ParamGrid, ParamGridRow::InnerDepth,
                                  false, 0, 42, 43},
                      BadCellCase{"InnerHeightInTheHeader", &ProgramState::ParamGrid,
                                  ParamGridRow::InnerHeight, false, 0, 42, 43},
                      BadCellCase{"Thickness", &ProgramState::ParamGrid, ParamGridRow::MaterialThickness,
                                  false, kHeader, 42, 43},
                      BadCellCase{"TabLengthAllowance", &ProgramState::ParamGrid,
                                  ParamGridRow::TabLengthAllowance, false, kHeader, 42, 43},
                      BadCellCase{"FrameAllowance", &ProgramState::ParamGrid, ParamGridRow::FrameAllowance,
                                  false, kHeader, 42, 43},
                      BadCellCase{"CutterAfterTheAllowance", &ProgramState::ParamGrid,
                                  ParamGridRow::CutterDiameter, false, kHeader, 5, 43},
                      // the front row's first slot: its moveto and four sides
                      BadCellCase{"ScrewDiameterAtTheFirstHole", &ProgramState::GridScrewL,
                                  GridScrewLRow::ScrewDiameter, true, kHeader + 5, 5, 3.175}),
    [](const auto& info) { return std::string(info.param.what); });

// Of several cells that are no number, the one the lid converts first is reported: t, W, D, a, b, k, d.
TEST(Lid, ReportsTheFirstBadCellInReadingOrder) {
    testing::ExpectFirstBadCellReported(BoxTopClick,
                                        {ParamGridRow::MaterialThickness, ParamGridRow::InnerWidth,
                                         ParamGridRow::InnerDepth, ParamGridRow::TabThicknessAllowance,
                                         ParamGridRow::TabLengthAllowance, ParamGridRow::FrameAllowance,
                                         ParamGridRow::CutterDiameter},
                                        [](const ProgramState& s) { EXPECT_EQ(s.OUTeps.Count(), 0u); });
}

// Cells the lid never converts do not stop it.
TEST(Lid, IgnoresCellsItDoesNotRead) {
    struct Case {
        ParameterTable ProgramState::*table;
        testing::AnyRow row;
        bool screwCheck;
    };
    for (const Case& c : {Case{&ProgramState::ParamGrid, ParamGridRow::TabProtrusion, false},
                          Case{&ProgramState::GridScrewL, GridScrewLRow::ScrewDiameter, false},
                          Case{&ProgramState::GridScrewL, GridScrewLRow::NutDistance, true}}) {
        TestState t;
        t.s.options.ScrewCheck = c.screwCheck;
        (t.s.*c.table).SetCell(1, c.row, "x");
        CreateTopClick(t.s);
        EXPECT_EQ(t.DrawingAfter(kHeader).size(), c.screwCheck ? 184u : 84u);
        EXPECT_EQ(t.dialogs.proposedNames.size(), 1u);
    }
}

} // namespace
} // namespace velmora
