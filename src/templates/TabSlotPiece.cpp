#include "templates/TabSlotPiece.h"

#include "document/EpsHeaders.h"
#include "document/Pen.h"
#include "joints/ReliefNotchEdges.h"
#include "platform/ExtendedPrecision.h"
#include "templates/TemplateSave.h"

namespace velmora {
namespace {

using Edge = void (*)(ProgramState&, double, double);

// A slot Lz + 2b by t + a, traced counter-clockwise from its lower left corner; the notches of its long
// sides fall right of travel, into the material around it.
void DrawSlot(ProgramState& s, Edge longSide, double length, double width) {
    longSide(s, length, 0);
    pLineTo(s, 0, width);
    longSide(s, -length, 0);
    pLineTo(s, 0, -width);
}

void DrawTab(ProgramState& s, double length, double depth) {
    pLineTo(s, 0, -depth);
    pLineTo(s, length, 0);
    pLineTo(s, 0, depth);
}

} // namespace

void ZubPazClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    s.TemplateName = "tab";
    ClearepsClick(s);

    const double t = s.Value(s.ZubPazGrid, ZubThickness);
    const double a = s.Value(s.ZubPazGrid, ZubThicknessAllowance);
    const double b = s.Value(s.ZubPazGrid, ZubLengthAllowance);
    s.CutterDiameter = s.Value(s.ZubPazGrid, ZubCutter);
    const double lz = s.Value(s.ZubPazGrid, TabLength);
    const double g = s.Value(s.ZubPazGrid, TabGap);
    SetPen(s, 0, 0);

    const bool notched = s.options.ExtAngle2;
    const Edge slotSide = notched ? pOutExt_LineTo_Ext : pLineTo;
    const Edge edgeToTab = notched ? pLineTo_Ext : pLineTo;
    const Edge edgeBetweenTabs = notched ? pExt_LineTo_Ext : pLineTo;
    const Edge edgeAfterTab = notched ? pExt_LineTo : pLineTo;

    const double pitch = Stored(Extended(lz) + g);
    const double slotLength = Stored(lz + 2.0L * b);
    const double slotWidth = Stored(Extended(t) + a);
    const double halfGap = g / 2.0;

    pMoveTo(s, 0, 0);
    for (int slot = 0; slot < 2; ++slot) {
        pMoveTo(s, pitch, 0);
        DrawSlot(s, slotSide, slotLength, slotWidth);
    }
    pMoveTo(s, Stored(-(g / 2.0L + lz + g - b)), Stored(2.0L * t + 3));
    edgeToTab(s, halfGap, 0);
    DrawTab(s, lz, t);
    edgeBetweenTabs(s, g, 0);
    DrawTab(s, lz, t);
    edgeAfterTab(s, halfGap, 0);
    s.OUTeps.Append("stroke");

    const ParameterTable& cells = s.ZubPazGrid;
    ProposeAndSave(s, cells.Cell(1, ZubThickness) + "mm " + cells.Cell(1, TabLength) + "x" +
                          cells.Cell(1, TabGap) + " tab");
}

} // namespace velmora
