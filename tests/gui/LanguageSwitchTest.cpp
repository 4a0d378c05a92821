/*
 * Drives the two language choices of a real window and checks the captions, the table headings and
 * the files on disk. Switching to English replaces text in place and has to leave entered values
 * and ticked boxes alone. A new window comes up in English again when it starts in the folder
 * where the last one saved its tables. Switching to Russian works by deleting saved files and
 * asking for a restart, and from then on closing the window saves nothing.
 */
#include "WindowFixture.h"

#include <QLabel>

namespace velmora::testing {
namespace {

// Pairs a control's object name with the exact caption expected in English. The lookup goes by
// name, so renaming a control means changing its entry here too.
const std::pair<const char*, const char*> kEnglishCaptions[] = {
    {"ExtAngle", "Cut straight inside corners"},
    {"CreateTop", "Lid"},
    {"Button2", "Rear"},
    {"CreateDown", "Bottom"},
    {"CreateFasad", "Front"},
    {"Button1", "Side"},
    {"CreateSide", "Side"},
    {"FullCase", "Make all"},
    {"CAngle", "Rounding corner lid"},
    {"ShortOpora", "Jumper support"},
    {"PinSel", "Feet on the sidewall"},
    {"SimpTop", "Lid"},
    {"SimpBack", "Rear"},
    {"SimpFront", "Front"},
    {"SimpSide", "Side"},
    {"SimpDown", "Bottom"},
    {"SimpSide2", "Side"},
    {"SimpCAngl", "Rounding corner lid"},
    {"SimpChAgl", "Cut straight inside corners"},
    {"AllSimp", "Make all"},
    {"ExtAngle2", "Cut straight inside corners"},
    {"ZubPaz", "Make template"},
    {"Arhimed", "Make Archimedean spiral"},
    {"GroupBox1", "Archimedean spiral"},
    {"TabSheet1", "Folding box"},
    {"TabSheet2", "Simple box"},
    {"TabSheet4", "Tab-slot"},
    {"TabSheet5", "Archimedean spiral"},
};

// Captions that the English switch has to leave as they are, so part of an English window stays
// Russian.
const std::pair<const char*, const char*> kUnchangedCaptions[] = {
    {"toEng", "English"},
    {"toRus", "Russian"},
    {"CheckBoxOneZub", "Один зуб опоры дна"},
    {"ScrewCheck", "пазы под винты"},
    {"FullTrans", "Создать каркас"},
    {"SelKarkas", "Вариант"},
    {"TabSheet7", "Трансформатор"},
    {"TabSheet3", "dxf"},
    {"PinSelItem0", "No"},
    {"SelKarkasItem1", "2"},
};

class LanguageTest : public WindowTest {
protected:
    // Checking both lists catches a switch that translates too much as well as one that misses a
    // caption.
    void ExpectEnglish() {
        for (auto [name, english] : kEnglishCaptions)
            EXPECT_EQ(CaptionOf(name), english) << name;
        for (auto [name, russian] : kUnchangedCaptions)
            EXPECT_EQ(CaptionOf(name), QString::fromUtf8(russian)) << name;
    }
};

TEST_F(LanguageTest, EnglishRelabelsTablesAndCaptionsAndKeepsValuesAndOptions) {
    Start();
    // The value and the tick are set before the switch, so the last checks can show that
    // relabelling the same table and box did not reset them.
    S().ParamGrid.SetCell(1, 1, "7");
    Click("ExtAngle");
    Click("toEng");

    ExpectEnglish();
    EXPECT_EQ(Get<QLabel>("Label1")->text(), "Language");
    EXPECT_EQ(HintOf(Get("CreateTop")), "Lid");
    EXPECT_EQ(S().ParamGrid.Cell(1, 0), "Value");
    // Table cells hold Windows-1251 bytes, so expected Cyrillic goes through Cp, while widget
    // texts are compared as Unicode.
    EXPECT_EQ(S().ParamGrid.Cell(0, 9), Cp("Cutter diameter, мм"));
    EXPECT_EQ(S().ArhimedGrid.Cell(0, 0), "Parametr");
    EXPECT_EQ(S().TransGrid.Cell(0, 0), Cp("Параметры каркаса трансформатора"));
    EXPECT_EQ(S().GridScrewL.Cell(0, 2), Cp("L2 (толщина гайки)"));
    EXPECT_EQ(Get<QLabel>("tShablon")->text(), "Шаблон");
    EXPECT_EQ(Get("TabSheet6")->windowTitle(), "Выходной шаблон eps");
    EXPECT_TRUE(form->windowTitle().startsWith("Velmora v2.7  "));
    EXPECT_EQ(S().ParamGrid.Cell(1, 1), "7");
    EXPECT_TRUE(Get<QCheckBox>("ExtAngle")->isChecked());
    EXPECT_TRUE(Shown("Image3"));

    // A second click must not toggle the captions back.
    Click("toEng");
    EXPECT_EQ(CaptionOf("TabSheet1"), "Folding box");
}

TEST_F(LanguageTest, EnglishSurvivesARestartFromTheProgramFolder) {
    Start();
    Click("toEng");
    ASSERT_TRUE(form->close());
    form.reset();

    // Closing saves into the program folder, but a start reads from the current one. The restart
    // finds the saved headings only when both are the same folder.
    ASSERT_TRUE(QDir::setCurrent(program.path()));
    Start();
    ExpectEnglish();
    EXPECT_EQ(S().ZubPazGrid.Cell(0, 0), "Housing options");
}

TEST_F(LanguageTest, AHeaderThatOnlyResemblesValueDoesNotSwitch) {
    for (const char* header : {"value", "Value ", " Value"}) {
        // Each cell ends in a tab and the row in CR LF, so the header lands in column 1 of row 0,
        // the cell that reads Value in an English table.
        WriteFile(InCurrent("ParamGrid.txt"), std::string("Housing options\t") + header + "\t\r\n");
        Start();
        EXPECT_EQ(CaptionOf("CreateTop"), "Крышка") << '"' << header << '"';
        EXPECT_EQ(S().ParamGrid.Cell(1, 0), header);
    }
}

TEST_F(LanguageTest, RussianDeletesTwoFilesAsksForARestartAndStopsTheSaving) {
    // Empty files are enough, because the test asks only which of them still exist.
    for (const char* file : {"ParamGrid.txt", "ParamZub.txt", "TransGrid.txt"})
        WriteFile(InCurrent(file), "");
    Start();
    Click("toRus");
    EXPECT_FALSE(QFile::exists(InCurrent("ParamGrid.txt")));
    EXPECT_FALSE(QFile::exists(InCurrent("ParamZub.txt")));
    EXPECT_TRUE(QFile::exists(InCurrent("TransGrid.txt")));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{Cp("Перезапустите программу!")});
    EXPECT_TRUE(S().RestartPending);

    // English can still be chosen after the Russian switch, but it does not turn the saving on
    // again.
    Click("toEng");
    EXPECT_EQ(CaptionOf("CreateTop"), "Lid");
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(QDir(program.path()).isEmpty()) << "nothing is saved after the Russian switch";
}

TEST_F(LanguageTest, RussianWithoutFilesStillAsksAndStopsTheSaving) {
    Start();
    // There is nothing to delete here, and that must not count as an error.
    Click("toRus");
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(S().RestartPending);
    EXPECT_TRUE(dialogs.errors.empty());
}

} // namespace
} // namespace velmora::testing
