#pragma once
#include "AnyRow.h"
#include "ScriptedDialogs.h"
#include "state/ProgramState.h"

#include <string>
#include <vector>

namespace velmora::testing {

// A fresh program state with scripted dialogs and a pinned date, one per test.
struct TestState {
    ScriptedDialogs dialogs;
    ProgramState s{dialogs, PinnedHost()};

    std::vector<std::string> EpsLines() const { return s.OUTeps.Lines(); }
    std::vector<std::string> DxfLines() const { return s.MemoDXF.Lines(); }
    // The drawing: every line after the 20- or 17-line header.
    std::vector<std::string> DrawingAfter(size_t headerLines) const {
        auto lines = EpsLines();
        return std::vector<std::string>(lines.begin() + static_cast<long>(headerLines), lines.end());
    }
};

// The enclosure's thickness and inner sizes as typed into ParamGrid.
inline void SetSizes(ProgramState& s, const char* t, const char* W, const char* H, const char* D) {
    s.ParamGrid.SetCell(1, ParamGridRow::MaterialThickness, t);
    s.ParamGrid.SetCell(1, ParamGridRow::InnerWidth, W);
    s.ParamGrid.SetCell(1, ParamGridRow::InnerHeight, H);
    s.ParamGrid.SetCell(1, ParamGridRow::InnerDepth, D);
}

} // namespace velmora::testing
