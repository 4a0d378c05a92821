#include "session/StartAndClose.h"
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

class StartAndClose : public ::testing::Test {
protected:
    TempFolder current, program;
    InsideFolder inside{current.Path()};
    testing::TestState t;
    int switches = 0;

    void SetUp() override {
        t.s.host.ProgramFolder = [this] { return program.Path().string(); };
        t.s.RestartPending = true;
    }
    void Start() {
        FormCreate(t.s, [this] {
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
    WriteBytes("ParamGrid.txt", "\r\n\r\nW\t250\t\r\n");
    WriteBytes("ParamZub.txt", "\r\n\r\n\t30\t\r\n");
    WriteBytes("TransGrid.txt", "\r\n\r\n\t31\t\r\n");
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
    const std::pair<const char*, int> cases[] = {
        {"Value", 1}, {"value", 0}, {"Value ", 0}, {" Value", 0}, {"VALUE", 0}};
    for (const auto& [header, expected] : cases) {
        SCOPED_TRACE(header);
        switches = 0;
        WriteBytes("ParamGrid.txt", std::string("Housing options\t") + header + "\t\r\n");
        Start();
        EXPECT_EQ(switches, expected);
    }
}

TEST_F(StartAndClose, AnUnreadableFileIsReportedAndTheStartGoesOn) {
    MakeUnreadableFile("ParamZub.txt");
    WriteBytes("TransGrid.txt", "\r\n\r\n\t31\t\r\n");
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

    FormClose(t.s);
    EXPECT_EQ(TempFolder::Read("ParamGrid.txt"), junk);
    EXPECT_TRUE(std::filesystem::is_socket("TransGrid.txt"));
    SaveCellsToFile(t.s.ZubPazGrid, program.File("expected.txt"));
    EXPECT_EQ(TempFolder::Read("ParamZub.txt"), TempFolder::Read(program.File("expected.txt")));
    EXPECT_NE(TempFolder::Read("ParamZub.txt").find("\t30\t\r\n"), std::string::npos);
}

TEST_F(StartAndClose, AFolderNamedLikeAFileIsNoFile) {
    std::filesystem::create_directory("ParamGrid.txt");
    EXPECT_NO_THROW(Start());
}

TEST_F(StartAndClose, ClosingSavesTheThreeTablesIntoTheProgramFolder) {
    t.s.RestartPending = false;
    t.s.ParamGrid.SetCell(1, ParamGridRow::InnerWidth, "0,1");
    t.s.ParamGrid.SetRowCount(11);
    t.s.ParamGrid.SetCell(0, 10, "extra");
    FormClose(t.s);
    EXPECT_FALSE(std::filesystem::exists("ParamGrid.txt"));
    const std::string paramGrid = TempFolder::Read(program.File("ParamGrid.txt"));
    EXPECT_NE(paramGrid.find("\t0,1\t\r\n"), std::string::npos);
    EXPECT_TRUE(paramGrid.ends_with("\r\nextra\t\t\r\n"));
    EXPECT_EQ(TempFolder::Read(program.File("ParamZub.txt")).substr(0, 11),
              "\xcf\xe0\xf0\xe0\xec\xe5\xf2\xf0\xfb \t");
    EXPECT_TRUE(TempFolder::Read(program.File("TransGrid.txt")).ends_with("\t0.1\t\r\n"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program.Path()), {}), 3);
}

TEST_F(StartAndClose, WhatACloseSavesTheNextStartLoads) {
    t.s.RestartPending = false;
    RelabelTablesInEnglish(t.s.ParamGrid, t.s.ZubPazGrid, t.s.ArhimedGrid);
    t.s.TransGrid.SetCell(1, TransGridRow::CoreWidth, "");
    t.s.ZubPazGrid.SetColCount(3);
    FormClose(t.s);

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
    FormClose(t.s);
    EXPECT_TRUE(std::filesystem::is_empty(program.Path()));
}

TEST_F(StartAndClose, TheRussianSwitchDeletesTwoFilesAsksForARestartAndStopsTheSaving) {
    for (const char* file : {"ParamGrid.txt", "ParamZub.txt", "TransGrid.txt"})
        WriteBytes(file, "");
    Start();
    PrepareRussianRestart(t.s);
    EXPECT_FALSE(std::filesystem::exists("ParamGrid.txt"));
    EXPECT_FALSE(std::filesystem::exists("ParamZub.txt"));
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

TEST_F(StartAndClose, AFailedSaveLeavesTheLaterTablesUnsavedUntilTheNextClose) {
    t.s.RestartPending = false;
    std::filesystem::create_directory(program.File("ParamZub.txt"));
    EXPECT_EQ(testing::ErrorOf([&] { FormClose(t.s); }),
              "Cannot create file \"" + (program.File("ParamZub.txt")) + "\". Is a directory");
    EXPECT_TRUE(std::filesystem::exists(program.File("ParamGrid.txt")));
    EXPECT_FALSE(std::filesystem::exists(program.File("TransGrid.txt")));

    std::filesystem::remove(program.File("ParamZub.txt"));
    FormClose(t.s);
    EXPECT_TRUE(std::filesystem::is_regular_file(program.File("ParamZub.txt")));
    EXPECT_TRUE(std::filesystem::exists(program.File("TransGrid.txt")));
}

} // namespace
} // namespace velmora
