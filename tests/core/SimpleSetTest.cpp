/*
 * Checks AllSimpClick, which draws six panels into one document and then offers to save it. The
 * order is front, bottom, left wall, right wall, rear and lid; the command moves the shared origin
 * before each panel and calls that panel's generator. The tests cut the document into panels at
 * the "stroke" lines and compare them with the same generators run alone, or measure the gaps
 * between them. Errors and warnings are checked by how many panels were finished when they
 * occurred.
 */
#include "templates/SimpleSet.h"
#include "CommandChecks.h"
#include "ConversionError.h"
#include "DrawnPolylines.h"
#include "OptionToggles.h"
#include "TestState.h"
#include "platform/Cp1251.h"
#include "templates/FrontPanel.h"
#include "templates/LidPlate.h"
#include "templates/SimpleSideWall.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

using testing::SetSizes;
using testing::TestState;

// The set's drawing cut after every "stroke": one piece per panel.
std::vector<std::vector<std::string>> Panels(const TestState& t) {
    // Starts with one empty piece, so back() is valid from the first line on.
    std::vector<std::vector<std::string>> panels(1);
    for (const std::string& line : t.DrawingAfter(20)) {
        panels.back().push_back(line);
        if (line == "stroke") panels.emplace_back();
    }
    // Drops the piece after the last "stroke". It is empty when the set is complete; after an
    // error it holds the lines of an unfinished panel, which then does not count.
    panels.pop_back();
    return panels;
}

// Sizes are kept as the text typed into the cells, because the proposed file name repeats them
// unchanged: "3.0" gives "3.0mm".
struct LayoutCase {
    const char *t, *W, *H, *D;
    double origins[6][2];
    const char* name;
};

class SimpleSetLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SimpleSetLayout, DrawsTheSixPanelsInOrderAtTheirOrigins) {
    const LayoutCase c = GetParam();
    TestState t;
    SetSizes(t.s, c.t, c.W, c.H, c.D);
    AllSimpClick(t.s);

    EXPECT_EQ(t.s.TemplateName, " full");
    // Two spaces, since the template name itself begins with one.
    EXPECT_EQ(t.EpsLines()[4], "%%Title:  full");
    EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{c.name});
    EXPECT_EQ(t.EpsLines().back(), "stroke");
    const auto panels = Panels(t);
    ASSERT_EQ(panels.size(), 6u);
    // Each panel is exactly what its generator draws alone from the expected origin.
    void (*const generators[])(ProgramState&) = {BoxFasadClick, BoxTopClick,   SimpSideClick,
                                                 SimpSideClick, BoxFasadClick, BoxTopClick};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // A fresh state for each panel, so nothing left behind by an earlier generator can make
        // the two drawings agree.
        TestState alone;
        SetSizes(alone.s, c.t, c.W, c.H, c.D);
        alone.s.origin = PanelOrigin{c.origins[i][0], c.origins[i][1]};
        generators[i](alone.s);
        EXPECT_EQ(panels[i], alone.EpsLines());
    }
    // The origin is not put back afterwards: it stays at the lid's.
    EXPECT_EQ(t.s.origin.OriginX, c.origins[5][0]);
    EXPECT_EQ(t.s.origin.OriginY, c.origins[5][1]);
}

// Origins keep 5t between panels, and 7t on the left. For t = 5: front -(100 + 25) = -125, left
// -(100 + 35) = -135, right 200 + 25 = 225, rear 110 + 25 = 135, lid 135 + 100 + 25 = 260.
INSTANTIATE_TEST_SUITE_P(
    BySizes, SimpleSetLayout,
    ::testing::Values(LayoutCase{"5",
                                 "200",
                                 "100",
                                 "110",
                                 {{0, -125}, {0, 0}, {-135, 0}, {225, 0}, {0, 135}, {0, 260}},
                                 "5mm 200x100x110 fullsimpl"},
                      LayoutCase{"3.0",
                                 "150",
                                 "80",
                                 "90.5",
                                 {{0, -95}, {0, 0}, {-101, 0}, {165, 0}, {0, 105.5}, {0, 200.5}},
                                 "3.0mm 150x80x90.5 fullsimpl"}));

TEST(SimpleSet, PanelsLieTheirGapsApartOnTheSheet) {
    TestState t;
    AllSimpClick(t.s);
    std::vector<testing::Box> box;
    for (const auto& panel : Panels(t)) {
        // What is cut: the movetos that nothing follows, such as the one after a slot row, are left out.
        std::vector<testing::PathPoint> cut;
        for (const auto& polyline : testing::SplitPolylines(testing::ParsePathLines(panel)))
            if (polyline.size() > 1) cut.insert(cut.end(), polyline.begin(), polyline.end());
        box.push_back(testing::BoundsOf(cut));
    }
    enum { front, bottom, left, right, rear, lid };
    // 4t - k - T between neighbours; the left wall sits 2t further out.
    EXPECT_NEAR(box[bottom].minY - box[front].maxY, 10, 1e-9);
    EXPECT_NEAR(box[rear].minY - box[bottom].maxY, 10, 1e-9);
    EXPECT_NEAR(box[lid].minY - box[rear].maxY, 10, 1e-9);
    EXPECT_NEAR(box[right].minX - box[bottom].maxX, 10, 1e-9);
    EXPECT_NEAR(box[bottom].minX - box[left].maxX, 20, 1e-9);
}

TEST(SimpleSet, CornerBoxesOfTheDemountablePageShapeThePlatesOnly) {
    TestState reference;
    AllSimpClick(reference.s);
    const auto expected = Panels(reference);
    struct Case {
        const char* name;
        void (*toggle)(OptionBoxes&);
        bool platesChange;
    };
    const Case cases[] = {
        {"SimpCAngl", testing::Toggle<&OptionBoxes::SimpCAngl>, false},
        {"CAngle", testing::Toggle<&OptionBoxes::CAngle>, true},
        {"CheckBoxOneZub", testing::Toggle<&OptionBoxes::CheckBoxOneZub>, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestState t;
        c.toggle(t.s.options);
        AllSimpClick(t.s);
        const auto panels = Panels(t);
        ASSERT_EQ(panels.size(), 6u);
        // Front, both walls and rear must stay the same whichever box is flipped.
        for (int i : {0, 2, 3, 4})
            EXPECT_EQ(panels[i], expected[i]) << "panel " << i;
        // Plates 1 and 5 must differ when a box applies to them and stay equal when it does not,
        // so a box without effect fails the test too.
        for (int i : {1, 5})
            EXPECT_EQ(panels[i] != expected[i], c.platesChange) << "plate " << i;
    }
}

TEST(SimpleSet, EachSideWallWarnsAfterThePanelsBeforeIt) {
    // Built by hand instead of through TestState; the dialogs come first because the state is
    // constructed with them.
    testing::ScriptedDialogs dialogs;
    ProgramState s(dialogs, testing::PinnedHost());
    std::vector<long> strokesAtMessage; // how many panels the document holds each time a message box opens
    dialogs.onMessage = [&] {
        const auto lines = s.OUTeps.Lines();
        strokesAtMessage.push_back(std::count(lines.begin(), lines.end(), "stroke"));
    };
    // A wall warns only when the frame allowance is zero and no feet are chosen, so both are
    // needed here.
    s.ParamGrid.SetCell(1, ParamGridRow::FrameAllowance, "0");
    s.options.PinSel = Feet::None;
    AllSimpClick(s);
    // The left wall warns after front and bottom, the right wall after the left one: 2 finished
    // panels, then 3.
    EXPECT_EQ(strokesAtMessage, (std::vector<long>{2, 3}));
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>(
                  2, Utf8ToCp1251("Дно будет выпадать!\r рекомендуется выбрать вариант с ножками")));
    // The warnings do not stop the command; the save dialog still opens, once for the whole set.
    EXPECT_EQ(dialogs.proposedNames.size(), 1u);
}

TEST(SimpleSet, NonNumberCellSavesNothing) {
    struct Case {
        testing::AnyRow row;
        int panelsDrawn; // -1: stopped before the document was touched
    };
    // The command reads rows 1-4 itself; the front panel reads 8 and 9, the bottom plate 5 to 7 as well.
    const Case cases[] = {{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, 1}, {6, 1}, {7, 1}, {8, 0}, {9, 0}};
    // Rows 8 and 9 stop the front panel, so no panel is complete. Rows 5 to 7 pass the front and
    // stop the bottom plate, which leaves 1.
    for (const Case c : cases) {
        SCOPED_TRACE(c.row);
        TestState t;
        t.s.OUTeps.Append("previous");
        t.s.ParamGrid.SetCell(1, c.row, "five");
        EXPECT_EQ(testing::ErrorOf([&] { AllSimpClick(t.s); }), testing::NotANumber("five"));
        EXPECT_TRUE(t.dialogs.proposedNames.empty());
        if (c.panelsDrawn < 0) {
            EXPECT_EQ(t.EpsLines(), std::vector<std::string>{"previous"});
            // The template name is set only once the command's own four cells have been converted.
            EXPECT_NE(t.s.TemplateName, " full");
        } else {
            EXPECT_EQ(Panels(t).size(), static_cast<size_t>(c.panelsDrawn));
        }
    }
}

TEST(SimpleSet, SavesTheWholeSetAsEpsOrDxf) {
    testing::ExpectSavesAsEpsOrDxf(AllSimpClick);
}

} // namespace
} // namespace velmora
