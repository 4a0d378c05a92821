#include "WindowFixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTableView>

namespace velmora::testing {
namespace {

using TableTypingTest = WindowTest;

// The value column of a table, row 0 first, to see that a keystroke changed no other value.
std::vector<std::string> ValuesOf(const ParameterTable& table) {
    std::vector<std::string> values;
    for (int row = 0; row < table.RowCount(); ++row)
        values.push_back(table.Cell(1, row));
    return values;
}

// The first key after the start goes into the first value, never to a button: a Space on English would
// switch the language.
TEST_F(TableTypingTest, KeysTypedRightAfterTheStartGoIntoTheFirstValue) {
    for (const char* typed : {"7", " "}) {
        SCOPED_TRACE('"' + std::string(typed) + '"');
        Start();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClicks(nullptr, typed);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor hands its text over by a queued call
        EXPECT_EQ(S().ParamGrid.Cell(1, 1), typed);
        EXPECT_EQ(CaptionOf("CreateTop"), "Крышка");
        EXPECT_EQ(FocusedControl(), "ParamGrid");
    }
}

// Clicking the chosen cell a second time opens its editor only after the double-click interval; a user who
// types at once must still type into that cell, never into the next cell whose text starts with the key.
TEST_F(TableTypingTest, KeysTypedRightAfterAClickGoIntoTheClickedCell) {
    struct Case {
        const char* page;
        const char* view;
        ParameterTable ProgramState::*table;
        int row;
        const char* typed;
    };
    const Case cases[] = {
        {"TabSheet1", "ParamGrid", &ProgramState::ParamGrid, 2,
         "123"},                                                       // InnerWidth; "1" is InnerHeight's 100
        {"TabSheet1", "ParamGrid", &ProgramState::ParamGrid, 4, "51"}, // InnerDepth; "5" is FrameAllowance's
        {"TabSheet1", "ParamGrid", &ProgramState::ParamGrid, 4, "52"},
        {"TabSheet4", "ZubPazGrid", &ProgramState::ZubPazGrid, 2, "53"},
        {"TabSheet5", "ArhimedGrid", &ProgramState::ArhimedGrid, 1, "15"},
        {"TabSheet7", "TransGrid", &ProgramState::TransGrid, 2, "15"},
        {"TabSheet2", "GridScrewL", &ProgramState::GridScrewL, 1, "45"},
    };
    Start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " row " + std::to_string(c.row) + " typed " + c.typed);
        ShowPage(c.page);
        ParameterTable& table = S().*c.table;
        const std::vector<std::string> before = ValuesOf(table);
        auto* view = Get<QTableView>(c.view);
        const QPoint cell = view->visualRect(view->model()->index(c.row, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
        QTest::qWait(QApplication::doubleClickInterval() + 300);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
        // No widget named: each key goes where the keyboard's keys go, to the widget with the focus.
        QTest::keyClicks(nullptr, c.typed, Qt::NoModifier, 30);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor hands its text over by a queued call

        std::vector<std::string> expected = before;
        expected[static_cast<size_t>(c.row)] = c.typed;
        EXPECT_EQ(ValuesOf(table), expected);
        // The next case starts from the cells as built.
        table.SetCell(1, c.row, before[static_cast<size_t>(c.row)]);
    }
}

// Clicks a value cell of the enclosure table once, or twice as a user choosing a cell and then clicking it
// to edit, which leaves its editor pending for the double-click interval.
void ClickValue(QTableView* view, int row, int clicks) {
    const QPoint cell = view->visualRect(view->model()->index(row, 1)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
    if (clicks < 2) return;
    QTest::qWait(QApplication::doubleClickInterval() + 300);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
}

// An input method, as for Cyrillic or Chinese, hands its text over in one event instead of keys.
TEST_F(TableTypingTest, AnInputMethodsTextGoesIntoTheClickedCell) {
    struct Case {
        int row;
        int clicks;
        const char* text;
    };
    const Case cases[] = {
        {2, 1, "ж"},
        {5, 2, "ж"},
        {7, 2, "щит"},
    };
    Start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* view = Get<QTableView>("ParamGrid");
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " after " + std::to_string(c.clicks) + " clicks");
        ClickValue(view, c.row, c.clicks);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(c.text));
        QApplication::sendEvent(QApplication::focusWidget(), &commit);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(S().ParamGrid.Cell(1, c.row), Cp(c.text));
    }
}

// Alt, Ctrl or Meta with a key make a shortcut: the key types nothing, nor does it open at once the editor
// a click left pending.
TEST_F(TableTypingTest, AModifiedKeyRightAfterAClickTypesNothing) {
    Start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* view = Get<QTableView>("ParamGrid");
    const int row = 3;
    const std::string before = S().ParamGrid.Cell(1, row);
    for (Qt::KeyboardModifier modifier : {Qt::AltModifier, Qt::ControlModifier, Qt::MetaModifier}) {
        SCOPED_TRACE(QKeySequence(modifier).toString().toStdString());
        ClickValue(view, row, 2);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, modifier, "5");
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        EXPECT_EQ(view->indexWidget(view->currentIndex()), nullptr);
        EXPECT_EQ(S().ParamGrid.Cell(1, row), before);
        // The click's editor opens in its time; the next case starts without it.
        QTest::qWait(QApplication::doubleClickInterval() + 300);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    }
}

TEST_F(TableTypingTest, AKeyAfterAClickOnALabelEditsItsValueNeverTheLabel) {
    Start();
    ShowPage("TabSheet2");
    auto* view = Get<QTableView>("GridScrewL");
    const QModelIndex label = view->model()->index(1, 0); // "L1"; the next label starts with "L" too
    const QModelIndex value = view->model()->index(1, 1); // a click on a label chooses its value
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(label).center());
    ASSERT_EQ(view->currentIndex(), value);
    QTest::keyClicks(view, "L");
    EXPECT_EQ(view->currentIndex(), value);
    // The key opened the value's editor; Enter ends the edit there.
    ASSERT_NE(view->indexWidget(value), nullptr);
    QTest::keyClick(view->indexWidget(value), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(S().GridScrewL.Cell(0, 1), "L1");
    EXPECT_EQ(S().GridScrewL.Cell(1, 1), "L");
}

} // namespace
} // namespace velmora::testing
