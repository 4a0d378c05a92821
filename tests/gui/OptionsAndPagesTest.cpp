/*
 * Clicks option controls and changes pages in a real window, then compares the widgets with the
 * state the commands work from. A click has to reach the state and swap the matching pictures at
 * once. The corner option is shared between two pages: the simple page takes it over when shown
 * and hands changes back. Showing a page can also set, clear or keep KeepLastPolylineClosed, so
 * the order of visits matters.
 */
#include "WindowFixture.h"

#include <QButtonGroup>

namespace velmora::testing {
namespace {

using OptionsTest = WindowTest;

TEST_F(OptionsTest, EveryBoxReachesTheStateAtOnce) {
    Start();
    struct Case {
        const char* page;
        const char* box;
        // A pointer to member lets one loop read a different flag of the options for each row.
        bool OptionBoxes::*state;
    };
    const Case cases[] = {
        {"TabSheet1", "CAngle", &OptionBoxes::CAngle},
        {"TabSheet1", "CheckBoxOneZub", &OptionBoxes::CheckBoxOneZub},
        {"TabSheet1", "ShortOpora", &OptionBoxes::ShortOpora},
        {"TabSheet1", "ExtAngle", &OptionBoxes::ExtAngle},
        {"TabSheet2", "SimpCAngl", &OptionBoxes::SimpCAngl},
        {"TabSheet2", "SimpChAgl", &OptionBoxes::SimpChAgl},
        {"TabSheet2", "ScrewCheck", &OptionBoxes::ScrewCheck},
        {"TabSheet4", "ExtAngle2", &OptionBoxes::ExtAngle2},
    };
    for (const Case& c : cases) {
        ShowPage(c.page);
        // Comparing with the value before the click keeps the test free of each box's default.
        bool before = S().options.*c.state;
        Click(c.box);
        EXPECT_EQ(S().options.*c.state, !before) << c.box;
        EXPECT_EQ(Get<QCheckBox>(c.box)->isChecked(), !before) << c.box;
    }
    // These controls pick one of several items, so the state is checked for a definite value
    // instead of a flipped flag.
    Click("PinSelItem0");
    EXPECT_EQ(S().options.PinSel, Feet::None);
    ShowPage("TabSheet7");
    Click("SelKarkasItem1");
    EXPECT_EQ(S().options.SelKarkas, TransformerVariant::Two);
}

TEST_F(OptionsTest, EachBoxSwapsItsPictures) {
    Start();
    struct Case {
        const char* page;
        const char* control; // clicked once from the state as built
        const char* shownAfter;
        const char* hiddenAfter;
    };
    // The rows share one window and build on each other: the first ShortOpora click brings up
    // Image10, the second brings Image9 back. Moving or removing one row of a pair breaks its
    // partner.
    const Case cases[] = {
        {"TabSheet1", "ShortOpora", "Image10", "Image9"},
        {"TabSheet1", "ShortOpora", "Image9", "Image10"},
        {"TabSheet1", "ExtAngle", "Image3", "Image11"},
        {"TabSheet1", "ExtAngle", "Image11", "Image3"},
        {"TabSheet4", "ExtAngle2", "Image13", "Image4"},
        {"TabSheet4", "ExtAngle2", "Image4", "Image13"},
        {"TabSheet2", "SimpChAgl", "Image12", "Image6"},
        {"TabSheet2", "SimpChAgl", "Image6", "Image12"},
        {"TabSheet7", "SelKarkasItem1", "Image16", "Image15"},
        {"TabSheet7", "SelKarkasItem0", "Image15", "Image16"},
    };
    for (const Case& c : cases) {
        ShowPage(c.page);
        Click(c.control);
        EXPECT_TRUE(Shown(c.shownAfter)) << c.control << " " << c.shownAfter;
        EXPECT_FALSE(Shown(c.hiddenAfter)) << c.control << " " << c.hiddenAfter;
    }
}

TEST_F(OptionsTest, SettingABoxByProgramRunsItsHandlerOnlyOnAChange) {
    Start();
    // No mouse is involved, so this passes only if the handler follows the box's change of state
    // and not just a user's click.
    Get<QCheckBox>("ExtAngle")->setChecked(true);
    EXPECT_TRUE(Shown("Image3"));
    EXPECT_TRUE(S().options.ExtAngle);
    Get("Image3")->hide(); // a handler run now would show it again
    Get<QCheckBox>("ExtAngle")->setChecked(true);
    EXPECT_FALSE(Shown("Image3"));
}

TEST_F(OptionsTest, TheSimplePageTakesOverTheCornerOptionWhenShown) {
    Start();
    Click("ExtAngle");
    EXPECT_FALSE(Get<QCheckBox>("SimpChAgl")->isChecked()) << "not before the simple page is shown";
    // Showing the page is the moment of the copy; the click on ExtAngle alone left SimpChAgl
    // unticked.
    ShowPage("TabSheet2");
    EXPECT_TRUE(Get<QCheckBox>("SimpChAgl")->isChecked());
    EXPECT_TRUE(S().options.SimpChAgl);
    EXPECT_TRUE(Shown("Image12"));
    EXPECT_FALSE(Shown("Image6"));
}

TEST_F(OptionsTest, TheSimplePageHandsItsCornerOptionBack) {
    Start();
    Click("ExtAngle");
    ShowPage("TabSheet2");
    // SimpChAgl was ticked by the page change, so this click clears it, and ExtAngle on the other
    // page must follow.
    Click("SimpChAgl");
    EXPECT_FALSE(Get<QCheckBox>("ExtAngle")->isChecked());
    EXPECT_FALSE(S().options.ExtAngle);
    EXPECT_TRUE(Shown("Image11"));
    EXPECT_FALSE(Shown("Image3"));
    EXPECT_TRUE(Shown("Image6"));
}

using PagesTest = WindowTest;

TEST_F(PagesTest, TheFirstPageSetsTheFlagWhenTheWindowIsFirstShown) {
    // Builds the window without showing it, so the flag can be read before any page has been
    // shown.
    Start(false);
    EXPECT_FALSE(S().KeepLastPolylineClosed);
    form->show();
    EXPECT_TRUE(S().KeepLastPolylineClosed);
}

TEST_F(PagesTest, ShowingAPageSetsOrKeepsTheFlag) {
    struct Case {
        std::vector<const char*> pages;
        bool flag;
    };
    // A new window starts with the flag set by its first page. TabSheet4 and TabSheet5 clear it,
    // TabSheet1, TabSheet2 and TabSheet7 set it, and TabSheet3 keeps what it finds: false after
    // TabSheet5, true when visited first.
    const Case cases[] = {
        {{"TabSheet4"}, false},
        {{"TabSheet5"}, false},
        {{"TabSheet4", "TabSheet2"}, true},
        {{"TabSheet4", "TabSheet7"}, true},
        {{"TabSheet5", "TabSheet3"}, false},
        {{"TabSheet4", "TabSheet1"}, true},
        {{"TabSheet3"}, true},
    };
    for (const Case& c : cases) {
        Start();
        std::string path;
        for (const char* page : c.pages) {
            ShowPage(page);
            path += std::string(page) + " ";
        }
        EXPECT_EQ(S().KeepLastPolylineClosed, c.flag) << path;
    }
}

} // namespace
} // namespace velmora::testing
