#include "document/BoundingBox.h"
#include "PathLineText.h"
#include "TempFolder.h"
#include "TestState.h"
#include "document/EpsHeaders.h"
#include "document/Pen.h"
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

// Every PathLine as printed, stroked with the default width of 1 mm, inside the box of line 2, in
// PostScript units.
void ExpectBoxHoldsEveryStroke(const std::vector<std::string>& lines) {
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
}

struct OverflowCase {
    const char* what;
    void (*prepare)(ProgramState&);
    void (*command)(ProgramState&);
    const char* box; // the header's box with each side the drawing passes moved out to a whole unit
};

class DrawingPastTheBox : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(DrawingPastTheBox, BoxIsWidenedToHoldEveryStroke) {
    const OverflowCase& c = GetParam();
    TestState t;
    c.prepare(t.s);
    c.command(t.s);
    ASSERT_EQ(t.dialogs.proposedNames.size(), 1u);
    const auto lines = t.EpsLines();
    EXPECT_EQ(lines[1], std::string("%%BoundingBox: ") + c.box);
    ExpectBoxHoldsEveryStroke(lines);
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
                     "-730.00000000 -735.00000000 726.00000000 727.00000000"}),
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
