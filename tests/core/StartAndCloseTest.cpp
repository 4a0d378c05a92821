#include "session/StartAndClose.h"
#include "AsUnprivilegedUser.h"
#include "ConversionError.h"
#include "FileFixtures.h"
#include "TempFolder.h"
#include "TestState.h"
#include "params/ParameterFile.h"
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {
namespace {

using testing::InsideFolder;
using testing::MakeUnreadableFile;
using testing::TempFolder;
using testing::WriteBytes;
using CloseBox = testing::ScriptedDialogs::CloseBox;

// A test that closes without starting first still has RestartPending set from SetUp, so it must
// clear the flag itself if the close is to save anything.
class StartAndClose : public ::testing::Test {
protected:
    // Declared before `inside`, whose initializer takes current.Path(). Members are destroyed in
    // reverse order, so both folders outlive `inside`.
    TempFolder current, program;
    InsideFolder inside{current.Path()};
    testing::TestState t;
    // Counts the language switches over the whole test; a test that starts repeatedly has to reset
    // it between starts.
    int switches = 0;

    void SetUp() override {
        t.s.host.ProgramFolder = [this] { return program.Path().string(); };
        // A start must clear this flag, which can only be seen if it was true beforehand.
        t.s.RestartPending = true;
    }
    // Passes FormCreate a language switch that counts its calls and relabels nothing, so a test
    // can compare the cells exactly as the files left them.
    void Start() {
        FormCreate(t.s, [this] {
            // 30 is the table's default. With a TransGrid.txt that holds 31, this fails if that
            // file is loaded before the switch is called.
            ++switches;
            // The language test runs after the enclosure and test-piece files and before the transformer's.
            EXPECT_EQ(t.s.TransGrid.Cell(1, TransGridRow::WindowHeight), "30");
        });
    }
    std::string StartError() {
        return testing::ErrorOf([&] { Start(); });
    }
};

TEST_F(StartAndClose, WithoutFilesTheTablesKeepTheirDefaults) {
    Start();
    EXPECT_FALSE(t.s.RestartPending);
    EXPECT_EQ(switches, 0);
    EXPECT_EQ(t.s.ParamGrid.Cell(1, ParamGridRow::InnerWidth), "200");
    EXPECT_EQ(t.s.TransGrid.Cell(1, TransGridRow::WindowHeight), "30");
}

TEST_F(StartAndClose, LoadsTheThreeFilesFromTheCurrentFolder) {
    // Each cell ends with a tab and each row with CR LF. The two empty lines stand for rows 0 and
    // 1, so W and 250 land in columns 0 and 1 of row 2, the inner width.
    WriteBytes("ParamGrid.txt", "\r\n\r\nW\t250\t\r\n");
    WriteBytes("ParamZub.txt", "\r\n\r\n\t30\t\r\n");
    WriteBytes("TransGrid.txt", "\r\n\r\n\t31\t\r\n");
    // Not one of the loaded files: the x would land in column 1 of row 1, where the 10 expected
    // below is the default.
    WriteBytes("GridScrewL.txt", "\r\n\tx\r\n");
    WriteBytes(program.File("ParamGrid.txt"), "\r\n\r\n\t999\t\r\n"); // the program's folder is not read
    Start();
    EXPECT_EQ(t.s.ParamGrid.Cell(0, ParamGridRow::InnerWidth), "W");
    EXPECT_EQ(t.s.ParamGrid.Cell(1, ParamGridRow::InnerWidth), "250");
    EXPECT_EQ(t.s.ZubPazGrid.Cell(1, ZubPazGridRow::TabLength), "30");
    EXPECT_EQ(t.s.TransGrid.Cell(1, TransGridRow::WindowHeight), "31");
    EXPECT_EQ(t.s.GridScrewL.Cell(1, GridScrewLRow::NutDistance), "10");
    EXPECT_EQ(switches, 0);
}

TEST_F(StartAndClose, SwitchesToEnglishOnlyForValueExactly) {
    // The header cell is compared as it stands, with neither case folding nor trimming; a near
    // match leaves the language alone.
    const std::pair<const char*, int> cases[] = {
        {"Value", 1}, {"value", 0}, {"Value ", 0}, {" Value", 0}, {"VALUE", 0}};
    for (const auto& [header, expected] : cases) {
        SCOPED_TRACE(header);
        // The fixture lives through the whole loop, so the count of the case before must not carry
        // over.
        switches = 0;
        WriteBytes("ParamGrid.txt", std::string("Housing options\t") + header + "\t\r\n");
        Start();
        EXPECT_EQ(switches, expected);
    }
}

TEST_F(StartAndClose, AnUnreadableFileIsReportedAndTheStartGoesOn) {
    // The unreadable file is a socket, as the is_socket check of the next test shows. Opening one
    // fails on Linux with ENXIO, whose text is the "No such device or address" expected here.
    MakeUnreadableFile("ParamZub.txt");
    WriteBytes("TransGrid.txt", "\r\n\r\n\t31\t\r\n");
    // Loaded before the unreadable file, with Value in the header so that the switch is due after
    // the failure. This run therefore shows both that the language test survives the error and
    // that TransGrid.txt is loaded after it.
    WriteBytes("ParamGrid.txt", "x\tValue\t\r\n\r\n\t250\t\r\n");
    EXPECT_NO_THROW(Start());
    EXPECT_EQ(t.dialogs.errors,
              std::vector<std::string>{"Cannot open file \"" + current.File("ParamZub.txt") +
                                       "\". No such device or address"});
    EXPECT_EQ(t.s.ParamGrid.Cell(1, ParamGridRow::InnerWidth), "250");
    EXPECT_EQ(t.s.ZubPazGrid.Cell(1, ZubPazGridRow::TabLength), "25"); // keeps its default
    EXPECT_EQ(switches, 1);                                            // the language test runs
    EXPECT_EQ(t.s.TransGrid.Cell(1, TransGridRow::WindowHeight), "31");
    EXPECT_FALSE(t.s.RestartPending);
}

TEST_F(StartAndClose, AtCloseAFileTheStartCouldNotReadIsLeftAsItIs) {
    t.s.host.ProgramFolder = [this] { return current.Path().string(); };
    const std::string junk = std::string(10000, '\t') + "x" + std::string(10000, '\n');
    WriteBytes("ParamGrid.txt", junk);
    WriteBytes("ParamZub.txt", "\r\n\r\n\t30\t\r\n");
    MakeUnreadableFile("TransGrid.txt");
    Start();
    ASSERT_EQ(t.dialogs.errors.size(), 2u);
    EXPECT_EQ(t.dialogs.errors[0], "Cannot open file \"" + current.File("ParamGrid.txt") +
                                       "\". The file would make the table larger than 1000000 cells");
    EXPECT_EQ(t.s.ParamGrid.RowCount(), 10);

    // Nothing of those tables changed, so nothing is lost: no box.
    EXPECT_TRUE(FormClose(t.s));
    EXPECT_TRUE(t.dialogs.closeBoxes.empty());
    EXPECT_EQ(TempFolder::Read("ParamGrid.txt"), junk);
    EXPECT_TRUE(std::filesystem::is_socket("TransGrid.txt"));
    SaveCellsToFile(t.s.ZubPazGrid, program.File("expected.txt"));
    EXPECT_EQ(TempFolder::Read("ParamZub.txt"), TempFolder::Read(program.File("expected.txt")));
    EXPECT_NE(TempFolder::Read("ParamZub.txt").find("\t30\t\r\n"), std::string::npos);
}

// Memory that runs out while one file loads costs only that file, as an unreadable one would: its box, the
// later files and the language test, and at close the file is left as it is.
TEST_F(StartAndClose, MemoryRunningOutWhileLoadingAFileIsReportedAndTheStartGoesOn) {
    t.s.host.ProgramFolder = [this] { return current.Path().string(); };
    for (const char* file : {"ParamGrid.txt", "ParamZub.txt", "TransGrid.txt"})
        WriteBytes(file, "Housing options\tValue\t\r\n\r\n\t31\t\r\n");
    FormCreate(
        t.s, [this] { ++switches; },
        [](ParameterTable& table, const std::string& path) {
            if (path == "ParamZub.txt") throw std::bad_alloc();
            LoadCellsFromFile(table, path);
        });
    EXPECT_EQ(t.dialogs.errors, std::vector<std::string>{"Out of memory"});
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(t.s.TransGrid.Cell(1, TransGridRow::WindowHeight), "31");
    EXPECT_TRUE(t.s.ZubPazGridStart.unread);

    EXPECT_TRUE(FormClose(t.s));
    EXPECT_EQ(TempFolder::Read("ParamZub.txt"), "Housing options\tValue\t\r\n\r\n\t31\t\r\n");
    const std::string paramGrid = TempFolder::Read("ParamGrid.txt");
    EXPECT_TRUE(paramGrid.starts_with("Housing options\tValue\t\r\n")) << "loaded and saved whole";
    EXPECT_TRUE(paramGrid.ends_with("\t3.175\t\r\n"));
}

// What a start could not read is told by that start alone: one that reads the file again lets the close
// save it.
TEST_F(StartAndClose, EachStartMarksOnlyTheFilesItCouldNotRead) {
    t.s.host.ProgramFolder = [this] { return current.Path().string(); };
    WriteBytes("ParamZub.txt", "\r\n\r\n\t30\t\r\n");
    FormCreate(
        t.s, [] {}, [](ParameterTable&, const std::string&) { throw PlatformError("unreadable"); });
    EXPECT_TRUE(t.s.ZubPazGridStart.unread);
    Start();
    EXPECT_FALSE(t.s.ZubPazGridStart.unread);
    t.s.ZubPazGrid.SetCell(1, ZubPazGridRow::TabLength, "35");
    EXPECT_TRUE(FormClose(t.s));
    EXPECT_NE(TempFolder::Read("ParamZub.txt").find("\t35\t\r\n"), std::string::npos);
}

// Only a file that isn't there is skipped without a word: one the system cannot look at (a flaky disk, a
// loop of links) may well hold the user's values, which the close must not replace by the defaults.
TEST_F(StartAndClose, AFileTheSystemCannotLookAtIsReportedAndLeftAsItIs) {
    t.s.host.ProgramFolder = [this] { return current.Path().string(); };
    std::filesystem::create_symlink("ParamGrid.txt", "ParamGrid.txt");
    WriteBytes("ParamZub.txt", "\r\n\r\n\t30\t\r\n");
    Start();
    EXPECT_EQ(t.dialogs.errors,
              std::vector<std::string>{"Cannot open file \"" + current.File("ParamGrid.txt") +
                                       "\". Too many levels of symbolic links"});
    EXPECT_EQ(t.s.ZubPazGrid.Cell(1, ZubPazGridRow::TabLength), "30");
    EXPECT_TRUE(FormClose(t.s));
    EXPECT_TRUE(std::filesystem::is_symlink("ParamGrid.txt"));
}

TEST_F(StartAndClose, AFolderNamedLikeAFileIsNoFile) {
    std::filesystem::create_directory("ParamGrid.txt");
    EXPECT_NO_THROW(Start());
}

TEST_F(StartAndClose, ClosingSavesTheThreeTablesIntoTheProgramFolder) {
    // No start runs here to clear the flag that SetUp raised, and with it set the close would save
    // nothing.
    t.s.RestartPending = false;
    // Cells are saved as text: the comma reaches the file unchanged, whether or not it would parse
    // as a number.
    t.s.ParamGrid.SetCell(1, ParamGridRow::InnerWidth, "0,1");
    // One row more than the default ten. The close must save the table at its present size, with
    // the empty second cell still ending in its own tab.
    t.s.ParamGrid.SetRowCount(11);
    t.s.ParamGrid.SetCell(0, 10, "extra");
    FormClose(t.s);
    EXPECT_FALSE(std::filesystem::exists("ParamGrid.txt"));
    const std::string paramGrid = TempFolder::Read(program.File("ParamGrid.txt"));
    EXPECT_NE(paramGrid.find("\t0,1\t\r\n"), std::string::npos);
    EXPECT_TRUE(paramGrid.ends_with("\r\nextra\t\t\r\n"));
    // Cp1251 takes one byte per character, so 11 bytes cover the ten characters of the first
    // header cell, its trailing space included, and the tab after it.
    EXPECT_EQ(TempFolder::Read(program.File("ParamZub.txt")).substr(0, 11),
              "\xcf\xe0\xf0\xe0\xec\xe5\xf2\xf0\xfb \t");
    EXPECT_TRUE(TempFolder::Read(program.File("TransGrid.txt")).ends_with("\t0.1\t\r\n"));
    // Exactly three files: the other tables of the state are not saved.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program.Path()), {}), 3);
}

TEST_F(StartAndClose, WhatACloseSavesTheNextStartLoads) {
    t.s.RestartPending = false;
    // Puts Value into the header of ParamGrid. Through the saved file this is how the next start
    // learns that the language is English.
    RelabelTablesInEnglish(t.s.ParamGrid, t.s.ZubPazGrid, t.s.ArhimedGrid);
    // An empty cell has to come back empty instead of falling back to the default, and the third
    // column below has to widen the next start's table of two.
    t.s.TransGrid.SetCell(1, TransGridRow::CoreWidth, "");
    t.s.ZubPazGrid.SetColCount(3);
    FormClose(t.s);

    // A fresh state, so whatever it shows beyond the defaults can only have come through the
    // files.
    testing::TestState next;
    InsideFolder fromProgramFolder(program.Path());
    bool switched = false;
    FormCreate(next.s, [&] { switched = true; });
    EXPECT_TRUE(switched);
    EXPECT_EQ(next.s.ParamGrid.Cell(0, ParamGridRow::InnerWidth), "Inner width");
    EXPECT_EQ(next.s.TransGrid.Cell(1, TransGridRow::CoreWidth), "");
    EXPECT_EQ(next.s.ZubPazGrid.ColCount(), 3);
}

TEST_F(StartAndClose, AfterTheRussianSwitchClosingSavesNothing) {
    t.s.RestartPending = true;
    std::filesystem::remove(program.Path());
    EXPECT_TRUE(FormClose(t.s));
    EXPECT_FALSE(std::filesystem::exists(program.Path()));
    EXPECT_TRUE(t.dialogs.closeBoxes.empty());
}

TEST_F(StartAndClose, TheRussianSwitchDeletesTwoFilesAsksForARestartAndStopsTheSaving) {
    for (const char* file : {"ParamGrid.txt", "ParamZub.txt", "TransGrid.txt"})
        WriteBytes(file, "");
    // Clears RestartPending, so the true value checked below comes from PrepareRussianRestart and
    // not from SetUp.
    Start();
    PrepareRussianRestart(t.s);
    EXPECT_FALSE(std::filesystem::exists("ParamGrid.txt"));
    EXPECT_FALSE(std::filesystem::exists("ParamZub.txt"));
    // TransGrid.txt may stay: RelabelTablesInEnglish does not take that table, so the file holds
    // no English labels from it.
    EXPECT_TRUE(std::filesystem::exists("TransGrid.txt"));
    EXPECT_EQ(t.dialogs.messages, std::vector<std::string>{Utf8ToCp1251("Перезапустите программу!")});
    EXPECT_TRUE(t.s.RestartPending);
    FormClose(t.s);
    EXPECT_TRUE(std::filesystem::is_empty(program.Path()));

    // Again, with nothing left to delete and a name that cannot be deleted: no error, the same message.
    std::filesystem::create_directory("ParamGrid.txt");
    PrepareRussianRestart(t.s);
    EXPECT_TRUE(std::filesystem::is_directory("ParamGrid.txt"));
    EXPECT_EQ(t.dialogs.messages.size(), 2u);
    EXPECT_TRUE(t.dialogs.errors.empty());
}

// The close's box after the window's own texts: the lead sentence, a blank line, then one line per table.
std::string BoxText(const std::string& lead, const std::vector<std::string>& lines) {
    std::string text = Utf8ToCp1251(lead) + "\n";
    for (const std::string& line : lines)
        text += "\n" + line;
    return text;
}

std::string CannotCreate(const std::string& path, const char* reason) {
    return "Cannot create file \"" + path + "\". " + reason;
}

// A table that cannot be saved costs no other: the rest are saved in order, one box names what the user
// would lose, and the answer decides whether the window closes. A later close tries all three again.
TEST_F(StartAndClose, ATableThatCannotBeSavedCostsNoOtherAndTheUserChooses) {
    struct Case {
        const char* what;
        void (*block)(const std::string& path); // makes `path` unwritable
        const char* reason;
    };
    const Case cases[] = {
        {"a folder of the file's name",
         [](const std::string& path) { std::filesystem::create_directory(path); }, "Is a directory"},
        {"a read-only file",
         [](const std::string& path) {
             WriteBytes(path, "the user's own");
             std::filesystem::permissions(path, std::filesystem::perms::owner_read);
         },
         "Permission denied"},
    };
    Start();
    t.s.ZubPazGrid.SetCell(1, ZubPazGridRow::TabLength, "35");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(program.Path());
        std::filesystem::create_directory(program.Path());
        const std::string blocked = program.File("ParamZub.txt");
        c.block(blocked);
        t.dialogs.closeBoxes.clear();

        t.dialogs.closeChoices = {CloseChoice::Cancel};
        EXPECT_FALSE(FormClose(t.s));
        const CloseBox expected{
            BoxText(
                "Не удалось сохранить файл ParamZub.txt. Если закрыть программу сейчас, его изменения будут "
                "потеряны.",
                {"ParamZub.txt \x97 " + CannotCreate(blocked, c.reason)}),
            Language::Russian, true};
        EXPECT_EQ(t.dialogs.closeBoxes, std::vector<CloseBox>{expected});
        EXPECT_TRUE(std::filesystem::exists(program.File("ParamGrid.txt")));
        EXPECT_TRUE(std::filesystem::exists(program.File("TransGrid.txt")));

        // Retry tries again at once and, failing, asks again.
        t.dialogs.closeChoices = {CloseChoice::Retry, CloseChoice::CloseWithoutSaving};
        EXPECT_TRUE(FormClose(t.s));
        EXPECT_EQ(t.dialogs.closeBoxes, std::vector<CloseBox>(3, expected));
        EXPECT_TRUE(t.dialogs.errors.empty());
    }
    EXPECT_EQ(TempFolder::Read(program.File("ParamZub.txt")), "the user's own"); // the last case's file

    std::filesystem::remove(program.File("ParamZub.txt"));
    EXPECT_TRUE(FormClose(t.s));
    EXPECT_NE(TempFolder::Read(program.File("ParamZub.txt")).find("\t35\t\r\n"), std::string::npos);
    EXPECT_EQ(t.dialogs.closeBoxes.size(), 3u);
}

// The folder is made writable while the box is up: Retry saves what failed, the tables the user did not
// change included, and the window closes.
TEST_F(StartAndClose, RetrySavesWhatFailedOnceItCanAndCloses) {
    Start();
    std::filesystem::remove(program.Path());
    t.s.TransGrid.SetCell(1, TransGridRow::WindowHeight, "31");
    t.dialogs.closeChoices = {CloseChoice::Retry};
    t.dialogs.onCloseBox = [this] { std::filesystem::create_directory(program.Path()); };
    EXPECT_TRUE(FormClose(t.s));
    ASSERT_EQ(t.dialogs.closeBoxes.size(), 1u);
    EXPECT_EQ(t.dialogs.closeBoxes[0].text,
              BoxText("Не удалось сохранить файл TransGrid.txt. Если закрыть программу сейчас, его изменения "
                      "будут потеряны.",
                      {"TransGrid.txt \x97 " +
                       CannotCreate(program.File("TransGrid.txt"), "No such file or directory")}));
    for (const char* file : {"ParamGrid.txt", "ParamZub.txt", "TransGrid.txt"})
        EXPECT_TRUE(std::filesystem::exists(program.File(file))) << file;
    EXPECT_NE(TempFolder::Read(program.File("TransGrid.txt")).find("\t31\t\r\n"), std::string::npos);
}

// A program installed for all users runs from a folder they cannot write: every save fails. Without a
// change nothing is lost and the window closes without a word; with changes the box names every table
// that changed, in the window's language, and the user can still close.
TEST_F(StartAndClose, AProgramFolderTheUserCannotWriteDoesNotTrapTheClose) {
    using std::filesystem::perms;
    const perms readOnly = perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec;
    std::filesystem::permissions(program.Path(), readOnly);
    Start();
    EXPECT_TRUE(testing::PassesAsUnprivilegedUser([&] {
        const bool quiet = FormClose(t.s) && t.dialogs.closeBoxes.empty();
        RelabelTablesInEnglish(t.s.ParamGrid, t.s.ZubPazGrid, t.s.ArhimedGrid);
        t.s.TransGrid.SetCell(1, TransGridRow::WindowHeight, "31");
        t.dialogs.closeChoices = {CloseChoice::Cancel, CloseChoice::CloseWithoutSaving};
        const bool stayed = !FormClose(t.s), closed = FormClose(t.s);
        std::vector<std::string> lines;
        for (const char* file : {"ParamGrid.txt", "ParamZub.txt", "TransGrid.txt"})
            lines.push_back(std::string(file) + " \x97 " +
                            CannotCreate(program.File(file), "Permission denied"));
        const CloseBox expected{
            BoxText(
                "Could not save ParamGrid.txt, ParamZub.txt and TransGrid.txt. If the program closes now, "
                "their changes are lost.",
                lines),
            Language::English, true};
        return quiet && stayed && closed && t.dialogs.closeBoxes == std::vector<CloseBox>(2, expected);
    }));
    EXPECT_TRUE(program.IsEmpty());
    std::filesystem::permissions(program.Path(), perms::owner_all);
}

// A table is left unsaved only where its save would write over the very file the start could not read:
// an unreadable file of the same name elsewhere stops nothing.
TEST_F(StartAndClose, OnlyTheFileTheStartCouldNotReadIsLeftUnsaved) {
    MakeUnreadableFile("ParamGrid.txt");
    Start();
    ASSERT_EQ(t.dialogs.errors.size(), 1u);
    t.s.ParamGrid.SetCell(1, ParamGridRow::MaterialThickness, "9");
    EXPECT_TRUE(FormClose(t.s));
    EXPECT_TRUE(t.dialogs.closeBoxes.empty());
    EXPECT_NE(TempFolder::Read(program.File("ParamGrid.txt")).find("\t9\t\r\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_socket("ParamGrid.txt"));

    // Started in the program's own folder, the file is the one the close would write: it is left as it
    // was, and the box says the change is lost. Nothing can be retried.
    testing::TestState fromProgramFolder;
    fromProgramFolder.s.host.ProgramFolder = [this] { return current.Path().string(); };
    FormCreate(fromProgramFolder.s, [] {});
    EXPECT_TRUE(FormClose(fromProgramFolder.s)) << "nothing changed, nothing lost";
    fromProgramFolder.s.ParamGrid.SetCell(1, ParamGridRow::MaterialThickness, "9");
    fromProgramFolder.dialogs.closeChoices = {CloseChoice::Cancel, CloseChoice::CloseWithoutSaving};
    EXPECT_FALSE(FormClose(fromProgramFolder.s));
    EXPECT_TRUE(FormClose(fromProgramFolder.s));
    const CloseBox expected{
        BoxText("Не удалось сохранить файл ParamGrid.txt. Если закрыть программу сейчас, его изменения будут "
                "потеряны.",
                {Utf8ToCp1251("ParamGrid.txt — не сохранён: файл не удалось прочитать при запуске, он "
                              "оставлен как был")}),
        Language::Russian, false};
    EXPECT_EQ(fromProgramFolder.dialogs.closeBoxes, std::vector<CloseBox>(2, expected));
    EXPECT_TRUE(std::filesystem::is_socket("ParamGrid.txt"));
}

// Where the system can't tell which file the start could not read, a save into the same folder is taken
// to be onto it.
TEST_F(StartAndClose, AnUnreadFileTheSystemCannotNameIsAnyFileOfItsFolder) {
    std::filesystem::create_symlink("ParamGrid.txt", "ParamGrid.txt");
    t.s.host.ProgramFolder = [this] { return current.Path().string(); };
    Start();
    ASSERT_TRUE(t.s.ParamGridStart.unread);
    EXPECT_FALSE(t.s.ParamGridStart.unread->file);
    t.s.ParamGrid.SetCell(1, ParamGridRow::MaterialThickness, "9");
    t.dialogs.closeChoices = {CloseChoice::CloseWithoutSaving};
    EXPECT_TRUE(FormClose(t.s));
    ASSERT_EQ(t.dialogs.closeBoxes.size(), 1u);
    EXPECT_FALSE(t.dialogs.closeBoxes[0].canRetry);
    EXPECT_TRUE(std::filesystem::is_symlink("ParamGrid.txt"));

    t.dialogs.closeBoxes.clear();
    t.s.host.ProgramFolder = [this] { return program.Path().string(); };
    EXPECT_TRUE(FormClose(t.s));
    EXPECT_TRUE(t.dialogs.closeBoxes.empty());
    EXPECT_TRUE(std::filesystem::exists(program.File("ParamGrid.txt")));
}

} // namespace
} // namespace velmora
