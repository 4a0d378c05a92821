#include "document/BoundingBox.h"
#include "DrawnPolylines.h"
#include "PathLineText.h"
#include "TempFolder.h"
#include "TestState.h"
#include "document/EpsHeaders.h"
#include "document/Pen.h"
#include "joints/ScrewHole.h"
#include "platform/ExtendedPrecision.h"
#include "platform/PlatformError.h"
#include "templates/ArchimedesSpiral.h"
#include "templates/DemountableBottom.h"
#include "templates/DemountableSet.h"
#include "templates/DemountableSideWall.h"
#include "templates/FrontPanel.h"
#include "templates/LidPlate.h"
#include "templates/SimpleBottom.h"
#include "templates/SimpleSet.h"
#include "templates/SimpleSideWall.h"
#include "templates/TabSlotPiece.h"
#include "templates/TransformerFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>

namespace velmora {
namespace {

using testing::SetSizes;
using testing::TestState;

const std::string kDefaultBox = "%%BoundingBox: -500.00000000 -500.00000000 1200.00000000 1280.00000000";
const std::string kSpiralBox = "%%BoundingBox: -500.00000000 -500.00000000 500.00000000 500.00000000";

// A box line read back as numbers: left, bottom, right, top.
struct Box {
    long double left, bottom, right, top;
};

Box BoxOf(const std::string& line) {
    std::istringstream in(line.substr(std::string("%%BoundingBox: ").size()));
    Box box{};
    in >> box.left >> box.bottom >> box.right >> box.top;
    return box;
}

// The tip of each miter join within the limit of 10, from the printed points, found by the angle between
// the segments: (w/2)/sin(theta/2) from the vertex along the outer bisector. Zero-length segments vanish.
testing::Points MiterTips(const std::vector<std::string>& lines) {
    testing::Points tips;
    for (auto polyline : testing::SplitPolylines(testing::ParsePathLines(lines))) {
        polyline.erase(std::unique(polyline.begin(), polyline.end(),
                                   [](const auto& p, const auto& q) { return p.x == q.x && p.y == q.y; }),
                       polyline.end());
        for (size_t i = 1; i + 1 < polyline.size(); ++i) {
            const auto &a = polyline[i - 1], &v = polyline[i], &b = polyline[i + 1];
            const long double inAngle = std::atan2(Extended(v.y) - a.y, Extended(v.x) - a.x);
            const long double outAngle = std::atan2(Extended(b.y) - v.y, Extended(b.x) - v.x);
            const long double theta =
                std::numbers::pi_v<long double> -
                std::fabs(std::remainder(outAngle - inAngle, 2 * std::numbers::pi_v<long double>));
            if (theta == 0 || 1 / std::sin(theta / 2) > 10) continue;
            const long double bisector =
                std::atan2(std::sin(inAngle) - std::sin(outAngle), std::cos(inAngle) - std::cos(outAngle));
            const long double reach = 0.5L / std::sin(theta / 2);
            tips.emplace_back(Stored(v.x + reach * std::cos(bisector)),
                              Stored(v.y + reach * std::sin(bisector)));
        }
    }
    return tips;
}

// Every PathLine as printed, stroked with the default width of 1 mm, and every miter tip inside the box of
// line 2, in PostScript units; a tip may pass a side by a nanometre of rounding.
void ExpectBoxHoldsAllTheInk(const std::vector<std::string>& lines) {
    const Box box = BoxOf(lines[1]);
    const testing::Points points = testing::PointsOf(lines);
    ASSERT_FALSE(points.empty());
    size_t outside = 0;
    for (const auto& [x, y] : points) {
        const long double left = (x - 0.5L) * 2.834646L, right = (x + 0.5L) * 2.834646L;
        const long double bottom = (y - 0.5L) * 2.834646L, top = (y + 0.5L) * 2.834646L;
        if (left < box.left || right > box.right || bottom < box.bottom || top > box.top) ++outside;
    }
    EXPECT_EQ(outside, 0u) << "of " << points.size() << " points";
    const testing::Points tips = MiterTips(lines);
    size_t tipsOutside = 0;
    for (const auto& [x, y] : tips) {
        const long double left = (x + 1e-9L) * 2.834646L, right = (x - 1e-9L) * 2.834646L;
        const long double bottom = (y + 1e-9L) * 2.834646L, top = (y - 1e-9L) * 2.834646L;
        if (left < box.left || right > box.right || bottom < box.bottom || top > box.top) ++tipsOutside;
    }
    EXPECT_EQ(tipsOutside, 0u) << "of " << tips.size() << " tips";
}

struct OverflowCase {
    const char* what;
    void (*prepare)(ProgramState&);
    void (*command)(ProgramState&);
    const char* box; // the header's box with each side the drawing passes moved out to a whole unit
};

class DrawingPastTheBox : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(DrawingPastTheBox, BoxIsWidenedToHoldAllTheInk) {
    const OverflowCase& c = GetParam();
    TestState t;
    c.prepare(t.s);
    c.command(t.s);
    ASSERT_EQ(t.dialogs.proposedNames.size(), 1u);
    const auto lines = t.EpsLines();
    EXPECT_EQ(lines[1], std::string("%%BoundingBox: ") + c.box);
    ExpectBoxHoldsAllTheInk(lines);
}

void Set6mm80x50x50(ProgramState& s) {
    SetSizes(s, "6", "80", "50", "50");
}
void Set10mm100x80x60(ProgramState& s) {
    SetSizes(s, "10", "100", "80", "60");
}
void Set3mm40x30x30(ProgramState& s) {
    SetSizes(s, "3", "40", "30", "30");
}
void Set50Turns(ProgramState& s) {
    s.ArhimedGrid.SetCell(1, ArhimedGridRow::TurnCount, "50");
}
void SetCoarseSpiral(ProgramState& s) {
    for (auto [row, text] : {std::pair{ArhimedGridRow::StartRadius, "200"},
                             {ArhimedGridRow::AngleStep, "165"},
                             {ArhimedGridRow::TurnPitch, "10"},
                             {ArhimedGridRow::TurnCount, "3"}})
        s.ArhimedGrid.SetCell(1, row, text);
}

// The header's box for 6 mm 80x50x50 is -300 -300 520 600, for 10 mm 100x80x60 -420 -420 720 800, for
// 3 mm 40x30x30 -220 -220 280 360; the spiral's is +-500.
INSTANTIATE_TEST_SUITE_P(
    , DrawingPastTheBox,
    ::testing::Values(
        // the lid reaches 221 mm up
        OverflowCase{"DemountableSetLidAtTheTop", Set6mm80x50x50, FullCaseClick,
                     "-300.00000000 -300.00000000 520.00000000 628.00000000"},
        OverflowCase{"SimpleSetLidAtTheTop", Set6mm80x50x50, AllSimpClick,
                     "-300.00000000 -300.00000000 520.00000000 628.00000000"},
        // x from -155 to 255 mm, y up to 315 mm
        OverflowCase{"DemountableSetOnThreeSides", Set10mm100x80x60, FullCaseClick,
                     "-441.00000000 -420.00000000 725.00000000 895.00000000"},
        // the test piece and the frame ignore ParamGrid's sizes but take their box from them
        OverflowCase{"TestPieceToTheRight", Set3mm40x30x30, ZubPazClick,
                     "-220.00000000 -220.00000000 392.00000000 360.00000000"},
        OverflowCase{"TransformerFrameToTheRight", Set3mm40x30x30, FullTransClick,
                     "-220.00000000 -220.00000000 308.00000000 360.00000000"},
        // x from -256.743 to 255.275 mm, y from -258.552 to 255.951 mm
        OverflowCase{"SpiralOfFiftyTurns", Set50Turns, ArhimedClick,
                     "-730.00000000 -735.00000000 726.00000000 727.00000000"},
        // joins of 15 degrees, whose miters reach 3.8 mm past their points: the points alone would give
        // -500 -1399 1634 500
        OverflowCase{"CoarseSpiralsMiterTips", SetCoarseSpiral, ArhimedClick,
                     "-500.00000000 -1409.00000000 1644.00000000 500.00000000"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(WidenedBox, SavedEpsCarriesTheWidenedBox) {
    testing::TempFolder folder;
    TestState t;
    Set6mm80x50x50(t.s);
    t.dialogs.confirm = true;
    t.dialogs.chooseFilter = SaveFilter::Eps;
    t.dialogs.savePath = folder.File("set.eps");
    FullCaseClick(t.s);
    const std::string saved = testing::TempFolder::Read(t.dialogs.savePath);
    EXPECT_EQ(saved, t.s.OUTeps.Text());
    EXPECT_NE(saved.find("\r\n%%BoundingBox: -300.00000000 -300.00000000 520.00000000 628.00000000\r\n"),
              std::string::npos);
}

// A command that stops inside its drawing proposes nothing, and its header keeps the box as computed from
// the sizes, although the panels drawn before the stop already pass it.
TEST(WidenedBox, CommandStoppedByABadCellKeepsTheHeadersBox) {
    TestState t;
    Set10mm100x80x60(t.s);
    t.s.options.ExtAngle = true; // with notches the lid is the first to read the screw diameter
    t.s.options.ScrewCheck = true;
    t.s.GridScrewL.SetCell(1, GridScrewLRow::ScrewDiameter, "");
    EXPECT_THROW(FullCaseClick(t.s), PlatformError);
    EXPECT_TRUE(t.dialogs.proposedNames.empty());
    const testing::Points drawn = testing::PointsOf(t.EpsLines());
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const auto& p) {
        return p.first * 2.834646L < -420;
    })) << "the left side wall was drawn";
    EXPECT_EQ(t.EpsLines()[1], "%%BoundingBox: -420.00000000 -420.00000000 720.00000000 800.00000000");
}

struct DefaultCase {
    const char* what;
    void (*command)(ProgramState&);
    const std::string& box;
};

class DefaultCells : public ::testing::TestWithParam<DefaultCase> {};

// Each command's drawing lies within its header's box with the default cells, also after a template
// that needed a wider one.
TEST_P(DefaultCells, CommandKeepsTheHeadersBox) {
    TestState t;
    Set50Turns(t.s);
    ArhimedClick(t.s);
    ASSERT_NE(t.EpsLines()[1], kSpiralBox);
    t.s.ArhimedGrid.SetCell(1, ArhimedGridRow::TurnCount,
                            MakeArhimedGrid().Cell(1, ArhimedGridRow::TurnCount));

    GetParam().command(t.s);
    ASSERT_EQ(t.dialogs.proposedNames.size(), 2u);
    EXPECT_EQ(t.EpsLines()[1], GetParam().box);
}

INSTANTIATE_TEST_SUITE_P(, DefaultCells,
                         ::testing::Values(DefaultCase{"Front", CreateFasadClick, kDefaultBox},
                                           DefaultCase{"DemountableBottom", CreateDownClick, kDefaultBox},
                                           DefaultCase{"DemountableSide", CreateSideClick, kDefaultBox},
                                           DefaultCase{"Lid", CreateTopClick, kDefaultBox},
                                           DefaultCase{"DemountableSet", FullCaseClick, kDefaultBox},
                                           DefaultCase{"SimpleSide", Button6Click, kDefaultBox},
                                           DefaultCase{"SimpleSet", AllSimpClick, kDefaultBox},
                                           DefaultCase{"SimpleBottom", SimpDownClick, kDefaultBox},
                                           DefaultCase{"TestPiece", ZubPazClick, kDefaultBox},
                                           DefaultCase{"Spiral", ArhimedClick, kSpiralBox},
                                           DefaultCase{"TransformerFrame", FullTransClick, kDefaultBox}),
                         [](const auto& info) { return std::string(info.param.what); });

struct FitCase {
    const char* what;
    bool spiralHeader;
    const char *w, *h, *d; // for the enclosure header
    double x, y;           // where one moveto is written; NAN for none
    const char* box;
};

class FitToOnePoint : public ::testing::TestWithParam<FitCase> {};

// Only a side that the point's stroke (half a millimetre around it) passes moves, out to the next whole
// unit; the others keep their text.
TEST_P(FitToOnePoint, SidesMoveOutToTheNextWholeUnit) {
    const FitCase& c = GetParam();
    TestState t;
    if (c.spiralHeader) {
        HeaderSpiralClick(t.s);
    } else {
        SetSizes(t.s, "5", c.w, c.h, c.d);
        ClearepsClick(t.s);
    }
    if (!std::isnan(c.x)) {
        SetPen(t.s, c.x, c.y);
        pMoveTo(t.s, 0, 0);
    }
    const auto header = t.EpsLines();
    FitBoxToDrawing(t.s);
    auto expected = header;
    expected[1] = std::string("%%BoundingBox: ") + c.box;
    EXPECT_EQ(t.EpsLines(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    , FitToOnePoint,
    ::testing::Values(
        FitCase{"Inside", false, "200", "100", "110", 10, 10,
                "-500.00000000 -500.00000000 1200.00000000 1280.00000000"},
        FitCase{"NothingDrawn", false, "200", "100", "110", NAN, NAN,
                "-500.00000000 -500.00000000 1200.00000000 1280.00000000"},
        // the stroke of a point at -177 mm reaches -177.5 mm, -503.15 units
        FitCase{"PastTheLeft", false, "200", "100", "110", -177, 0,
                "-504.00000000 -500.00000000 1200.00000000 1280.00000000"},
        FitCase{"PastTheBottom", false, "200", "100", "110", 0, -200,
                "-500.00000000 -569.00000000 1200.00000000 1280.00000000"},
        FitCase{"PastTheRightAndTop", false, "200", "100", "110", 430, 460,
                "-500.00000000 -500.00000000 1221.00000000 1306.00000000"},
        // the path inside, its stroke half past the side
        FitCase{"StrokePastTheSide", false, "200", "100", "110", 423, 0,
                "-500.00000000 -500.00000000 1201.00000000 1280.00000000"},
        // a side exactly on the stroke holds it; a millionth of a millimetre past it takes a whole unit
        FitCase{"StrokeOnTheSide", false, "0", "0", "0", -0.5, -0.5,
                "-100.00000000 -100.00000000 0.00000000 0.00000000"},
        FitCase{"StrokeJustPastTheSide", false, "0", "0", "0", -0.499999, -0.5,
                "-100.00000000 -100.00000000 1.00000000 0.00000000"},
        // sides with decimals keep them where they hold
        FitCase{"FractionalSidesKeptAsPrinted", false, "200", "100.125", "110", -176.6, 0,
                "-503.00000000 -500.50000000 1200.50000000 1280.50000000"},
        FitCase{"SpiralsFixedBox", true, "", "", "", 200, 0,
                "-500.00000000 -500.00000000 569.00000000 500.00000000"}),
    [](const auto& info) { return std::string(info.param.what); });

// A path drawn as PathLines at given points, 'm' moveto or 'l' lineto, or an 's' stroke.
struct PathStep {
    char op;
    double x = 0, y = 0;
};

void Draw(ProgramState& s, const std::vector<PathStep>& path) {
    for (const PathStep& step : path) {
        if (step.op == 's') {
            pStroke(s);
            continue;
        }
        SetPen(s, step.x, step.y);
        (step.op == 'm' ? pMoveTo : pLineTo)(s, 0, 0);
    }
}

struct PathCase {
    const char* what;
    std::vector<PathStep> path;
    const char* box;
};

class FitToJoins : public ::testing::TestWithParam<PathCase> {};

// On the spiral's box of +-500 units, +-176.4 mm: every point's square lies inside it, some miter tips
// pass it.
TEST_P(FitToJoins, SidesMoveOutToTheMiterTips) {
    TestState t;
    HeaderSpiralClick(t.s);
    Draw(t.s, GetParam().path);
    FitBoxToDrawing(t.s);
    EXPECT_EQ(t.EpsLines()[1], std::string("%%BoundingBox: ") + GetParam().box);
}

// The join at (175, 0) between (10, 2) and (-10, 2): 1/sin(theta/2) = sqrt(26), so its tip reaches
// 0.5 sqrt(26) = 2.5495 mm past the vertex, 503.28 units, where its square ends at 497.48.
const std::vector<PathStep> kSharpJoin{{'m', 165, -2}, {'l', 175, 0}, {'l', 165, 2}};

INSTANTIATE_TEST_SUITE_P(
    , FitToJoins,
    ::testing::Values(
        PathCase{"LeftTurnPastTheRight", kSharpJoin, "-500.00000000 -500.00000000 504.00000000 500.00000000"},
        PathCase{"RightTurnPastTheLeft",
                 {{'m', -165, -2}, {'l', -175, 0}, {'l', -165, 2}},
                 "-504.00000000 -500.00000000 500.00000000 500.00000000"},
        PathCase{"PastTheBottom",
                 {{'m', -2, -165}, {'l', 0, -175}, {'l', 2, -165}},
                 "-500.00000000 -504.00000000 500.00000000 500.00000000"},
        PathCase{"PastTheTop",
                 {{'m', 2, 165}, {'l', 0, 175}, {'l', -2, 165}},
                 "-500.00000000 -500.00000000 500.00000000 504.00000000"},
        // 1/sin(theta/2) = sqrt(1 + 9.94^2) = 9.990: a tip 4.995 mm out, 510.22 units
        PathCase{"JustWithinTheMiterLimit",
                 {{'m', 165.06, -1}, {'l', 175, 0}, {'l', 165.06, 1}},
                 "-500.00000000 -500.00000000 511.00000000 500.00000000"},
        // sqrt(1 + 9.95^2) = 10.000125: bevelled
        PathCase{"JustPastTheMiterLimit",
                 {{'m', 165.05, -1}, {'l', 175, 0}, {'l', 165.05, 1}},
                 "-500.00000000 -500.00000000 500.00000000 500.00000000"},
        PathCase{"Reversal",
                 {{'m', 165, 0}, {'l', 175, 0}, {'l', 165, 0}},
                 "-500.00000000 -500.00000000 500.00000000 500.00000000"},
        // a lineto to the same point makes no join and keeps the one around it
        PathCase{"ZeroLengthSegments",
                 {{'m', 165, -2}, {'l', 165, -2}, {'l', 175, 0}, {'l', 175, 0}, {'l', 175, 0}, {'l', 165, 2}},
                 "-500.00000000 -500.00000000 504.00000000 500.00000000"},
        PathCase{"MovetoStartsANewSubpath",
                 {{'m', 165, -2}, {'l', 175, 0}, {'m', 175, 0}, {'l', 165, 2}},
                 "-500.00000000 -500.00000000 500.00000000 500.00000000"},
        PathCase{"StrokeEndsThePath",
                 {{'m', 165, -2}, {'l', 175, 0}, {'s'}, {'l', 165, 2}},
                 "-500.00000000 -500.00000000 500.00000000 500.00000000"}),
    [](const auto& info) { return std::string(info.param.what); });

struct ExactCase {
    const char* what;
    void (*draw)(ProgramState&);
};

// Right angles between segments along the axes, and the octagon's 135-degree joins between a segment along an
// axis and a diagonal, put their tips exactly on the squares of their points: a box whose sides lie exactly
// on those squares keeps every text, and one whose sides lie the least step inside moves every side.
class JoinsOnTheSquares : public ::testing::TestWithParam<ExactCase> {};

TEST_P(JoinsOnTheSquares, ABoxExactlyOnTheStrokeKeepsItsText) {
    TestState t;
    HeaderSpiralClick(t.s);
    GetParam().draw(t.s);
    const DrawingExtent& d = t.s.drawn;
    const long double k = 2.834646L;
    const HeaderBox onTheStroke{{(d.minX - 0.5L) * k, "left"},
                                {(d.minY - 0.5L) * k, "bottom"},
                                {(d.maxX + 0.5L) * k, "right"},
                                {(d.maxY + 0.5L) * k, "top"}};
    t.s.epsBox = onTheStroke;
    FitBoxToDrawing(t.s);
    EXPECT_EQ(BoundingBoxLine(t.s.epsBox), "%%BoundingBox: left bottom right top");

    constexpr long double kInf = std::numeric_limits<long double>::infinity();
    HeaderBox inside = onTheStroke;
    for (BoxSide* side : {&inside.left, &inside.bottom})
        side->value = std::nextafter(side->value, kInf);
    for (BoxSide* side : {&inside.right, &inside.top})
        side->value = std::nextafter(side->value, -kInf);
    t.s.epsBox = inside;
    FitBoxToDrawing(t.s);
    for (const std::string& text :
         {t.s.epsBox.left.text, t.s.epsBox.bottom.text, t.s.epsBox.right.text, t.s.epsBox.top.text})
        EXPECT_TRUE(text.ends_with(".00000000")) << text;
}

// The corners on a side at 0 leave a tip's offset as computed, without a coordinate to absorb its rounding.
// A rectangle from the origin into one quadrant, turning left or right, its sides of no exact binary value.
template <int toX, int toY> void Rectangle(ProgramState& s) {
    SetPen(s, 0, 0);
    pMoveTo(s, 0, 0);
    for (const auto& [dx, dy] :
         {std::pair{toX * 0.3, 0.0}, {0.0, toY * 12.7}, {toX * -0.3, 0.0}, {0.0, toY * -12.7}})
        pLineTo(s, dx, dy);
}

void StaircaseWithRepeatedPoints(ProgramState& s) {
    SetPen(s, 0, 0);
    pMoveTo(s, 0, 0);
    for (int i = 0; i < 5; ++i) {
        pLineTo(s, 0.7, 0);
        pLineTo(s, 0, 0);
        pLineTo(s, 0, -0.9);
    }
}

// The screw hole's octagon with its left and top sides at 0, or its right and bottom ones.
template <const char* diameter, int toX> void Octagon(ProgramState& s) {
    s.GridScrewL.SetCell(1, GridScrewLRow::ScrewDiameter, diameter);
    const double radius = s.GridScrewL.Value(GridScrewLRow::ScrewDiameter, '.') / 2;
    SetPen(s, toX * radius, -toX * radius);
    ScrewHole(s, 0, 0);
}
constexpr char kScrewM4[] = "4", kScrewOdd[] = "3.1";

INSTANTIATE_TEST_SUITE_P(
    , JoinsOnTheSquares,
    ::testing::Values(ExactCase{"RectangleUpRightTurningLeft", Rectangle<1, 1>},
                      ExactCase{"RectangleDownLeftTurningLeft", Rectangle<-1, -1>},
                      ExactCase{"RectangleDownRightTurningRight", Rectangle<1, -1>},
                      ExactCase{"RectangleUpLeftTurningRight", Rectangle<-1, 1>},
                      ExactCase{"StaircaseWithRepeatedPoints", StaircaseWithRepeatedPoints},
                      ExactCase{"OctagonLeftTop", Octagon<kScrewM4, 1>},
                      ExactCase{"OctagonRightBottom", Octagon<kScrewM4, -1>},
                      ExactCase{"OctagonOfAnOddSizeLeftTop", Octagon<kScrewOdd, 1>},
                      ExactCase{"OctagonOfAnOddSizeRightBottom", Octagon<kScrewOdd, -1>}),
    [](const auto& info) { return std::string(info.param.what); });

// A tip's reach depends on the angle alone: the join of (10, 2) and (-10, 2) at the origin reaches 2.5495 mm,
// 7.23 units, however short its segments, down to the least doubles.
TEST(WidenedBox, TheTipOfAJoinOfAnySizeReachesAsFar) {
    for (const double scale : {1e-3, 1e-200, 1e-320}) {
        SCOPED_TRACE(::testing::PrintToString(scale));
        TestState t;
        SetSizes(t.s, "5", "0", "0", "0");
        ClearepsClick(t.s);
        Draw(t.s, {{'m', -10 * scale, -2 * scale}, {'l', 0, 0}, {'l', -10 * scale, 2 * scale}});
        FitBoxToDrawing(t.s);
        EXPECT_EQ(t.EpsLines()[1], "%%BoundingBox: -100.00000000 -100.00000000 8.00000000 2.00000000");
    }
}

// At coordinates of the largest doubles the tip math still has the range: a sharp join there widens the
// box as far as its points do, to finite sides.
TEST(WidenedBox, SharpJoinsAtTheLargestCoordinatesKeepTheBoxFinite) {
    constexpr double kMax = std::numeric_limits<double>::max();
    const std::vector<PathStep> joined{{'m', -kMax, -kMax}, {'l', kMax, 0}, {'l', -kMax, kMax}};
    const std::vector<PathStep> apart{{'m', -kMax, -kMax}, {'m', kMax, 0}, {'m', -kMax, kMax}};
    std::string lines[2];
    for (int i = 0; i < 2; ++i) {
        TestState t;
        HeaderSpiralClick(t.s);
        Draw(t.s, i == 0 ? joined : apart);
        FitBoxToDrawing(t.s);
        lines[i] = t.EpsLines()[1];
    }
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(lines[0].find_first_not_of("%BoundingBox: -.0123456789"), std::string::npos) << lines[0];
}

// A side exactly where the stroke ends holds it and keeps its text, whatever that text is; the smallest
// step past it moves the side. A point at (0.5, 0.5) mm strokes from 0 to 2.834646 units on both axes.
TEST(WidenedBox, ASideExactlyOnTheStrokeKeepsItsText) {
    const BoxSide low{0, "low"}, high{2.834646L, "high"};
    for (const double x : {0.5, std::nextafter(0.5, 0.0), std::nextafter(0.5, 1.0)}) {
        SCOPED_TRACE(::testing::PrintToString(x));
        TestState t;
        HeaderSpiralClick(t.s);
        t.s.epsBox = HeaderBox{low, low, high, high};
        SetPen(t.s, x, 0.5);
        pMoveTo(t.s, 0, 0);
        FitBoxToDrawing(t.s);
        const HeaderBox& box = t.s.epsBox;
        EXPECT_EQ(box.left.text, x < 0.5 ? "-1.00000000" : "low");
        EXPECT_EQ(box.right.text, x > 0.5 ? "3.00000000" : "high");
        EXPECT_EQ(box.bottom.text, "low");
        EXPECT_EQ(box.top.text, "high");
    }
}

} // namespace
} // namespace velmora
