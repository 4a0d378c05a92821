#include "templates/FrontPanel.h"

#include "document/EdgeOperation.h"
#include "document/Pen.h"
#include "joints/ReliefNotchEdges.h"
#include "joints/ScrewSlotEdges.h"
#include "platform/ExtendedPrecision.h"
#include "templates/TemplateSave.h"

#include <array>

namespace velmora {
namespace {

// One edge of the outline: travel direction, outward direction (both unit steps), which size it spans, how
// many tabs it carries, and the captive-nut slot that fits its gaps.
struct PanelEdge {
    int travelX, travelY;
    int outX, outY;
    bool spansWidth; // W, else H
    int tabs;
    EdgeOperation slot;
};

// Counter-clockwise from the origin: bottom, right, top, left.
constexpr std::array<PanelEdge, 4> kEdges{{
    {+1, 0, 0, -1, true, 4, pLineToScrewUP},
    {0, +1, +1, 0, false, 2, pLineToScrewLft},
    {-1, 0, 0, +1, true, 4, pLineToScrewDwn},
    {0, -1, -1, 0, false, 2, pLineToScrewRgt},
}};

enum class Segment { First, Gap, Last };

// The options are looked at as each segment is drawn. ExtAngle wins over ScrewCheck.
EdgeOperation OperationFor(const ProgramState& s, Segment segment, EdgeOperation slot) {
    if (s.options.ExtAngle) {
        switch (segment) {
        case Segment::First:
            return pLineTo_Ext;
        case Segment::Gap:
            return pExt_LineTo_Ext;
        case Segment::Last:
            return pExt_LineTo;
        }
    }
    if (segment == Segment::Gap && s.options.ScrewCheck) return slot;
    return pLineTo;
}

void DrawEdge(ProgramState& s, const PanelEdge& edge, double length, double tabHeight) {
    const double endRun = Stored(length / (4.0L * edge.tabs));
    const double tabLength = Stored(length / (2.0L * edge.tabs));
    auto along = [&](Segment segment, double run) {
        OperationFor(s, segment, edge.slot)(s, run * edge.travelX, run * edge.travelY);
    };

    along(Segment::First, endRun);
    for (int tab = 1; tab <= edge.tabs; ++tab) {
        pLineTo(s, tabHeight * edge.outX, tabHeight * edge.outY);
        pLineTo(s, tabLength * edge.travelX, tabLength * edge.travelY);
        pLineTo(s, -tabHeight * edge.outX, -tabHeight * edge.outY);
        if (tab < edge.tabs) along(Segment::Gap, tabLength);
    }
    along(Segment::Last, endRun);
}

} // namespace

void BoxFasadClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    const double W = s.Value(s.ParamGrid, ParamGridRow::InnerWidth);
    const double H = s.Value(s.ParamGrid, ParamGridRow::InnerHeight);
    const double T = s.Value(s.ParamGrid, ParamGridRow::TabProtrusion);
    s.CutterDiameter = s.Value(s.ParamGrid, ParamGridRow::CutterDiameter);

    SetPen(s, s.origin.OriginX, s.origin.OriginY);
    pMoveTo(s, 0, 0);
    for (const PanelEdge& edge : kEdges)
        DrawEdge(s, edge, edge.spansWidth ? W : H, T);
    pStroke(s);
}

void CreateFasadClick(ProgramState& s) {
    RunPanelCommand(s, "facade", BoxFasadClick, " facade");
}

} // namespace velmora
