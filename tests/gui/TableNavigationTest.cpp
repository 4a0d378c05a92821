#include "WindowFixture.h"

#include <QTableView>

namespace velmora::testing {
namespace {

// The keyboard and the mouse in a parameter table: they only ever reach the value column, never the
// header row or the label column.
class TableNavigationTest : public WindowTest {
protected:
    QTableView* ActiveTable() {
        Start();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        auto* view = Get<QTableView>("ParamGrid");
        view->setFocus();
        return view;
    }
    static QModelIndex Value(QTableView* view, int row) { return view->model()->index(row, 1); }
    static int LastRow(QTableView* view) { return view->model()->rowCount() - 1; }
};

TEST_F(TableNavigationTest, ArrowsAndEnterStayOnValueCells) {
    QTableView* view = ActiveTable();
    const int last = LastRow(view);
    struct Case {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    };
    const Case cases[] = {
        {1, Qt::Key_Up, Qt::NoModifier, 1}, // the header row is above
        {2, Qt::Key_Up, Qt::NoModifier, 1},
        {3, Qt::Key_Left, Qt::NoModifier, 3}, // the label is to the left
        {3, Qt::Key_Home, Qt::NoModifier, 3},
        {3, Qt::Key_Home, Qt::ControlModifier, 1},
        {3, Qt::Key_PageUp, Qt::NoModifier, 1},
        {3, Qt::Key_Down, Qt::NoModifier, 4},
        {3, Qt::Key_Return, Qt::NoModifier, 4},
        {3, Qt::Key_Enter, Qt::KeypadModifier, 4},
        {last, Qt::Key_Return, Qt::NoModifier, last},
        {3, Qt::Key_End, Qt::ControlModifier, last},
        {3, Qt::Key_PageDown, Qt::NoModifier, last},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + " from row " +
                     std::to_string(c.from));
        view->setCurrentIndex(Value(view, c.from));
        QTest::keyClick(view, c.key, c.modifiers);
        EXPECT_EQ(view->currentIndex(), Value(view, c.to));
        EXPECT_EQ(FocusedControl(), "ParamGrid"); // no editor opened
    }
}

// Enter commits the edit and goes down a row, once; the other keys that leave an edit do too.
TEST_F(TableNavigationTest, AKeyThatEndsAnEditCommitsItAndMovesOnce) {
    QTableView* view = ActiveTable();
    const int last = LastRow(view);
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    const Case cases[] = {
        {2, Qt::Key_Return, 3},
        {last, Qt::Key_Return, last},
        {3, Qt::Key_Down, 4},
        {3, Qt::Key_Up, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString() + " from row " + std::to_string(c.from));
        const QVariant before = Value(view, c.from).data();
        view->setCurrentIndex(Value(view, c.from));
        QTest::keyClicks(nullptr, "42");
        QTest::keyClick(static_cast<QWidget*>(nullptr), c.key);
        QCoreApplication::processEvents(); // the editor hands its text over by a queued call
        EXPECT_EQ(Value(view, c.from).data().toString(), "42");
        EXPECT_EQ(view->currentIndex(), Value(view, c.to));
        EXPECT_EQ(FocusedControl(), "ParamGrid");
        view->model()->setData(Value(view, c.from), before);
    }
}

TEST_F(TableNavigationTest, AClickOnAHeadingChoosesTheValueOfItsRow) {
    QTableView* view = ActiveTable();
    struct Case {
        int row;
        int column;
        int valueRow;
    };
    const Case cases[] = {
        {3, 0, 3}, // a label
        {0, 1, 1}, // the header row
        {0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
        view->setCurrentIndex(Value(view, 5));
        const QModelIndex heading = view->model()->index(c.row, c.column);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(heading).center());
        EXPECT_EQ(view->currentIndex(), Value(view, c.valueRow));
        EXPECT_EQ(view->selectionModel()->selectedIndexes(), QModelIndexList{Value(view, c.valueRow)});
    }
}

// A table the keyboard enters chooses its first value, whichever way the keyboard comes.
TEST_F(TableNavigationTest, TheKeyboardEntersATableOnItsFirstValue) {
    struct Case {
        const char* page;
        const char* table;
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The start chooses the first value of the window's first table; the others have no current cell yet.
    const Case cases[] = {
        {"TabSheet1", "ParamGrid", "toRus", Qt::Key_Tab, Qt::NoModifier},
        {"TabSheet1", "ParamGrid", "PageControl1", Qt::Key_Backtab, Qt::ShiftModifier},
        {"TabSheet4", "ZubPazGrid", "PageControl1", Qt::Key_Tab, Qt::NoModifier},
        {"TabSheet4", "ZubPazGrid", "ZubPaz", Qt::Key_Backtab, Qt::ShiftModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " from " + c.from);
        ActiveTable(); // a new window
        ShowPage(c.page);
        auto* view = Get<QTableView>(c.table);
        Get(c.from)->setFocus();
        QTest::keyClick(static_cast<QWidget*>(nullptr), c.key, c.modifiers);
        EXPECT_EQ(FocusedControl(), c.table);
        EXPECT_EQ(view->currentIndex(), Value(view, 1));
    }
}

} // namespace
} // namespace velmora::testing
