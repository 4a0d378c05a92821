/*
 * Checks the save that ends a template command: a name is proposed, the dialog is answered, and
 * the chosen filter decides whether the EPS lines or a new DXF conversion reach the disk. The
 * fixture puts a small drawing into OUTeps and a marker line into MemoDXF, so the marker tells
 * whether a conversion ran. Tests that save script the answer with Confirm before ProposeAndSave,
 * then compare the file with the document in memory.
 */
#include "templates/TemplateSave.h"
#include "ConversionError.h"
#include "TempFolder.h"
#include "TestState.h"
#include "document/DxfConversion.h"
#include "document/EpsHeaders.h"
#include "document/Pen.h"
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmora {
namespace {

class TemplateSave : public ::testing::Test {
protected:
    TemplateSave() {
        ClearepsClick(t.s);
        SetPen(t.s, 0, 0);
        pMoveTo(t.s, 0, 0);
        pLineTo(t.s, 10, 0);
        pLineTo(t.s, 0, 10);
        pLineTo(t.s, -10, -10);
        t.s.OUTeps.Append("stroke");
        t.s.MemoDXF.Append("an earlier conversion");
    }

    // The document's lines, each ended by CR LF.
    std::string EpsText() const {
        std::string text;
        for (const std::string& line : t.EpsLines())
            text += line + "\r\n";
        return text;
    }

    // Without a filter the dialog keeps the one it opened with. A test that never calls this gets
    // a cancelled dialog.
    void Confirm(const std::string& path, std::optional<SaveFilter> filter) {
        t.dialogs.confirm = true;
        t.dialogs.savePath = path;
        t.dialogs.chooseFilter = filter;
    }

    testing::TestState t;
    testing::TempFolder folder;
};

TEST_F(TemplateSave, CancelWritesNothingAndKeepsBothDocuments) {
    const auto eps = t.EpsLines();
    // The name goes in as CP1251 and has to reach the dialog as UTF-8.
    ProposeAndSave(t.s, Utf8ToCp1251("5mm 200x100x110 фасад"));
    EXPECT_EQ(t.dialogs.proposedNames, std::vector<std::string>{"5mm 200x100x110 фасад"});
    EXPECT_EQ(t.dialogs.offeredFilters, std::vector<SaveFilter>{SaveFilter::Dxf});
    EXPECT_TRUE(folder.IsEmpty());
    EXPECT_EQ(t.EpsLines(), eps);
    EXPECT_EQ(t.DxfLines(), std::vector<std::string>{"an earlier conversion"});
    EXPECT_EQ(t.s.SaveDialog1.FilterIndex, SaveFilter::Dxf);
}

TEST_F(TemplateSave, EpsFilterWritesTheTemplateDocumentLineByLine) {
    Confirm(folder.File("panel.eps"), SaveFilter::Eps);
    ProposeAndSave(t.s, "panel");
    EXPECT_EQ(testing::TempFolder::Read(folder.File("panel.eps")), EpsText());
    EXPECT_EQ(t.DxfLines(), std::vector<std::string>{"an earlier conversion"});
}

TEST_F(TemplateSave, DxfFilterWritesTheFreshConversionAndKeepsItInMemoDxf) {
    const auto eps = t.EpsLines();
    Confirm(folder.File("panel.dxf"), std::nullopt); // DXF is preselected
    ProposeAndSave(t.s, "panel");
    const std::string saved = testing::TempFolder::Read(folder.File("panel.dxf"));
    EXPECT_EQ(saved, std::string(t.s.MemoDXF.Text()));
    // Converting the unchanged EPS again gives the same text, so the saved bytes came from this
    // drawing and not from the marker line.
    dxfGENClick(t.s);
    EXPECT_EQ(saved, std::string(t.s.MemoDXF.Text()));
    EXPECT_EQ(t.EpsLines(), eps);
}

TEST_F(TemplateSave, ChosenFilterOpensPreselectedNextTime) {
    Confirm(folder.File("first.eps"), SaveFilter::Eps);
    ProposeAndSave(t.s, "first");
    Confirm(folder.File("second.eps"), std::nullopt);
    ProposeAndSave(t.s, "second");
    EXPECT_EQ(t.dialogs.offeredFilters, (std::vector<SaveFilter>{SaveFilter::Dxf, SaveFilter::Eps}));
    EXPECT_EQ(testing::TempFolder::Read(folder.File("second.eps")), EpsText());
}

TEST_F(TemplateSave, ExistingFileIsReplacedWhole) {
    const std::string path = folder.File("panel.eps");
    {
        // Far longer than the new document, so a leftover tail would show. The block closes the
        // stream, which flushes it before the save.
        std::ofstream old(path, std::ios::binary);
        old << std::string(100000, 'x');
    }
    Confirm(path, SaveFilter::Eps);
    ProposeAndSave(t.s, "panel");
    EXPECT_EQ(testing::TempFolder::Read(path), EpsText());
}

TEST_F(TemplateSave, FileThatCannotBeCreatedEndsTheCommandAfterTheConversion) {
    const std::string path = folder.File("missing/panel.dxf");
    Confirm(path, SaveFilter::Dxf);
    EXPECT_EQ(testing::ErrorOf([&] { ProposeAndSave(t.s, "panel"); }),
              "Cannot create file \"" + path + "\". No such file or directory");
    // The conversion is complete up to its EOF although the save failed: it runs before the file
    // is opened.
    EXPECT_NE(t.DxfLines(), std::vector<std::string>{"an earlier conversion"});
    EXPECT_EQ(t.DxfLines().back(), "EOF");
}

} // namespace
} // namespace velmora
