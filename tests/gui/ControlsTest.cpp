/*
 * Checks the window as it is first built and shown: captions, hints, ticked boxes, pictures, tab
 * order, size, place on the screen and tooltips. Most tests walk a table of expected values and
 * look each widget up by its object name, which makes those names part of what is checked. Tests
 * that only read how the controls are set up call Start(false); those that need visible widgets,
 * keys, the wheel or tooltips call Start(). The hints in the first table and the tooltips in the
 * last test are separate matters, since a tooltip can come from a parent of the widget.
 */
#include "WindowFixture.h"

#include "app/Illustrations.h"

#include <QButtonGroup>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QToolTip>
#include <QWheelEvent>

namespace velmora::testing {
namespace {

using ControlsTest = WindowTest;

// One row of expected texts, held as UTF-8 and converted before comparing. An empty hint means
// that the control has none of its own; a tooltip may still appear over it.
struct ControlText {
    const char* name;
    const char* caption;
    const char* hint;
};

// The starting state mixes languages: most captions are Russian while the hints are English.
// Buttons, boxes, groups and tab pages stand in one table, so CaptionOf() has to cope with each of
// these kinds.
const ControlText kControls[] = {
    {"CreateTop", "Крышка", "Lid"},
    {"Button2", "Тыл", "Rear"},
    {"Button1", "Боковина", "Side"},
    {"CreateDown", "Дно", "Bottom"},
    {"CreateSide", "Боковина", "Side"},
    {"CreateFasad", "Фасад", "Front"},
    {"FullCase", "Все элементы", "Make all"},
    {"SimpTop", "Крышка", "Lid"},
    {"SimpBack", "Тыл", "Rear"},
    {"SimpSide", "Боковина", "Side"},
    {"SimpDown", "Дно", "Bottom"},
    {"SimpSide2", "Боковина", "Side"},
    {"SimpFront", "Фасад", "Front"},
    {"AllSimp", "Все элементы", "Make all"},
    {"ZubPaz", "Создать шаблон Зуб - паз", "Make template"},
    {"Arhimed", "Построить спираль", "Make Archimedean spiral"},
    {"FullTrans", "Создать каркас", ""},
    {"toEng", "English", ""},
    {"toRus", "Russian", ""},
    {"CAngle", "Скругление углов крышки", "Rounding corner lid"},
    {"CheckBoxOneZub", "Один зуб опоры дна", ""},
    {"ShortOpora", "Перемычка опоры дна", "Jumper support"},
    {"ExtAngle", "Прорезать прямые внутренние углы", "Cut straight inside corners"},
    {"PinSel", "Ножки на боковине", "Feet on the sidewall"},
    {"SimpCAngl", "Скругление углов крышки", "Rounding corner lid"},
    {"SimpChAgl", "Прорезать прямые внутренние углы", "Cut straight inside corners"},
    {"ScrewCheck", "пазы под винты", ""},
    {"ExtAngle2", "Прорезать прямые внутренние углы", "Cut straight inside corners"},
    {"SelKarkas", "Вариант", ""},
    {"GroupBox1", "Спираль Архимеда", "Archimedean spiral"},
    {"TabSheet1", "Разборный корпус", "Folding box"},
    {"TabSheet2", "Простой корпус", "Simple box"},
    {"TabSheet4", "Зуб-Паз", "Tab-slot"},
    {"TabSheet5", "Спираль Архимеда", "Archimedean spiral"},
    {"TabSheet7", "Трансформатор", ""},
    {"TabSheet3", "dxf", ""},
};

TEST_F(ControlsTest, EveryControlCarriesItsCaptionAndHint) {
    Start(false);
    for (const ControlText& control : kControls) {
        EXPECT_EQ(CaptionOf(control.name), QString::fromUtf8(control.caption)) << control.name;
        EXPECT_EQ(HintOf(Get(control.name)), QString::fromUtf8(control.hint)) << control.name;
    }
    EXPECT_EQ(Get<QLabel>("Label1")->text(), "Language");
    EXPECT_EQ(Get<QLabel>("tShablon")->text(), "Шаблон");
}

TEST_F(ControlsTest, BoxesAndGroupsStartAsBuilt) {
    Start(false);
    const std::pair<const char*, bool> boxes[] = {
        {"CAngle", true},    {"CheckBoxOneZub", false}, {"ShortOpora", true},  {"ExtAngle", false},
        {"SimpCAngl", true}, {"SimpChAgl", false},      {"ScrewCheck", false}, {"ExtAngle2", false},
    };
    for (auto [name, ticked] : boxes)
        EXPECT_EQ(Get<QCheckBox>(name)->isChecked(), ticked) << name;

    // The checked value is a button id counted from 0, not the item's text: SelKarkas starts at id
    // 0, which reads "1", while PinSel starts at id 2, which reads "2" because "No" comes first.
    struct Group {
        const char* name;
        std::vector<QString> items;
        int checked;
    };
    for (const Group& group : {Group{"PinSel", {"No", "1", "2"}, 2}, Group{"SelKarkas", {"1", "2"}, 0}}) {
        // The button group is a separate object named after the control, for example "PinSelItems"
        // for PinSel.
        auto* items = Get<QButtonGroup>((std::string(group.name) + "Items").c_str());
        ASSERT_EQ(items->buttons().size(), static_cast<qsizetype>(group.items.size()));
        for (int i = 0; i < static_cast<int>(group.items.size()); ++i) {
            // button(i) looks an item up by id and returns null for an unknown one, so the ids
            // must run from 0 without gaps in the order of the texts.
            EXPECT_EQ(items->button(i)->text(), group.items[i]) << group.name << i;
            EXPECT_EQ(items->button(i)->y(), items->button(0)->y()) << "all items in one row of columns";
        }
        EXPECT_EQ(items->checkedId(), group.checked) << group.name;
    }
}

TEST_F(ControlsTest, WindowAndPages) {
    Start();
    EXPECT_TRUE(form->windowTitle().startsWith("Velmora v2.7  "));
    // Some text must follow the two spaces, which startsWith() alone would not demand.
    EXPECT_GT(form->windowTitle().size(), QString("Velmora v2.7  ").size());
    EXPECT_EQ(form->size(), QSize(1317, 605));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowIcon().isNull());

    auto* pages = Get<QTabWidget>("PageControl1");
    // The order here is that of the tabs on screen, and the numbers in the names do not give it:
    // TabSheet3 is the last page, at index 5.
    const std::pair<QString, QString> tabs[] = {
        {"TabSheet1", "Разборный корпус"}, {"TabSheet2", "Простой корпус"}, {"TabSheet4", "Зуб-Паз"},
        {"TabSheet5", "Спираль Архимеда"}, {"TabSheet7", "Трансформатор"},  {"TabSheet3", "dxf"},
    };
    // Has to stop the test on a mismatch, as an extra page would make the loop read past the end
    // of the table.
    ASSERT_EQ(pages->count(), static_cast<int>(std::size(tabs)));
    for (int i = 0; i < pages->count(); ++i) {
        EXPECT_EQ(pages->widget(i)->objectName(), tabs[i].first) << i;
        EXPECT_EQ(pages->tabText(i), tabs[i].second) << i;
    }
    // The template page has no tab at all: a hidden tab would still be reached by Ctrl+Tab and the wheel.
    EXPECT_EQ(pages->indexOf(Get("TabSheet6")), -1);
    // The page still exists as a widget and can be found by name; having no tab, it carries its
    // caption as a window title.
    EXPECT_EQ(Get("TabSheet6")->windowTitle(), "Выходной шаблон eps");
    EXPECT_EQ(pages->currentWidget(), Get("TabSheet1"));
    EXPECT_FALSE(Get("TabSheet6")->isVisible());
    EXPECT_TRUE(Get("ParamGrid")->isVisible());
    EXPECT_EQ(Get("ParamGrid")->size(), QSize(314, 199));
}

// A window larger than the screen keeps its top-left corner, and so the title bar and the start of every
// label, on the screen; one that fits is centred.
TEST_F(ControlsTest, TheWindowIsFirstPlacedWithItsCornerOnTheScreen) {
    struct Case {
        QRect available;
        QPoint frame;
    };
    // The client size of 1317x605 gives 1317 + 2 = 1319 across and 605 + 20 + 2 = 627 down.
    const QSize frame(1319, 627); // the window with a title bar of 20 and borders of 1
    // Half the spare room is added to the area's own corner, and negative room counts as none. On
    // 1366x768 that is 47 / 2 = 23 and 141 / 2 = 70, rounded down. On 1280x720 the width falls 39
    // short, so x stays 0 while y is 93 / 2 = 46. With panels, y is 30 + 63 / 2 = 61.
    const Case cases[] = {
        {{0, 0, 1280, 720}, {0, 46}},    {{0, 0, 1366, 768}, {23, 70}},      {{0, 0, 1920, 1080}, {300, 226}},
        {{0, 0, 1024, 600}, {0, 0}},     {{1920, 0, 1280, 720}, {1920, 46}}, // a second screen
        {{60, 30, 1220, 690}, {60, 61}}, // panels at the left and at the top
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstFramePosition(frame, c.available), c.frame)
            << c.available.width() << "x" << c.available.height() << "+" << c.available.x();
    }

    Start();
    const QRect available = form->screen()->availableGeometry();
    // Without a screen narrower than the window, the check below would pass for plain centring
    // too.
    ASSERT_LT(available.width(), form->width()); // the offscreen screen is the smaller
    EXPECT_TRUE(available.contains(form->frameGeometry().topLeft())) << form->frameGeometry().x();
    // The window keeps its full size even where the screen cannot hold it.
    EXPECT_EQ(form->size(), QSize(1317, 605));
}

TEST_F(ControlsTest, TheTemplatePageCannotBeReachedFromTheNeighbouringTabs) {
    Start();
    auto* pages = Get<QTabWidget>("PageControl1");
    ShowPage("TabSheet5");
    QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet7");
    // Shift+Tab reaches Qt as Key_Backtab with the Shift modifier still set, so both are given.
    QTest::keyClick(pages, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet5");

    QTabBar* tabs = pages->tabBar();
    QPoint middle = tabs->rect().center();
    // An angle delta of -120 is one notch of the wheel towards the user, which moves the tab bar
    // on by one tab.
    QWheelEvent down(middle, tabs->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(tabs, &down);
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet7");
    EXPECT_FALSE(Get("TabSheet6")->isVisible());
}

TEST_F(ControlsTest, PicturesAsBuiltAgreeWithTheBoxes) {
    Start(false);
    for (int i = 1; i <= 16; ++i) {
        std::string name = "Image" + std::to_string(i);
        EXPECT_FALSE(Get<QLabel>(name.c_str())->pixmap().isNull()) << name;
    }
    // The two lists together cover all 16 pictures, 11 shown and 5 hidden. isVisible() would not
    // do here, because the pictures are spread over several pages and Qt calls a widget on a page
    // that is not current invisible.
    for (const char* shown : {"Image1", "Image5", "Image7", "Image2", "Image8", "Image14", "Image9",
                              "Image11", "Image6", "Image4", "Image15"})
        EXPECT_TRUE(Shown(shown)) << shown;
    for (const char* hidden : {"Image10", "Image3", "Image12", "Image13", "Image16"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
}

// The tooltip that a help event at the middle of the widget brings up; empty when none shows.
QString TooltipAt(QWidget* widget) {
    // Clears the tooltip of an earlier call, so that its text is not taken for this widget's.
    QToolTip::hideText();
    QPoint middle = widget->rect().center();
    // Sending the event directly spares the wait for the hover delay. A widget without a tooltip
    // ignores it and Qt offers it to the parent, so the text returned may belong to an ancestor.
    QHelpEvent help(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &help);
    // The event comes back accepted only from a widget that showed its tooltip.
    QString shown = help.isAccepted() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

TEST_F(ControlsTest, TooltipsShowOnlyWhereHintsAreShown) {
    Start();
    struct Case {
        const char* page;
        const char* control;
        const char* tooltip;
    };
    // ScrewCheck has an empty hint of its own and still shows "Simple box", the hint listed for
    // its page. On TabSheet1 the text expected after Start() is "demountable box", which differs
    // from the "Folding box" that kControls lists for Start(false).
    const Case cases[] = {
        {"TabSheet1", "CreateTop", "Lid"},
        {"TabSheet1", "CheckBoxOneZub", "demountable box"},
        {"TabSheet1", "PinSelItem1", "Feet on the sidewall"},
        {"TabSheet1", "Image1", "demountable box"},
        {"TabSheet2", "SimpFront", "Front"},
        {"TabSheet2", "ScrewCheck", "Simple box"},
        {"TabSheet2", "GridScrewL", "Simple box"},
        {"TabSheet2", "Image14", "Simple box"},
        {"TabSheet4", "ZubPazGrid", "Tab-slot"},
        {"TabSheet4", "Image2", "Tab-slot"},
        {"TabSheet4", "ExtAngle2", "Cut straight inside corners"},
        {"TabSheet4", "Image4", ""},
        {"TabSheet5", "Arhimed", "Make Archimedean spiral"},
        {"TabSheet5", "ArhimedGrid", "Archimedean spiral"},
        {"TabSheet5", "Image8", "Archimedean spiral"},
        {"TabSheet7", "FullTrans", ""},
        {"TabSheet7", "TransGrid", ""},
        {"TabSheet7", "SelKarkasItem0", ""},
        {"TabSheet3", "MemoDXF", ""},
        {"TabSheet1", "toEng", ""},
        {"TabSheet1", "Label1", ""},
        {"TabSheet1", "ParamGrid", ""},
    };
    for (const Case& c : cases) {
        ShowPage(c.page);
        QWidget* target = Get(c.control);
        // In tables and lists the mouse is over the viewport, a child widget, so the help event
        // has to start there as it would for a user.
        if (auto* view = qobject_cast<QAbstractScrollArea*>(target)) target = view->viewport();
        EXPECT_EQ(TooltipAt(target), QString::fromUtf8(c.tooltip)) << c.control;
    }
    EXPECT_EQ(TooltipAt(Get<QTabWidget>("PageControl1")->tabBar()), "");
}

} // namespace
} // namespace velmora::testing
