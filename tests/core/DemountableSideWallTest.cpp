/*
 * Checks the side wall drawn by BoxSideClick against a text model built by hand, then the
 * CreateSideClick command, which adds a header, a proposed name and saving around the same wall.
 * DrawSide sets four options on a TestState, runs the generator and returns the document's lines;
 * SideWall builds the lines expected for the default cells. Cells, origin and separator must be
 * set on the state before DrawSide runs, because the drawing happens inside it. Where the model
 * does not reach, the tests compare two drawings with each other, as polylines or with one stretch
 * of lines cut out.
 */
#include "templates/DemountableSideWall.h"
#include "CommandChecks.h"
#include "ConversionError.h"
#include "DrawnPolylines.h"
#include "PathLineText.h"
#include "TempFolder.h"
#include "TestState.h"
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::PathLine;
using testing::PathLines;
using testing::Points;

// Tests fill this by position, as in {2, true, true, true}. Swapping two of the bools, or
// inserting another between them, would still compile but change what those calls ask for.
struct SideOptions {
    int pinSel = 2;
    bool oneZub = false;
    bool shortOpora = true;
    bool extAngle = false;
};

// The wall drawn into an empty document, so that every line is the panel's.
std::vector<std::string> DrawSide(testing::TestState& t, SideOptions options = {}) {
    // All four options are overwritten, so a value a test gave one of them beforehand is lost;
    // cells and origin stay as the caller set them. The result is the whole document, hence the
    // need for a fresh state.
    t.s.options.PinSel = Feet{options.pinSel};
    t.s.options.CheckBoxOneZub = options.oneZub;
    t.s.options.ShortOpora = options.shortOpora;
    t.s.options.ExtAngle = options.extAngle;
    BoxSideClick(t.s);
    return t.EpsLines();
}

// Appends one line per point, in absolute coordinates. The caller pushes the polyline's moveto
// first.
void Add(std::vector<std::string>& lines, const Points& points) {
    const auto more = PathLines(points);
    lines.insert(lines.end(), more.begin(), more.end());
}

// The default cells: t 5, H 100, D 110, a 0.1, b 0.2, k 5, T 5.
const Points kTwoFeet = {{0, -10},    {115, -10}, {115, 27.5}, {110, 27.5}, {110, 82.5},
                         {115, 82.5}, {115, 120}, {0, 120},    {0, 110}};
// Without the gap of kTwoFeet, whose edge steps back from 115 to 110 between a quarter and three
// quarters of D (27.5 and 82.5), the whole edge stands at 115. That takes five points instead of
// nine.
const Points kOneFoot = {{0, -10}, {115, -10}, {115, 120}, {0, 120}, {0, 110}};
// The far edge without feet lies at H + t + k = 100 + 5 + 5 = 110.
const Points kNoFeet = {{0, -10}, {110, -10}, {110, 120}, {0, 120}, {0, 110}};

// Here x runs along H and y along D. The outline starts at (0, 0), follows farEdge and comes back
// down the lid edge at x = 0, so farEdge has to end in (0, 110). The order of the polylines
// matters too: other tests pick them by index, with the row slots at 0 to 3, the outline at 4, the
// support slot at 5 and the jumper hole at 6.
std::vector<std::string> SideWall(const Points& farEdge, bool oneZub, bool jumperHole) {
    std::vector<std::string> lines;
    // Each slot is H / 4 = 25 long plus b = 0.2 at both ends, as from 12.3 to 37.7, and t + a =
    // 5.1 deep, measured outwards from y = 0 or y = D.
    for (const auto& [edge, out] : {std::pair{0.0, -5.1}, std::pair{110.0, 115.1}}) {
        for (const auto& [x0, x1] : {std::pair{12.3, 37.7}, std::pair{62.3, 87.7}}) {
            lines.push_back(PathLine(x0, edge, "moveto"));
            Add(lines, {{x0, out}, {x1, out}, {x1, edge}, {x0, edge}});
        }
    }
    lines.push_back(PathLine(0, 0, "moveto"));
    Add(lines, farEdge);
    if (oneZub) {
        Add(lines,
            {{0, 110 - 110.0 / 12}, {-5, 110 - 110.0 / 12}, {-5, 110.0 / 12}, {0, 110.0 / 12}, {0, 0}});
    } else {
        // In units of D / 12 a tab takes two, a gap two and each end one. With D = 110 the tabs
        // run from 100.83 to 82.5, from 64.17 to 45.83 and from 27.5 to 9.17, top down because the
        // outline arrives at (0, 110).
        for (int tab = 0; tab < 3; ++tab) {
            const double top = 110 - (1 + 4 * tab) * 110.0 / 12, bottom = top - 110.0 / 6;
            Add(lines, {{0, top}, {-5, top}, {-5, bottom}, {0, bottom}});
        }
        Add(lines, {{0, 0}});
    }
    // The slot's far side lies at 105.1 near both ends and steps back to 100.1 between them. With
    // several tabs it returns to 105.1 in the middle as well, from 41.25 to 68.75, which accounts
    // for four more points.
    lines.push_back(PathLine(95, 9.8, "moveto"));
    if (oneZub)
        Add(lines, {{105.1, 9.8}, {105.1, 23.75}, {100.1, 23.75}, {100.1, 86.25}, {105.1, 86.25}});
    else
        Add(lines, {{105.1, 9.8},
                    {105.1, 23.75},
                    {100.1, 23.75},
                    {100.1, 41.25},
                    {105.1, 41.25},
                    {105.1, 68.75},
                    {100.1, 68.75},
                    {100.1, 86.25},
                    {105.1, 86.25}});
    Add(lines, {{105.1, 100.2}, {95, 100.2}, {95, 9.8}});
    // The hole spans y 50 to 60, inside the slot's deep middle stretch, and reaches past the slot
    // on both sides: 93 against 95 and 107 against 105.1.
    if (jumperHole) {
        lines.push_back(PathLine(107, 50, "moveto"));
        Add(lines, {{107, 60}, {93, 60}, {93, 50}, {107, 50}});
    }
    lines.push_back("stroke");
    return lines;
}

TEST(DemountableSideWall, DefaultCellsAndOptionsDrawRowsTwoFeetLidTabsSupportSlotAndJumperHole) {
    testing::TestState t;
    t.s.DecimalSeparator = ','; // the wall sets the decimal point itself before it reads a cell
    const auto lines = DrawSide(t);
    ASSERT_EQ(lines.size(), 62u);
    EXPECT_EQ(lines, SideWall(kTwoFeet, false, true));
    EXPECT_EQ(t.s.DecimalSeparator, '.');
    // The pen is left where the last polyline closed, at the jumper hole's start, as text padded
    // to eleven characters.
    EXPECT_EQ(t.s.pen.PenXText, " 107.000000");
    EXPECT_EQ(t.s.pen.PenYText, "  50.000000");
    EXPECT_EQ(t.s.FrameAllowance, 5);
    EXPECT_EQ(t.s.CutterDiameter, 3.175);
    EXPECT_TRUE(t.dialogs.messages.empty());
}

// The jumper hole needs ShortOpora on and CheckBoxOneZub off; with one long tab ShortOpora changes
// nothing.
TEST(DemountableSideWall, FeetTabsAndJumperHoleFollowTheirOptions) {
    struct Case {
        SideOptions options;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{1, false, true}, SideWall(kOneFoot, false, true)},
        {{0, false, true}, SideWall(kNoFeet, false, true)},
        {{2, false, false}, SideWall(kTwoFeet, false, false)},
        {{2, true, true}, SideWall(kTwoFeet, true, false)}, // one long tab each: no jumper
        {{2, true, false}, SideWall(kTwoFeet, true, false)},
        {{0, true, true}, SideWall(kNoFeet, true, false)},
    };
    for (const Case& c : cases) {
        testing::TestState t;
        EXPECT_EQ(DrawSide(t, c.options), c.expected)
            << "PinSel " << c.options.pinSel << " CheckBoxOneZub " << c.options.oneZub << " ShortOpora "
            << c.options.shortOpora;
    }
}

// The plain 62 lines are 20 for the row slots, 23 for the outline, 13 for the support slot, 5 for
// the jumper hole and the stroke. ExtAngle adds 90: 12 slot sides and 2 lid gaps at 6 lines, 2 lid
// ends at 3. With one long tab it adds 72: 11 slot sides at 6 and the 2 lid ends at 3.
TEST(DemountableSideWall, LineAndPolylineCountsPerOptionCombination) {
    struct Case {
        SideOptions options;
        size_t lines;
        size_t polylines;
    };
    // With ExtAngle each slot side and lid gap takes two notches (6 more lines), each lid end one (3 more).
    const Case cases[] = {
        {{2, false, true, false}, 62, 7},  {{1, false, true, false}, 58, 7},
        {{0, false, true, false}, 58, 7},  {{2, false, false, false}, 57, 6},
        {{1, false, false, false}, 53, 6}, {{0, false, false, false}, 53, 6},
        {{0, true, true, false}, 41, 6},   {{1, true, false, false}, 41, 6},
        {{2, true, true, false}, 45, 6},   {{2, true, false, false}, 45, 6},
        {{2, false, true, true}, 152, 7},  {{2, true, true, true}, 117, 6},
    };
    for (const Case& c : cases) {
        testing::TestState t;
        const auto lines = DrawSide(t, c.options);
        EXPECT_EQ(lines.size(), c.lines)
            << "PinSel " << c.options.pinSel << " CheckBoxOneZub " << c.options.oneZub << " ShortOpora "
            << c.options.shortOpora << " ExtAngle " << c.options.extAngle;
        EXPECT_EQ(testing::Polylines(lines).size(), c.polylines);
    }
}

// Notches may only add points: the plain corners must survive in the same order, and the bounds
// may grow by no more than half the cutter diameter, on the sides where a slot is notched.
TEST(DemountableSideWall, ReliefNotchesFallIntoTheMaterialAndMoveNoCorner) {
    const double h = 3.175 / 2;
    for (const bool oneZub : {false, true}) {
        testing::TestState plainState, notchedState;
        const auto plain = testing::Polylines(DrawSide(plainState, {2, oneZub, true, false}));
        const auto notched = testing::Polylines(DrawSide(notchedState, {2, oneZub, true, true}));
        ASSERT_EQ(plain.size(), notched.size());
        for (size_t i = 0; i < plain.size(); ++i) {
            SCOPED_TRACE("oneZub " + std::to_string(oneZub) + " polyline " + std::to_string(i));
            EXPECT_TRUE(testing::IsSubsequence(plain[i], notched[i]));
            const testing::Box p = testing::BoundsOf(plain[i]), n = testing::BoundsOf(notched[i]);
            // Row slots are notched along y and the support slot along x. The outline's bounds
            // stay put although it is notched, since its notches point inwards.
            const double rowSlot = i < 4 ? h : 0, supportSlot = i == 5 ? h : 0; // outline 4, jumper hole 6
            EXPECT_NEAR(n.minY, p.minY - rowSlot, 1e-6);
            EXPECT_NEAR(n.maxY, p.maxY + rowSlot, 1e-6);
            EXPECT_NEAR(n.minX, p.minX - supportSlot, 1e-6);
            EXPECT_NEAR(n.maxX, p.maxX + supportSlot, 1e-6);
        }
        // The lid edge's notches cut into the wall (+x): two per tab root.
        const Points& outline = notched.at(4);
        // No plain corner has x = 1.5875, so this counts notch points alone: three tabs have six
        // roots with two points each, giving 12.
        const auto inside = std::count_if(outline.begin(), outline.end(),
                                          [&](const auto& p) { return std::abs(p.first - h) < 1e-6; });
        EXPECT_EQ(inside, oneZub ? 4 : 12);
    }
}

TEST(DemountableSideWall, LidEdgeNotchesSitAtTheTabRootsInsideTheWall) {
    // One long tab: the edge down to it ends with a notch, the edge on from it starts with one, both into +x.
    testing::TestState t;
    const auto outline = testing::Polylines(DrawSide(t, {2, true, true, true})).at(4);
    const double d = 3.175, h = d / 2, top = 110 - 110.0 / 12, bottom = 110.0 / 12;
    // The outline ends with the lid edge, so its last eleven points are that edge without its
    // start at (0, 110). Each notch is d long along the edge and d / 2 deep.
    const Points lidEdge(outline.end() - 11, outline.end());
    EXPECT_EQ(PathLines(lidEdge), PathLines({{0, top + d},
                                             {h, top + d},
                                             {h, top},
                                             {0, top},
                                             {-5, top},
                                             {-5, bottom},
                                             {0, bottom},
                                             {h, bottom},
                                             {h, bottom - d},
                                             {0, bottom - d},
                                             {0, 0}}));
}

TEST(DemountableSideWall, EveryLineFollowsThePanelOrigin) {
    testing::TestState atZero, moved;
    moved.s.origin = PanelOrigin{-250, 130};
    const auto reference = testing::Polylines(DrawSide(atZero));
    const auto shifted = testing::Polylines(DrawSide(moved));
    ASSERT_EQ(reference.size(), shifted.size());
    for (size_t i = 0; i < reference.size(); ++i) {
        Points expected = reference[i];
        for (auto& [x, y] : expected) {
            x -= 250;
            y += 130;
        }
        // Comparing the formatted text rather than the doubles hides the rounding left by the
        // shift.
        EXPECT_EQ(PathLines(shifted[i]), PathLines(expected)) << "polyline " << i;
    }
}

// Only the generator ignores this cell; CreateSideClick does read it, as the last test shows.
TEST(DemountableSideWall, InnerWidthDoesNotShapeTheWall) {
    testing::TestState t;
    t.s.ParamGrid.SetCell(1, ParamGridRow::InnerWidth, "no number");
    EXPECT_EQ(DrawSide(t), SideWall(kTwoFeet, false, true));
}

TEST(DemountableSideWall, FallOutWarningOnlyWithoutFrameAllowanceAndFeet) {
    struct Case {
        const char* frameAllowance;
        int pinSel;
        bool warns;
    };
    // The allowance is compared with zero exactly: "-0" and "0.0" warn, while 0.001 does not.
    const Case cases[] = {
        {"0", 0, true},  {"-0", 0, true},     {"0.0", 0, true}, {"0", 1, false},
        {"0", 2, false}, {"0.001", 0, false}, {"5", 0, false},
    };
    const std::string warning =
        Utf8ToCp1251("Дно будет выпадать!") + '\r' + Utf8ToCp1251(" рекомендуется выбрать вариант с ножками");
    for (const Case& c : cases) {
        testing::ScriptedDialogs dialogs;
        ProgramState s{dialogs, testing::PinnedHost()};
        std::vector<size_t> linesWhenShown; // how many lines the document held whenever a message was shown
        dialogs.onMessage = [&] { linesWhenShown.push_back(s.OUTeps.Count()); };
        // This one line makes the count at the time of the message 1; a warning shown after the
        // wall had begun would record more.
        s.OUTeps.Append("earlier panel");
        s.ParamGrid.SetCell(1, ParamGridRow::FrameAllowance, c.frameAllowance);
        s.options.PinSel = Feet{c.pinSel};
        BoxSideClick(s);
        SCOPED_TRACE(std::string("k ") + c.frameAllowance + " PinSel " + std::to_string(c.pinSel));
        EXPECT_EQ(dialogs.messages, c.warns ? std::vector<std::string>{warning} : std::vector<std::string>{});
        // Shown before the wall writes its first line.
        EXPECT_EQ(linesWhenShown, c.warns ? std::vector<size_t>{1} : std::vector<size_t>{});
    }
}

TEST(DemountableSideWall, WarnedWallIsDrawnInFull) {
    // k = 0 without feet: the far edge comes to x = H + t, and the support slot's far side (H + t + a)
    // reaches through it by a; nothing else differs from a wall with feet.
    testing::TestState warned, withFeet;
    warned.s.ParamGrid.SetCell(1, ParamGridRow::FrameAllowance, "0");
    withFeet.s.ParamGrid.SetCell(1, ParamGridRow::FrameAllowance, "0");
    const auto lines = DrawSide(warned, {0, false, true});
    const auto reference = DrawSide(withFeet, {1, false, true});
    ASSERT_EQ(warned.dialogs.messages.size(), 1u);
    ASSERT_TRUE(withFeet.dialogs.messages.empty());
    ASSERT_EQ(lines.size(), 58u);
    // The row slots take 20 lines and the outline's moveto one, so the far edge starts at index
    // 21. Cutting the same range from both drawings works because one foot and no feet both take
    // five points; two feet would take nine.
    const std::vector<std::string> outline(lines.begin() + 21, lines.begin() + 26);
    EXPECT_EQ(outline, PathLines({{0, -5}, {105, -5}, {105, 115}, {0, 115}, {0, 110}}));
    auto withoutFarEdge = [](std::vector<std::string> drawing) {
        drawing.erase(drawing.begin() + 21, drawing.begin() + 26);
        return drawing;
    };
    EXPECT_EQ(withoutFarEdge(lines), withoutFarEdge(reference));
}

// The array holds the order in which the generator reads its cells, so a change to that order has
// to be made here as well.
TEST(DemountableSideWall, CellThatIsNoNumberStopsBeforeAnyLineOrWarning) {
    const testing::AnyRow readOrder[] = {
        ParamGridRow::MaterialThickness,     ParamGridRow::InnerHeight,        ParamGridRow::InnerDepth,
        ParamGridRow::TabThicknessAllowance, ParamGridRow::TabLengthAllowance, ParamGridRow::FrameAllowance,
        ParamGridRow::TabProtrusion,         ParamGridRow::CutterDiameter};
    for (size_t i = 0; i < std::size(readOrder); ++i) {
        const testing::AnyRow row = readOrder[i];
        testing::TestState t;
        t.s.OUTeps.Append("earlier panel");
        t.s.FrameAllowance = 77;
        t.s.CutterDiameter = 88;
        // No feet and a zero allowance would bring the warning, so the absence of messages below
        // shows that it waits until the last cell is read.
        t.s.options.PinSel = Feet::None;
        t.s.ParamGrid.SetCell(1, ParamGridRow::FrameAllowance, "0"); // would warn once every cell is read
        // The cells read after it fail too: the first one read is the one reported.
        for (size_t later = i + 1; later < std::size(readOrder); ++later)
            t.s.ParamGrid.SetCell(1, readOrder[later], "later");
        t.s.ParamGrid.SetCell(1, row, "x");
        EXPECT_EQ(testing::ErrorOf([&] { BoxSideClick(t.s); }), testing::NotANumber("x")) << "row " << row;
        EXPECT_EQ(t.EpsLines(), std::vector<std::string>{"earlier panel"}) << "row " << row;
        // The allowance is stored as soon as it is read, so a failure in a later cell leaves the
        // new 0 behind and an earlier one leaves 77. The test relies on the enum placing
        // TabProtrusion and CutterDiameter after FrameAllowance.
        EXPECT_EQ(t.s.FrameAllowance, row > ParamGridRow::FrameAllowance ? 0 : 77) << "row " << row;
        // The cutter diameter is read last, so each of these failures leaves the old value.
        EXPECT_EQ(t.s.CutterDiameter, 88) << "row " << row;
        EXPECT_TRUE(t.dialogs.messages.empty()) << "row " << row;
    }
}

// Googletest builds a new fixture for each test, so neither state nor saved files carry over.
class CreateSide : public ::testing::Test {
protected:
    testing::TestState t;
    testing::TempFolder folder;
};

TEST_F(CreateSide, ProposesTheNameFromTheCellsAsTypedAndSavesTheConvertedWall) {
    t.s.ParamGrid.SetCell(1, ParamGridRow::MaterialThickness, "5.0");
    // The command has to replace this origin: the wall is expected at zero further down.
    t.s.origin = PanelOrigin{400, 0};
    t.dialogs.confirm = true;
    t.dialogs.savePath = folder.File("side.dxf");
    CreateSideClick(t.s);
    EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{"5.0mm 200x100x110 side"});
    EXPECT_EQ(t.s.TemplateName, "Side");
    const auto lines = t.EpsLines();
    ASSERT_EQ(lines.size(), 20u + 62u);
    EXPECT_EQ(lines[4], "%%Title: Side");
    EXPECT_EQ(t.DrawingAfter(20), SideWall(kTwoFeet, false, true));
    EXPECT_EQ(testing::TempFolder::Read(folder.File("side.dxf")), std::string(t.s.MemoDXF.Text()));
}

TEST_F(CreateSide, CellThatIsNoNumberEndsTheCommandWithoutDialog) {
    for (ParamGridRow row : {ParamGridRow::InnerWidth, ParamGridRow::InnerHeight, ParamGridRow::InnerDepth,
                             ParamGridRow::MaterialThickness, ParamGridRow::TabThicknessAllowance,
                             ParamGridRow::TabLengthAllowance, ParamGridRow::FrameAllowance,
                             ParamGridRow::TabProtrusion, ParamGridRow::CutterDiameter})
        testing::ExpectBadCellEndsCommand(CreateSideClick, "Side", row, "", folder);
}

} // namespace
} // namespace velmora
