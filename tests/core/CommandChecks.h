#pragma once
#include "ConversionError.h"
#include "TempFolder.h"
#include "TestState.h"
#include "platform/PlatformError.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace velmora::testing {

// A single-panel command run over a previous template with ParamGrid row `row` holding `text` ends with
// the conversion error before its dialog: nothing is proposed and nothing is written into `folder`. The
// header converts W, H and D before it empties the document, so these leave the previous template; any
// other cell leaves the header alone. Name and origin are set before the header.
inline void ExpectBadCellEndsCommand(void (&command)(ProgramState&), const std::string& templateName,
                                     ParamGridRow row, const std::string& text, const TempFolder& folder) {
    SCOPED_TRACE("row " + std::to_string(RowIndex(row)));
    TestState t;
    t.s.OUTeps.Append("previous template");
    t.s.origin = PanelOrigin{5, 5};
    t.dialogs.confirm = true;
    t.dialogs.savePath = folder.File("never.dxf");
    t.s.ParamGrid.SetCell(1, row, text);
    EXPECT_EQ(ErrorOf([&] { command(t.s); }), NotANumber(text));
    if (row == ParamGridRow::InnerWidth || row == ParamGridRow::InnerHeight ||
        row == ParamGridRow::InnerDepth)
        EXPECT_EQ(t.EpsLines(), std::vector<std::string>{"previous template"});
    else
        EXPECT_EQ(t.EpsLines().size(), 20u) << "the header alone";
    EXPECT_TRUE(t.dialogs.proposedNames.empty());
    EXPECT_EQ(t.s.TemplateName, templateName);
    EXPECT_EQ(t.s.origin.OriginX, 0);
    EXPECT_EQ(t.s.origin.OriginY, 0);
    EXPECT_TRUE(folder.IsEmpty());
}

// The command saved once with each filter: the file holds the template (EPS) or its DXF conversion.
inline void ExpectSavesAsEpsOrDxf(void (&command)(ProgramState&)) {
    TempFolder folder;
    for (SaveFilter filter : {SaveFilter::Eps, SaveFilter::Dxf}) {
        const bool eps = filter == SaveFilter::Eps;
        SCOPED_TRACE(eps ? "EPS filter" : "DXF filter");
        TestState t;
        t.dialogs.confirm = true;
        t.dialogs.chooseFilter = filter;
        t.dialogs.savePath = folder.File(eps ? "saved.eps" : "saved.dxf");
        command(t.s);
        const std::string saved = TempFolder::Read(t.dialogs.savePath);
        EXPECT_FALSE(saved.empty());
        EXPECT_EQ(saved, eps ? t.s.OUTeps.Text() : t.s.MemoDXF.Text());
    }
}

// With the ParamGrid cells of `readingOrder` no number from each position on, `run` reports the first of
// them; `after` looks at the state the error left.
inline void ExpectFirstBadCellReported(void (&run)(ProgramState&),
                                       std::initializer_list<ParamGridRow> readingOrder,
                                       const std::function<void(const ProgramState&)>& after = {}) {
    const std::vector<ParamGridRow> order(readingOrder);
    for (size_t first = 0; first < order.size(); ++first) {
        SCOPED_TRACE("first bad cell: row " + std::to_string(RowIndex(order[first])));
        TestState t;
        for (size_t i = first; i < order.size(); ++i)
            t.s.ParamGrid.SetCell(1, order[i], "row" + std::to_string(RowIndex(order[i])));
        EXPECT_EQ(ErrorOf([&] { run(t.s); }), NotANumber("row" + std::to_string(RowIndex(order[first]))));
        if (after) after(t.s);
    }
}

} // namespace velmora::testing
