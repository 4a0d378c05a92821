/*
 * Starts the main window on prepared table files, checks what its tables show, then closes it and
 * checks what was saved. Two folders matter: the tests place input files in the current folder,
 * while closing writes the tables to the program folder. Files and folders must therefore be
 * prepared before Start(). The fixture's dialogs record errors and close boxes instead of showing
 * them, and closeChoices supplies the answers.
 */
#include "WindowFixture.h"
#include "core/FileFixtures.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>

namespace velmora::testing {
namespace {

using StartTest = WindowTest;

// Takes the column first, like the table's own Cell and SetCell, while the model's index wants the
// row first. Reading through the model checks what the view displays, not just the stored table.
QString CellOnScreen(QTableView* view, int column, int row) {
    return view->model()->data(view->model()->index(row, column)).toString();
}

TEST_F(StartTest, WithoutFilesTheTablesShowTheirDefaultsAndNothingIsReported) {
    Start();
    EXPECT_EQ(CellOnScreen(Get<QTableView>("ParamGrid"), 0, 0), "Параметры корпуса");
    EXPECT_EQ(CellOnScreen(Get<QTableView>("ParamGrid"), 1, 9), "3.175");
    EXPECT_EQ(CellOnScreen(Get<QTableView>("ZubPazGrid"), 0, 3), "Пропуск зуба");
    EXPECT_EQ(CellOnScreen(Get<QTableView>("TransGrid"), 1, 4), "20");
    EXPECT_EQ(Get<QTableView>("ParamGrid")->model()->rowCount(), 10);
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_FALSE(S().RestartPending);
}

// Each cell ends with a tab and each row with CR LF. Ten rows of two cells and an eleventh of
// three must make the grid 11 rows by 3 columns.
TEST_F(StartTest, LoadedFilesAreShownWithTheRowsAndColumnsTheyAdd) {
    std::string paramGrid;
    for (int row = 0; row < 10; ++row)
        paramGrid += "label\t" + std::to_string(row) + "\t\r\n";
    paramGrid += "eleventh\tx\textra\t\r\n";
    WriteFile(InCurrent("ParamGrid.txt"), paramGrid);
    // An empty line still counts as a row, so the text after it lands in row 1.
    WriteFile(InCurrent("ParamZub.txt"), "\r\nzub\t7\t\r\n");
    // Four empty lines put "Core" in row 4, where 33 replaces the default 20.
    WriteFile(InCurrent("TransGrid.txt"), "\r\n\r\n\r\n\r\nCore\t33\t\r\n");
    Start();

    auto* grid = Get<QTableView>("ParamGrid");
    EXPECT_EQ(grid->model()->rowCount(), 11);
    EXPECT_EQ(grid->model()->columnCount(), 3);
    EXPECT_EQ(CellOnScreen(grid, 2, 10), "extra");
    EXPECT_EQ(CellOnScreen(grid, 1, 3), "3");
    EXPECT_EQ(CellOnScreen(Get<QTableView>("ZubPazGrid"), 1, 1), "7");
    EXPECT_EQ(CellOnScreen(Get<QTableView>("TransGrid"), 1, 4), "33");
    // The caption depends on cell [1,0], which is "0" in this file; the next test puts "Value"
    // there and gets the English "Lid".
    EXPECT_EQ(CaptionOf("CreateTop"), "Крышка") << "cell [1,0] is no English header";
}

TEST_F(StartTest, AnUnreadableFileIsReportedOnceAndTheStartGoesOn) {
    WriteFile(InCurrent("ParamGrid.txt"), "Housing options\tValue\t\r\n");
    MakeUnreadableFile(InCurrent("ParamZub.txt").toStdString());
    WriteFile(InCurrent("TransGrid.txt"), "\r\nloaded\t99\t\r\n");
    Start();

    ASSERT_EQ(dialogs.errors.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks the beginning of the message
    // and leaves the system's reason after it open.
    EXPECT_EQ(
        dialogs.errors[0].rfind("Cannot open file \"" + InCurrent("ParamZub.txt").toStdString() + "\". ", 0),
        0u)
        << dialogs.errors[0];
    EXPECT_EQ(S().ParamGrid.Cell(1, 0), "Value");
    EXPECT_EQ(CaptionOf("CreateTop"), "Lid") << "the language test runs";
    EXPECT_EQ(CellOnScreen(Get<QTableView>("TransGrid"), 1, 1), "99") << "the later file is loaded";
    EXPECT_TRUE(form->isVisible());

    EXPECT_TRUE(form->close());
    EXPECT_TRUE(QFile::exists(InProgram("ParamZub.txt")))
        << "the unreadable file is in another folder than the one the table is saved into";
    EXPECT_TRUE(QFile::exists(InProgram("ParamGrid.txt")));
    EXPECT_TRUE(QFile::exists(InProgram("TransGrid.txt")));
    // Still the one error from the start: saving on close has added none.
    EXPECT_EQ(dialogs.errors.size(), 1u);
}

using CloseTest = WindowTest;

// Only ParamGrid is changed, yet all three files are expected, and the current folder must stay
// without a ParamGrid.txt.
TEST_F(CloseTest, SavesTheThreeTablesIntoTheProgramFolder) {
    Start();
    S().ParamGrid.SetCell(1, 2, "250");
    EXPECT_TRUE(form->close());
    EXPECT_NE(ReadFile(InProgram("ParamGrid.txt")).find("\t250\t\r\n"), std::string::npos);
    EXPECT_TRUE(QFile::exists(InProgram("ParamZub.txt")));
    EXPECT_TRUE(QFile::exists(InProgram("TransGrid.txt")));
    EXPECT_FALSE(QFile::exists(InCurrent("ParamGrid.txt")));
}

// What the user changed and could not be saved is named in the one box: Cancel keeps the window, and a
// later close tries all three again; Close without saving closes the window without them.
TEST_F(CloseTest, AnUnwritableProgramFolderLetsTheUserRetryOrCloseWithoutSaving) {
    // Removing the folder makes each save fail, because no file can be created in a folder that
    // doesn't exist.
    ASSERT_TRUE(program.remove());
    Start();
    S().ParamGrid.SetCell(1, 2, "250");
    // No choice has been prepared, and the window is expected to stay open as after Cancel.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(dialogs.closeBoxes.size(), 1u);
    // ParamGrid is the only table changed, so it is the only one named although no file could be
    // written. The Russian part is in Windows-1251, the system's message is plain ASCII.
    EXPECT_EQ(
        dialogs.closeBoxes[0].text,
        Cp("Не удалось сохранить файл ParamGrid.txt. Если закрыть программу сейчас, его изменения будут "
           "потеряны.\n\nParamGrid.txt — ") +
            "Cannot create file \"" + InProgram("ParamGrid.txt").toStdString() +
            "\". No such file or directory");
    EXPECT_TRUE(dialogs.errors.empty());

    dialogs.closeChoices = {CloseChoice::CloseWithoutSaving};
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs.closeBoxes.size(), 2u);
    // Closing without saving must not create the missing folder either.
    EXPECT_FALSE(QDir(program.path()).exists());
}

TEST_F(CloseTest, RetrySavesAllThreeOnceTheFolderAllowsAndCloses) {
    ASSERT_TRUE(program.remove());
    Start();
    S().ParamGrid.SetCell(1, 2, "250");
    dialogs.closeChoices = {CloseChoice::Retry};
    // Restores the folder while the box is open, so the retry that follows finds it. One recorded
    // box then shows that the second attempt succeeded.
    dialogs.onCloseBox = [this] { ASSERT_TRUE(QDir().mkpath(program.path())); };
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs.closeBoxes.size(), 1u);
    for (const char* file : {"ParamGrid.txt", "ParamZub.txt", "TransGrid.txt"})
        EXPECT_TRUE(QFile::exists(InProgram(file))) << file;
}

// The window may go while it is shown with a cell being edited: the editor hands its text over while the
// table it edits still lives.
TEST_F(CloseTest, AWindowDestroyedWithACellBeingEditedKeepsItsTextInALiveTable) {
    Start();
    auto* view = Get<QTableView>("ParamGrid");
    const QModelIndex width = view->model()->index(RowIndex(ParamGridRow::InnerWidth), 1);
    view->setCurrentIndex(width);
    view->edit(width);
    // indexWidget also returns an open editor, so a null here means that edit() opened none.
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(width));
    ASSERT_NE(editor, nullptr);
    // Sets the text without a key that would commit it; it is still only in the editor when the
    // window is destroyed.
    editor->setText("250");
    bool handedOver = false;
    // The model can send this signal only while it exists, so receiving it during the reset proves
    // that the editor delivered its text before the model went.
    QObject::connect(view->model(), &QAbstractItemModel::dataChanged, [&] { handedOver = true; });
    form.reset();
    EXPECT_TRUE(handedOver);
}

TEST_F(CloseTest, AnErrorInAHandlerIsShownAndTheWindowGoesOn) {
    Start();
    // Run catches the error, passes its text to the dialogs and returns false; a handler that ends
    // normally gives true, even after an earlier failure.
    EXPECT_FALSE(form->Run([] { throw PlatformError("'x' is not a valid floating point value"); }));
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{"'x' is not a valid floating point value"});
    EXPECT_TRUE(form->Run([] {}));
    EXPECT_TRUE(form->isVisible());
}

} // namespace
} // namespace velmora::testing
