#include "templates/DemountableSet.h"
#include "CommandChecks.h"
#include "ConversionError.h"
#include "DrawnPolylines.h"
#include "TestState.h"
#include "document/EpsHeaders.h"
#include "platform/Cp1251.h"
#include "templates/DemountableBottom.h"
#include "templates/DemountableSideWall.h"
#include "templates/FrontPanel.h"
#include "templates/LidPlate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using testing::PathLine;
using testing::TestState;

constexpr size_t kHeader = 20;

struct Sizes {
    const char *t, *W, *H, *D;
};

struct SetOptions {
    bool extAngle = false, screwCheck = false, oneZub = false, cAngle = true;
    int pinSel = 2;
};

void Prepare(ProgramState& s, const Sizes& z, const SetOptions& o) {
    testing::SetSizes(s, z.t, z.W, z.H, z.D);
    s.options.ExtAngle = o.extAngle;
    s.options.ScrewCheck = o.screwCheck;
    s.options.CheckBoxOneZub = o.oneZub;
    s.options.CAngle = o.cAngle;
    s.options.PinSel = Feet{o.pinSel};
}

const Sizes kDefaultSizes{"5", "200", "100", "110"};

// The drawing after the header, cut after each panel's "stroke".
std::vector<std::vector<std::string>> Panels(const std::vector<std::string>& drawing) {
    std::vector<std::vector<std::string>> panels(1);
    for (const std::string& line : drawing) {
        panels.back().push_back(line);
        if (line == "stroke") panels.emplace_back();
    }
    panels.pop_back(); // nothing follows the last stroke
    return panels;
}

// One panel drawn alone at an origin, as the set should hold it.
std::vector<std::string> PanelAlone(void (*generator)(ProgramState&), double x, double y, const Sizes& z,
                                    const SetOptions& o) {
    TestState t;
    Prepare(t.s, z, o);
    t.s.origin = PanelOrigin{x, y};
    generator(t.s);
    return t.EpsLines();
}

struct LayoutCase {
    const char* what;
    Sizes sizes;
    SetOptions options;
    double origins[6][2]; // front, bottom, left side, right side, rear, lid
};

class FullCaseLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FullCaseLayout, SixPanelsAroundTheBottom) {
    const LayoutCase& c = GetParam();
    TestState t;
    Prepare(t.s, c.sizes, c.options);
    FullCaseClick(t.s);

    const auto lines = t.EpsLines();
    EXPECT_EQ(lines[4], "%%Title:  full");
    EXPECT_EQ(lines[kHeader - 2], kScalingComment);
    EXPECT_EQ(lines[kHeader],
              PathLine(c.origins[0][0], c.origins[0][1], "moveto")); // the front panel's start
    EXPECT_EQ(lines.back(), "stroke");

    void (*const generators[6])(ProgramState&) = {BoxFasadClick, BoxDownClick,  BoxSideClick,
                                                  BoxSideClick,  BoxFasadClick, BoxTopClick};
    const auto panels = Panels(t.DrawingAfter(kHeader));
    ASSERT_EQ(panels.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panels[i], PanelAlone(generators[i], c.origins[i][0], c.origins[i][1], c.sizes, c.options));
    }
    EXPECT_EQ(t.s.origin.OriginX, c.origins[5][0]);
    EXPECT_EQ(t.s.origin.OriginY, c.origins[5][1]);
    EXPECT_EQ(t.s.TemplateName, " full");
}

INSTANTIATE_TEST_SUITE_P(
    FullCase, FullCaseLayout,
    ::testing::Values(
        LayoutCase{
            "Defaults", kDefaultSizes, {}, {{0, -125}, {0, 0}, {-135, 0}, {225, 0}, {0, 135}, {0, 260}}},
        LayoutCase{"EveryOption",
                   kDefaultSizes,
                   {.extAngle = true, .screwCheck = true, .oneZub = true, .cAngle = false, .pinSel = 0},
                   {{0, -125}, {0, 0}, {-135, 0}, {225, 0}, {0, 135}, {0, 260}}},
        LayoutCase{"ScrewsWithoutNotches",
                   kDefaultSizes,
                   {.screwCheck = true, .pinSel = 1},
                   {{0, -125}, {0, 0}, {-135, 0}, {225, 0}, {0, 135}, {0, 260}}},
        // origins from the thickness and the inner sizes only: 5t + H, 7t + H, 5t + W, 5t + D, 10t + D + H
        LayoutCase{"OtherSizes",
                   {"3", "150.5", "80", "90"},
                   {},
                   {{0, -95}, {0, 0}, {-101, 0}, {165.5, 0}, {0, 105}, {0, 200}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(FullCase, DefaultSetEndsWithTheLidsStroke) {
    TestState t;
    FullCaseClick(t.s);
    const auto lines = t.EpsLines();
    // header, front 54, bottom 86, two side walls 62 each, rear 54, lid 84
    EXPECT_EQ(lines.size(), 422u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "stroke"), 6);
    EXPECT_EQ(lines.back(), "stroke");
}

TEST(FullCase, ProposesTheSizesAsTypedAndTheFeet) {
    struct Case {
        const char* thickness;
        int pinSel;
        const char* name;
    };
    for (const Case& c :
         {Case{"5", 2, "5mm 200x100x110 full leg 2"}, Case{"5", 1, "5mm 200x100x110 full leg 1"},
          Case{"5", 0, "5mm 200x100x110 full leg No"}, Case{"5.0", 2, "5.0mm 200x100x110 full leg 2"}}) {
        TestState t;
        t.s.ParamGrid.SetCell(1, ParamGridRow::MaterialThickness, c.thickness);
        t.s.options.PinSel = Feet{c.pinSel};
        FullCaseClick(t.s);
        EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{c.name});
    }
}

TEST(FullCase, SavesTheWholeSetAsEpsOrDxf) {
    testing::ExpectSavesAsEpsOrDxf(FullCaseClick);
}

TEST(FullCase, EachSideWallWarnsOfAFallingBottom) {
    struct Case {
        const char* frameAllowance;
        int pinSel;
        bool warns;
    };
    for (const Case& c :
         {Case{"0", 0, true}, Case{"0", 1, false}, Case{"0", 2, false}, Case{"5", 0, false}}) {
        SCOPED_TRACE(c.pinSel);
        testing::ScriptedDialogs dialogs;
        ProgramState s{dialogs, testing::PinnedHost()};
        std::vector<size_t> linesDrawn; // how much of the set was drawn when each side wall warned
        dialogs.onMessage = [&] { linesDrawn.push_back(s.OUTeps.Count()); };
        s.ParamGrid.SetCell(1, ParamGridRow::FrameAllowance, c.frameAllowance);
        s.options.PinSel = Feet{c.pinSel};
        FullCaseClick(s);

        const auto lines = s.OUTeps.Lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "stroke"), 6); // the set is complete all the same
        EXPECT_EQ(dialogs.proposedNames.size(), 1u);
        if (!c.warns) {
            EXPECT_TRUE(dialogs.messages.empty());
            continue;
        }
        const std::string warning =
            Utf8ToCp1251("Дно будет выпадать!\r рекомендуется выбрать вариант с ножками");
        EXPECT_EQ(dialogs.messages, (std::vector<std::string>{warning, warning}));
        // after the front panel and the bottom, then after the left side wall
        std::vector<size_t> strokeEnds;
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == "stroke") strokeEnds.push_back(i + 1);
        EXPECT_EQ(linesDrawn, (std::vector<size_t>{strokeEnds[1], strokeEnds[2]}));
    }
}

// The lid's row holes stand over the channels of the captive-nut slots in the top edges of the front and
// rear panels: same x, with the panels' origins as the set lays them out.
TEST(FullCase, LidHolesLineUpWithTheNutSlots) {
    TestState t;
    t.s.options.ScrewCheck = true;
    FullCaseClick(t.s);
    const auto panels = Panels(t.DrawingAfter(kHeader));
    ASSERT_EQ(panels.size(), 6u);

    // The channel ends of the rear panel's top edge lie L1 + L2 + L3 = 19 below its top edge (135 + 100).
    std::vector<double> channelEnds;
    for (const auto& polyline : testing::Polylines(panels[4]))
        for (const auto& [x, y] : polyline)
            if (std::abs(y - 216) < 1e-6) channelEnds.push_back(x);
    ASSERT_EQ(channelEnds.size(), 6u);
    std::sort(channelEnds.begin(), channelEnds.end());

    std::vector<double> holeCentres;
    for (const auto& piece : testing::Polylines(panels[5])) {
        const auto box = testing::BoundsOf(piece);
        if (piece.size() == 9 && box.maxX - box.minX < 4.001 && box.minY > 360)
            holeCentres.push_back((box.minX + box.maxX) / 2);
    }
    ASSERT_EQ(holeCentres.size(), 3u); // the lid's rear row
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(holeCentres[i], (channelEnds[2 * i] + channelEnds[2 * i + 1]) / 2, 1e-6) << i;
}

// The command reads the thickness and the three inner sizes before it touches anything.
TEST(FullCase, SizeThatIsNoNumberKeepsThePreviousTemplate) {
    for (testing::AnyRow row : {ParamGridRow::MaterialThickness, ParamGridRow::InnerWidth,
                                ParamGridRow::InnerHeight, ParamGridRow::InnerDepth}) {
        SCOPED_TRACE(row);
        TestState t;
        t.s.OUTeps.Append("previous");
        t.s.TemplateName = "Top";
        t.s.ParamGrid.SetCell(1, row, "10mm");
        EXPECT_EQ(testing::ErrorOf([&] { FullCaseClick(t.s); }), testing::NotANumber("10mm"));
        EXPECT_EQ(t.EpsLines(), std::vector<std::string>{"previous"});
        EXPECT_EQ(t.s.TemplateName, "Top");
        EXPECT_TRUE(t.dialogs.proposedNames.empty());
    }
}

// Of several sizes that are no number, the one the command converts first is reported: t, W, H, D.
TEST(FullCase, ReportsTheFirstBadSizeInReadingOrder) {
    testing::ExpectFirstBadCellReported(FullCaseClick,
                                        {ParamGridRow::MaterialThickness, ParamGridRow::InnerWidth,
                                         ParamGridRow::InnerHeight, ParamGridRow::InnerDepth});
}

// A cell only a generator reads stops the set inside that generator: the document keeps the header, the
// panels drawn before and what the failing panel wrote so far, and nothing is proposed or saved.
struct GeneratorCellCase {
    const char* what;
    ParameterTable ProgramState::*table;
    testing::AnyRow row;
    SetOptions options;
    int panelsDrawn;   // complete panels before the failing one
    size_t linesAfter; // lines of the failing panel already written
};

class FullCaseGeneratorCell : public ::testing::TestWithParam<GeneratorCellCase> {};

TEST_P(FullCaseGeneratorCell, StopsInsideThePanelThatReadsIt) {
    const GeneratorCellCase& c = GetParam();
    TestState good, bad;
    for (TestState* t : {&good, &bad})
        Prepare(t->s, kDefaultSizes, c.options);
    FullCaseClick(good.s);
    (bad.s.*c.table).SetCell(1, c.row, "");
    EXPECT_EQ(testing::ErrorOf([&] { FullCaseClick(bad.s); }), testing::NotANumber(""));

    // (the header differs only in the title line that copies the cell)
    const auto complete = good.DrawingAfter(kHeader);
    size_t kept = 0;
    for (int strokes = 0; strokes < c.panelsDrawn; ++kept)
        if (complete[kept] == "stroke") ++strokes;
    kept += c.linesAfter;
    ASSERT_GE(bad.EpsLines().size(), kHeader);
    EXPECT_EQ(bad.DrawingAfter(kHeader), std::vector<std::string>(complete.begin(), complete.begin() + kept));
    EXPECT_TRUE(bad.dialogs.proposedNames.empty());
}

INSTANTIATE_TEST_SUITE_P(
    FullCase, FullCaseGeneratorCell,
    ::testing::Values(
        // the front panel reads T and d; the bottom is the first to read a, b and k
        GeneratorCellCase{
            "TabProtrusionInTheFront", &ProgramState::ParamGrid, ParamGridRow::TabProtrusion, {}, 0, 0},
        GeneratorCellCase{
            "CutterInTheFront", &ProgramState::ParamGrid, ParamGridRow::CutterDiameter, {}, 0, 0},
        GeneratorCellCase{
            "AllowanceInTheBottom", &ProgramState::ParamGrid, ParamGridRow::TabThicknessAllowance, {}, 1, 0},
        GeneratorCellCase{
            "FrameAllowanceInTheBottom", &ProgramState::ParamGrid, ParamGridRow::FrameAllowance, {}, 1, 0},
        // the front panel's first nut slot, after its moveto, first segment and first tab
        GeneratorCellCase{"NutWidthInTheFront",
                          &ProgramState::GridScrewL,
                          GridScrewLRow::NutWidth,
                          {.screwCheck = true},
                          0,
                          5},
        GeneratorCellCase{"ScrewDiameterInTheFront",
                          &ProgramState::GridScrewL,
                          GridScrewLRow::ScrewDiameter,
                          {.screwCheck = true},
                          0,
                          5},
        // with notches the panels cut no nut slots, so the lid's first hole is the first to read L4: after
        // the lid's moveto and its first notched slot
        GeneratorCellCase{"ScrewDiameterInTheLid",
                          &ProgramState::GridScrewL,
                          GridScrewLRow::ScrewDiameter,
                          {.extAngle = true, .screwCheck = true},
                          5,
                          17}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace velmora
