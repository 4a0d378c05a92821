/*
 * Draws a trial piece for a tab joint: two slots, and above them the open edge of a strip whose
 * two tabs match those slots. One handler reads the sizes from ZubPazGrid, draws everything with
 * relative pen moves, strokes it once and proposes a file name, so each step starts where the last
 * one left the pen.
 */
#include "templates/TabSlotPiece.h"

#include "document/EdgeOperation.h"
#include "document/EpsHeaders.h"
#include "document/Pen.h"
#include "joints/ReliefNotchEdges.h"
#include "platform/ExtendedPrecision.h"
#include "templates/SlotRows.h"
#include "templates/TemplateSave.h"

namespace velmora {
namespace {

// The strip's edge lies twice the thickness and this much above the slots' lower sides, whatever the sizes.
constexpr Extended kStripEdgeRise = 3;

// Steps down towards the slots and back, leaving the pen on the strip's edge, `length` further on.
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

    const double t = s.Value(s.ZubPazGrid, ZubPazGridRow::MaterialThickness);
    const double a = s.Value(s.ZubPazGrid, ZubPazGridRow::TabThicknessAllowance);
    const double b = s.Value(s.ZubPazGrid, ZubPazGridRow::TabLengthAllowance);
    s.CutterDiameter = s.Value(s.ZubPazGrid, ZubPazGridRow::CutterDiameter);
    const double lz = s.Value(s.ZubPazGrid, ZubPazGridRow::TabLength);
    const double g = s.Value(s.ZubPazGrid, ZubPazGridRow::TabGap);
    SetPen(s, 0, 0);

    // This piece has its own tick box, so the edges shared by the panels, which read ExtAngle, do
    // not serve here.
    const bool notched = s.options.ExtAngle2;
    const EdgeOperation slotSide = notched ? pOutExt_LineTo_Ext : pLineTo;
    const EdgeOperation edgeToTab = notched ? pLineTo_Ext : pLineTo;
    const EdgeOperation edgeBetweenTabs = notched ? pExt_LineTo_Ext : pLineTo;
    const EdgeOperation edgeAfterTab = notched ? pExt_LineTo : pLineTo;

    const double halfGap = g / 2.0;

    // The slots, counter-clockwise from their lower left corners: the notches of their long sides fall right
    // of travel, into the material around them.
    pMoveTo(s, 0, 0);
    DrawSlotRow(s, {.along = Along::X,
                    .start = Extended(lz) + g,
                    .length = lz + 2.0L * b,
                    .pitch = Extended(lz) + g,
                    .count = 2,
                    .across = Extended(t) + a,
                    .longSide = slotSide,
                    .alongFirst = true});
    // Starts from the second slot's corner, where the row ends. With lz = 20, g = 10 and b = 0.1
    // the slots begin at x = 30 and 60; the move of -34.9 leads to 25.1, and half a gap later the
    // first tab runs from 30.1 to 50.1, centred in its slot from 30 to 50.2.
    pMoveTo(s, Stored(-(g / 2.0L + lz + g - b)), Stored(2.0L * t + kStripEdgeRise));
    edgeToTab(s, halfGap, 0);
    DrawTab(s, lz, t);
    edgeBetweenTabs(s, g, 0);
    DrawTab(s, lz, t);
    edgeAfterTab(s, halfGap, 0);
    pStroke(s);

    const ParameterTable& cells = s.ZubPazGrid;
    // Built from the cells' text, not the parsed numbers: 3, 20 and 10 give "3mm 20x10 tab".
    ProposeAndSave(s, cells.Cell(1, ZubPazGridRow::MaterialThickness) + "mm " +
                          cells.Cell(1, ZubPazGridRow::TabLength) + "x" +
                          cells.Cell(1, ZubPazGridRow::TabGap) + " tab");
}

} // namespace velmora
