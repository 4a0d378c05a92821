#include "WindowFixture.h"

#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace velmora::testing {
namespace {

class FocusOrderTest : public WindowTest {
protected:
    void SetUp() override {
        // The override replaces the base version, so it has to call it before Start().
        WindowTest::SetUp();
        Start();
        form->activateWindow();
        // Focus is only reported for an active window. A fatal failure in SetUp makes the test
        // framework skip the test body, so no key is sent to an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // The controls a key visits from English until it is back there.
    std::vector<QString> WalkFromEnglish(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Get("toEng")->setFocus();
        std::vector<QString> visited;
        // The name is recorded before each key press, so the list begins with toEng and does not
        // repeat it at the end. The limit of 60 steps turns a focus trapped in a loop without
        // toEng into a failure instead of an endless run.
        for (int step = 0; step < 60; ++step) {
            visited.push_back(FocusedControl());
            // With a null widget QTest sends the key to the current focus widget, so each step
            // starts where the last one landed. The cast chooses between the QWidget and QWindow
            // overloads.
            QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
            if (FocusedControl() == "toEng") return visited;
        }
        ADD_FAILURE() << "the key never came back to English: " << Joined(visited);
        return visited;
    }

    static std::string Joined(const std::vector<QString>& names) {
        QStringList list(names.begin(), names.end());
        return list.join(' ').toStdString();
    }
    // Whether `walk` holds `expected` in that order, other controls in between allowed.
    static bool InOrder(const std::vector<QString>& walk, const std::vector<QString>& expected) {
        auto from = walk.begin();
        for (const QString& name : expected) {
            // The search resumes at the last match, not after it, so the names in `expected` must
            // be distinct.
            from = std::find(from, walk.end(), name);
            if (from == walk.end()) return false;
        }
        return true;
    }
};

TEST_F(FocusOrderTest, TabVisitsTheWholeWindowInReadingOrderAndShiftTabGoesBack) {
    struct Case {
        const char* page;
        std::vector<QString> controls; // of the page, in reading order
    };
    const Case cases[] = {
        {"TabSheet1",
         {"CreateTop", "Button2", "Button1", "CreateDown", "CreateSide", "CreateFasad", "FullCase", "CAngle",
          "CheckBoxOneZub", "ShortOpora", "ExtAngle", "PinSel"}},
        {"TabSheet2",
         {"SimpTop", "SimpBack", "SimpSide", "SimpDown", "SimpSide2", "SimpFront", "AllSimp", "SimpCAngl",
          "SimpChAgl", "ScrewCheck", "GridScrewL"}},
        {"TabSheet4", {"ZubPazGrid", "ZubPaz", "ExtAngle2"}},
        {"TabSheet5", {"ArhimedGrid", "Arhimed"}},
        {"TabSheet7", {"SelKarkas", "FullTrans", "TransGrid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ShowPage(c.page);
        // These four come first on every page, ahead of the page's own controls.
        std::vector<QString> expected = {"toEng", "toRus", "ParamGrid", "PageControl1"};
        expected.insert(expected.end(), c.controls.begin(), c.controls.end());
        const std::vector<QString> forward = WalkFromEnglish(Qt::Key_Tab);
        EXPECT_TRUE(InOrder(forward, expected)) << Joined(forward);

        std::vector<QString> reversed = forward;
        // Both walks start at toEng, so the first element stays put and only the rest is turned
        // round: toEng, A, B becomes toEng, B, A. Unlike the forward check, this one is exact and
        // allows no extra stops.
        std::reverse(reversed.begin() + 1, reversed.end());
        const std::vector<QString> backward = WalkFromEnglish(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(backward, reversed) << Joined(backward);
    }
}

// Tab and Shift+Tab enter a radio group at its checked item, whichever item the focus was on before, and
// there the arrows move the choice with the focus.
TEST_F(FocusOrderTest, TabEntersARadioGroupAtItsChoiceAndTheArrowsChoose) {
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focused; // a radio item by its own name
        int chosen;
    };
    struct Case {
        const char* page;
        const char* group;
        int (*option)(const ProgramState&);
        const char* from;
        std::vector<Step> steps;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier;
    const Case cases[] = {
        {"TabSheet1",
         "PinSel",
         [](const ProgramState& s) { return static_cast<int>(s.options.PinSel); },
         "ExtAngle",
         {{Qt::Key_Tab, none, "PinSelItem2", 2},
          {Qt::Key_Right, none, "PinSelItem2", 2}, // the last item
          {Qt::Key_Left, none, "PinSelItem1", 1},
          {Qt::Key_Left, none, "PinSelItem0", 0},
          {Qt::Key_Right, none, "PinSelItem1", 1},
          {Qt::Key_Tab, none, "toEng", 1},
          {Qt::Key_Backtab, shift, "PinSelItem1", 1},
          {Qt::Key_Backtab, shift, "ExtAngle", 1},
          {Qt::Key_Tab, none, "PinSelItem1", 1}}},
        {"TabSheet7",
         "SelKarkas",
         [](const ProgramState& s) { return static_cast<int>(s.options.SelKarkas); },
         "FullTrans",
         {{Qt::Key_Backtab, shift, "SelKarkasItem0", 0},
          {Qt::Key_Right, none, "SelKarkasItem1", 1},
          {Qt::Key_Tab, none, "FullTrans", 1},
          {Qt::Key_Backtab, shift, "SelKarkasItem1", 1},
          {Qt::Key_Left, none, "SelKarkasItem0", 0},
          {Qt::Key_Backtab, shift, "PageControl1", 0},
          {Qt::Key_Tab, none, "SelKarkasItem0", 0}}},
    };
    for (const Case& c : cases) {
        ShowPage(c.page);
        auto* items = Get<QButtonGroup>((std::string(c.group) + "Items").c_str());
        Get(c.from)->setFocus();
        std::string path = c.from;
        for (const Step& step : c.steps) {
            path += " " + QKeySequence(step.key | step.modifiers).toString().toStdString();
            SCOPED_TRACE(path);
            QTest::keyClick(static_cast<QWidget*>(nullptr), step.key, step.modifiers);
            QWidget* focus = QApplication::focusWidget();
            EXPECT_EQ(qobject_cast<QRadioButton*>(focus) ? focus->objectName() : FocusedControl(),
                      step.focused);
            EXPECT_EQ(items->checkedId(), step.chosen);
            EXPECT_EQ(c.option(S()), step.chosen);
        }
    }

    // A press that slides off an item leaves the focus there and the choice as it was; the next visit from
    // outside still comes to the choice.
    ShowPage("TabSheet1");
    auto* unchosen = Get<QRadioButton>("PinSelItem0");
    QTest::mousePress(unchosen, Qt::LeftButton, {}, QPoint(6, unchosen->height() / 2));
    QTest::mouseRelease(unchosen, Qt::LeftButton, {}, QPoint(-20, unchosen->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), unchosen);
    ASSERT_EQ(S().options.PinSel, Feet::One);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Get("PinSelItem1"));
}

// Tab and Shift+Tab leave a table, from a value cell and from its open editor. Ctrl+Tab and Ctrl+Shift+Tab
// turn the page there as anywhere in the window; the focus stays in a table outside the pages and goes with
// the page from one on it. Either way an open edit is committed.
TEST_F(FocusOrderTest, TabLeavesATableAndCtrlTabTurnsThePage) {
    struct Table {
        const char* page;
        const char* view;
        const char* next;
        const char* previous;
        const char* nextPage;
        const char* previousPage;
    };
    const Table tables[] = {
        {"TabSheet1", "ParamGrid", "PageControl1", "toRus", "TabSheet2", "TabSheet3"},
        {"TabSheet4", "ZubPazGrid", "ZubPaz", "PageControl1", "TabSheet5", "TabSheet2"},
        {"TabSheet2", "GridScrewL", "toEng", "ScrewCheck", "TabSheet4",
         "TabSheet1"}, // the window's last control
    };
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool forward;
        bool turns;
    };
    const Key keys[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, true, false},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, false, false},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, true, true},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false, true},
    };
    auto* pages = Get<QTabWidget>("PageControl1");
    for (const Table& table : tables) {
        auto* view = Get<QTableView>(table.view);
        const QModelIndex cell = view->model()->index(2, 1);
        const QVariant before = cell.data();
        for (const Key& key : keys) {
            for (bool editing : {false, true}) {
                SCOPED_TRACE(std::string(table.view) + " " + key.name +
                             (editing ? " in the editor" : " on a cell"));
                ShowPage(table.page);
                view->setCurrentIndex(cell);
                view->setFocus();
                if (editing) QTest::keyClicks(nullptr, "7");
                QTest::keyClick(static_cast<QWidget*>(nullptr), key.key, key.modifiers);
                if (key.turns) {
                    QWidget* page = Get(key.forward ? table.nextPage : table.previousPage);
                    EXPECT_EQ(pages->currentWidget(), page);
                    QWidget* focus = QApplication::focusWidget();
                    if (pages->isAncestorOf(view))
                        EXPECT_TRUE(page->isAncestorOf(focus)) << FocusedControl().toStdString();
                    else
                        EXPECT_EQ(focus, view);
                } else {
                    EXPECT_EQ(FocusedControl(), key.forward ? table.next : table.previous);
                    EXPECT_EQ(pages->currentWidget(), Get(table.page));
                }
                if (editing) {
                    EXPECT_EQ(cell.data().toString(), "7"); // leaving commits the edit
                    EXPECT_EQ(view->indexWidget(cell), nullptr);
                }
                view->model()->setData(cell, before);
            }
        }
    }
}

// Ctrl+Tab turns every page in turn and back to the first, also where the focus goes into a page's table,
// and each page shown this way runs its handler.
TEST_F(FocusOrderTest, CtrlTabTurnsThroughEveryPage) {
    struct Page {
        const char* name;
        std::optional<bool> keepClosed; // none: the page leaves the flag as it was
    };
    const Page order[] = {{"TabSheet1", true},  {"TabSheet2", true}, {"TabSheet4", false},
                          {"TabSheet5", false}, {"TabSheet7", true}, {"TabSheet3", std::nullopt}};
    const int count = static_cast<int>(std::size(order));
    struct Start {
        int page;
        const char* control;
    };
    auto* pages = Get<QTabWidget>("PageControl1");
    for (Start start :
         {Start{0, "ParamGrid"}, Start{2, "ZubPazGrid"}, Start{0, "toEng"}, Start{0, "CAngle"}}) {
        for (bool forward : {true, false}) {
            ShowPage(order[start.page].name);
            Get(start.control)->setFocus();
            bool keepClosed = S().KeepLastPolylineClosed;
            std::string path = start.control;
            for (int step = 1; step <= count; ++step) {
                const Page& expected = order[(start.page + (forward ? step : count - step)) % count];
                path += std::string(" ") + expected.name;
                SCOPED_TRACE(path);
                if (forward)
                    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab, Qt::ControlModifier);
                else
                    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab,
                                    Qt::ControlModifier | Qt::ShiftModifier);
                EXPECT_EQ(pages->currentWidget(), Get(expected.name));
                keepClosed = expected.keepClosed.value_or(keepClosed);
                EXPECT_EQ(S().KeepLastPolylineClosed, keepClosed);
            }
        }
    }
}

// A dialog over the window is a window of its own: there Ctrl+Tab is the dialog's.
TEST_F(FocusOrderTest, ADialogOverTheWindowKeepsItsOwnCtrlTab) {
    QDialog dialog(form.get());
    auto* tabs = new QTabWidget(&dialog);
    tabs->addTab(new QLineEdit, "one");
    tabs->addTab(new QLineEdit, "two");
    (new QVBoxLayout(&dialog))->addWidget(tabs);
    int turnedTo = -1;
    QTimer::singleShot(0, &dialog, [&] {
        // A dialog counts as active while its parent is; the keys go to it only once it is the active window.
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        tabs->widget(0)->setFocus();
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab, Qt::ControlModifier);
        turnedTo = tabs->currentIndex();
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(turnedTo, 1);
    EXPECT_EQ(Get<QTabWidget>("PageControl1")->currentWidget(), Get("TabSheet1"));
}

// A second click leaves the cell's editor to open after the double-click interval; a Tab within it leaves
// the table for good.
TEST_F(FocusOrderTest, TabRightAfterAClickOnACellLeavesTheTableForGood) {
    auto* view = Get<QTableView>("ParamGrid");
    const QPoint cell = view->visualRect(view->model()->index(3, 1)).center();
    for (auto [key, modifiers, after] : {std::tuple{Qt::Key_Tab, Qt::NoModifier, "PageControl1"},
                                         std::tuple{Qt::Key_Backtab, Qt::ShiftModifier, "toRus"}}) {
        SCOPED_TRACE(after);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
        // Waiting out the interval keeps the second click from being taken as a double click. It
        // then counts as a click on an already selected cell, which opens the editor only after a
        // delay.
        QTest::qWait(QApplication::doubleClickInterval() + 300);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
        // The wait outlasts that delay: with an interval of 400 ms it lasts 700 ms. An editor
        // still due to open would do so in this time and pull the focus back into the table, which
        // the check below would catch.
        QTest::qWait(QApplication::doubleClickInterval() + 300);
        EXPECT_EQ(FocusedControl(), after);
    }
}

} // namespace
} // namespace velmora::testing
