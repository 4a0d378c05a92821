/*
 * Checks the Qt model that puts a parameter table on screen, first alone and then inside the
 * window's table view. An edit passes from the model through a callback into the table, which
 * stores Windows-1251 text, and what the model shows is read back from there. Headings refuse
 * edits, and characters that would break the saved file's layout become blanks. The window tests
 * cover the editor's side: text still being typed has to reach the table before a command reads it
 * or a close saves it.
 */
#include "app/ParameterTableModel.h"
#include "params/ParameterFile.h"

#include "WindowFixture.h"

#include <QApplication>
#include <QBrush>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace velmora::testing {
namespace {

class ParameterTableModelTest : public ::testing::Test {
protected:
    // Declared before the model that is built on it, since members are initialised in this order
    // and destroyed in reverse.
    ParameterTable table = MakeParamGrid();
    // The window's boundary in small: runs the edit, or, to play an edit that ends in an error, doesn't.
    int edits = 0;
    bool editsEnd = true;
    // The rows listed here are the ones whose labels are expected in blue.
    ParameterTableModel model{table,
                              {RowIndex(ParamGridRow::InnerWidth), RowIndex(ParamGridRow::InnerHeight),
                               RowIndex(ParamGridRow::InnerDepth)},
                              [this](const std::function<void()>& edit) {
                                  ++edits;
                                  if (editsEnd) edit();
                                  return editsEnd;
                              },
                              nullptr};
    // Takes the column first, as the table's Cell does, and swaps the two for Qt, whose index
    // wants the row first.
    QModelIndex At(int column, int row) { return model.index(row, column); }
};

TEST_F(ParameterTableModelTest, OnlyCellsOutsideTheHeadingsAreEditable) {
    // Row 0 and column 0 are headings; the samples cover their shared corner, the rest of the top
    // row and both ends of the label column.
    for (auto [column, row] : {std::pair{0, 0}, {1, 0}, {0, 1}, {0, 9}}) {
        EXPECT_FALSE(model.flags(At(column, row)) & Qt::ItemIsEditable) << column << "," << row;
        EXPECT_FALSE(model.setData(At(column, row), "x", Qt::EditRole));
    }
    EXPECT_EQ(table.Cell(0, 1), Cp("Толщина материала"));
    EXPECT_TRUE(model.flags(At(1, 1)) & Qt::ItemIsEditable);
}

TEST_F(ParameterTableModelTest, AnEditReachesTheTableAsWindows1251AtOnce) {
    // Text is stored as typed, outer blanks included. The euro sign has a Windows-1251 code, hex
    // 88, while each character without one becomes a question mark, so three such characters give
    // three marks.
    const std::pair<QString, std::string> cases[] = {
        {"0,1", "0,1"},           {" 12 mm ", " 12 mm "}, {"", ""},
        {"Ширина", Cp("Ширина")}, {"5€", "5\x88"},        {"ā∞中", "???"},
    };
    for (const auto& [typed, stored] : cases) {
        EXPECT_TRUE(model.setData(At(1, RowIndex(ParamGridRow::InnerWidth)), typed, Qt::EditRole));
        EXPECT_EQ(table.Cell(1, ParamGridRow::InnerWidth), stored) << typed.toStdString();
    }
    // The view shows the stored text and not the typed one, so the user sees at once which
    // characters were lost.
    EXPECT_EQ(model.data(At(1, RowIndex(ParamGridRow::InnerWidth)), Qt::DisplayRole).toString(), "???");
}

// Nothing may escape into Qt: an edit runs through the window's handler boundary, and one that ends in an
// error there changes nothing and reports no change.
TEST_F(ParameterTableModelTest, AnEditRunsThroughTheHandlerBoundary) {
    const QModelIndex width = At(1, RowIndex(ParamGridRow::InnerWidth));
    EXPECT_TRUE(model.setData(width, "250", Qt::EditRole));
    EXPECT_EQ(edits, 1);
    editsEnd = false;
    // The callback is entered a second time, which makes the count 2, but it does not run the
    // edit. So setData has to return false and 250 has to stay.
    EXPECT_FALSE(model.setData(width, "300", Qt::EditRole));
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(table.Cell(1, ParamGridRow::InnerWidth), "250");
}

TEST_F(ParameterTableModelTest, ACellTakesABlankForWhatWouldSplitItInTheFile) {
    // Tab, CR, LF and NUL each turn into one blank, with no merging: CR LF between 5 and 7 leaves
    // two blanks.
    const std::pair<QString, std::string> cases[] = {
        {"5\t7", "5 7"},
        {"5\r\n7", "5  7"},
        {"5\r7\n", "5 7 "},
        {QString::fromUtf8("5\0"
                           "7",
                           3),
         "5 7"},
        {"\t\t", "  "},
    };
    QTemporaryDir folder;
    const std::string path = folder.filePath("ParamGrid.txt").toStdString();
    for (const auto& [pasted, stored] : cases) {
        EXPECT_TRUE(model.setData(At(1, RowIndex(ParamGridRow::InnerWidth)), pasted, Qt::EditRole));
        EXPECT_EQ(table.Cell(1, ParamGridRow::InnerWidth), stored) << pasted.toStdString();
        // What is saved is what comes back.
        SaveCellsToFile(table, path);
        // Loading into a fresh grid means the edited value can only have come from the file.
        ParameterTable loaded = MakeParamGrid();
        LoadCellsFromFile(loaded, path);
        EXPECT_EQ(loaded.Cell(1, ParamGridRow::InnerWidth), stored) << pasted.toStdString();
        // A cell that broke its line would shift the values after it, so another row and the
        // table's size are compared as well.
        EXPECT_EQ(loaded.Cell(1, ParamGridRow::InnerHeight), table.Cell(1, ParamGridRow::InnerHeight));
        EXPECT_EQ(loaded.ColCount(), 2);
        EXPECT_EQ(loaded.RowCount(), table.RowCount());
    }
}

TEST_F(ParameterTableModelTest, ValuesAreCentredLabelsLeftAndThreeLabelsBlue) {
    auto alignment = [this](int column, int row) {
        // The mask drops the vertical part of the alignment, which this test leaves open.
        return model.data(At(column, row), Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(1, 0), Qt::AlignHCenter);
    EXPECT_EQ(alignment(1, 5), Qt::AlignHCenter);
    EXPECT_EQ(alignment(0, 5), Qt::AlignLeft);
    for (int row = 0; row < table.RowCount(); ++row) {
        // The range works because the three blue rows lie next to each other in the table.
        bool blue = row >= RowIndex(ParamGridRow::InnerWidth) && row <= RowIndex(ParamGridRow::InnerDepth);
        QVariant colour = model.data(At(0, row), Qt::ForegroundRole);
        EXPECT_EQ(colour.isValid() && colour.value<QBrush>().color() == Qt::blue, blue) << row;
        EXPECT_FALSE(model.data(At(1, row), Qt::ForegroundRole).isValid()) << row;
    }
}

TEST_F(ParameterTableModelTest, RowsAndColumnsTheProgramAddsAreShownAfterARefresh) {
    // The table is changed directly, without the model taking part, so Refresh has to bring the
    // new size across. With 12 rows and 3 columns the last cell is column 2, row 11.
    table.SetRowCount(12);
    table.SetColCount(3);
    table.SetCell(2, 11, "extra");
    model.Refresh();
    EXPECT_EQ(model.rowCount(), 12);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.data(At(2, 11), Qt::DisplayRole).toString(), "extra");
    EXPECT_TRUE(model.flags(At(2, 11)) & Qt::ItemIsEditable);
}

using TableEditingTest = WindowTest;

TEST_F(TableEditingTest, TypingIntoTheViewChangesTheCellACommandReads) {
    Start();
    auto* view = Get<QTableView>("ParamGrid");
    view->setCurrentIndex(view->model()->index(RowIndex(ParamGridRow::InnerWidth), 1));
    // A typed letter opens the in-place editor and goes into it.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "Ю");
    QApplication::sendEvent(view, &letter);
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "1");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor hands its text over by a queued call
    // The typed letter replaces the old value instead of being added to it.
    EXPECT_EQ(S().ParamGrid.Cell(1, ParamGridRow::InnerWidth), Cp("Ю1"));
}

class OpenEditorTest : public WindowTest {
protected:
    // Types into the InnerWidth cell and leaves the editor open.
    void TypeWidthWithoutEnter(const char* text) {
        auto* view = Get<QTableView>("ParamGrid");
        view->setFocus();
        view->setCurrentIndex(view->model()->index(RowIndex(ParamGridRow::InnerWidth), 1));
        view->edit(view->currentIndex());
        auto* editor = view->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // Without the selection the typed text would be added to the old value instead of
        // replacing it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
};

TEST_F(OpenEditorTest, AButtonPressedWhileTypingReadsTheTypedText) {
    Start();
    TypeWidthWithoutEnter("250");
    // The click has to make the open editor hand over its text first; otherwise the proposed name
    // would still carry the default width, 200 instead of 250.
    Click("CreateFasad");
    ASSERT_FALSE(dialogs.proposedNames.empty());
    EXPECT_EQ(dialogs.proposedNames.back(), "5mm 250x100x110 facade");
}

TEST_F(OpenEditorTest, TextStillInTheEditorIsSavedWhenTheWindowCloses) {
    Start();
    TypeWidthWithoutEnter("250");
    ASSERT_TRUE(form->close());
    EXPECT_EQ(S().ParamGrid.Cell(1, ParamGridRow::InnerWidth), "250");
    // The tabs on both sides prove that 250 is the whole cell and not the end of a longer number
    // such as 1250.
    EXPECT_NE(ReadFile(InProgram("ParamGrid.txt")).find("\t250\t\r\n"), std::string::npos);
}

} // namespace
} // namespace velmora::testing
