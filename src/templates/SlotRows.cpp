/*
 * Cuts rows of rectangular slots into the plates and walls. TabSlots turns a span and a tab count
 * into a SlotRow, and DrawSlotRow walks the pen along it, tracing each slot and stepping to the
 * next. Moves are relative, so the caller first sets the pen to the row's origin. The front, rear
 * and support slots are built from these two steps.
 */
#include "templates/SlotRows.h"

#include "joints/ScrewHole.h"
#include "templates/ExtAngleEdge.h"
#include "templates/PanelPen.h"

namespace velmora {
namespace {

void MoveAlong(ProgramState& s, Along along, double distance) {
    if (along == Along::Y)
        pMoveTo(s, 0, distance);
    else
        pMoveTo(s, distance, 0);
}

// The signs of length and across, together with which side goes first, fix the winding. Up then
// right runs clockwise, right then up counter-clockwise, so longSide has to be chosen to match.
void TraceSlot(ProgramState& s, const SlotRow& row) {
    const double length = Stored(row.length), across = Stored(row.across);
    const bool alongY = row.along == Along::Y;
    const double lengthX = alongY ? 0 : length, lengthY = alongY ? length : 0;
    const double acrossX = alongY ? across : 0, acrossY = alongY ? 0 : across;
    if (row.alongFirst)
        TraceRectangle(s, row.longSide, lengthX, lengthY, pLineTo, acrossX, acrossY);
    else
        TraceRectangle(s, pLineTo, acrossX, acrossY, row.longSide, lengthX, lengthY);
}

// From a slot's corner: the hole in the gap after it, then on to the next slot's corner.
void HoleThenNextCorner(ProgramState& s, const SlotRow& row, const ScrewHoles& holes) {
    const double centre = Stored(holes.centre), halfAcross = Stored(row.across / 2);
    if (row.along == Along::Y)
        ScrewHole(s, halfAcross, centre);
    else
        ScrewHole(s, centre, halfAcross);
    const double screwDiameter =
        s.Value(s.GridScrewL, GridScrewLRow::ScrewDiameter); // just converted by the hole
    pMoveTo(s, Stored(holes.centreToNextX + screwDiameter / 6.0L),
            row.along == Along::Y ? Stored(row.pitch) : 0);
}

// The sizes both rows of front and rear slots share, whichever panel they are cut into.
struct RowSizes {
    double t, D, a, b;
};

void DrawBothRows(ProgramState& s, const RowSizes& z, double span, int tabs, bool pitchAfterLast,
                  bool withHoles) {
    const Extended depth = z.t + Extended(z.a);
    // The front row reaches down from y = 0 and the rear row up from y = D. Both run towards +x,
    // so their windings differ and each needs its own slot side.
    for (const bool rear : {false, true}) {
        SetPenAt(s, 0, rear ? z.D : 0);
        DrawSlotRow(s, TabSlots(Along::X, span, tabs, z.b, rear ? depth : -depth,
                                rear ? CwSlotSide : CcwSlotSide, pitchAfterLast, withHoles));
    }
}

} // namespace

void DrawSlotRow(ProgramState& s, const SlotRow& row) {
    MoveAlong(s, row.along, Stored(row.start));
    for (int slot = 1; slot <= row.count; ++slot) {
        TraceSlot(s, row);
        const bool last = slot == row.count;
        // Holes belong to the gaps, so the last slot gets none; a row without holes, or with
        // ScrewCheck off, just steps by the pitch.
        if (!last && row.holes && s.options.ScrewCheck)
            HoleThenNextCorner(s, row, *row.holes);
        else if (!last || row.pitchAfterLast)
            MoveAlong(s, row.along, Stored(row.pitch));
    }
}

SlotRow TabSlots(Along along, Extended span, int tabs, Extended b, Extended across, EdgeOperation longSide,
                 bool pitchAfterLast, bool withHoles) {
    const Extended endRun = span / (4.0L * tabs); // from the span's end to its first tab
    // With span 120, 3 tabs and b 0.5, endRun is 10, so slots start at 9.5, are 21 long and repeat
    // every 40. Each slot thus overlaps its 20 long tab by b at both ends.
    SlotRow row{.along = along,
                .start = endRun - b,
                .length = span / (2.0L * tabs) + 2.0L * b,
                .pitch = span / tabs,
                .count = tabs,
                .across = across,
                .longSide = longSide,
                .pitchAfterLast = pitchAfterLast};
    // In that example the centre lies 30.5 from the slot's corner, at 40, midway between tabs.
    // Along X, endRun - b is the rest of the pitch; along Y, -across / 2 undoes the sideways half
    // step.
    if (withHoles)
        row.holes = ScrewHoles{3.0L * span / (4.0L * tabs) + b, along == Along::X ? endRun - b : -across / 2};
    return row;
}

void DrawFrontAndRearSlots(ProgramState& s, const PlateSizes& z, bool withHoles) {
    // The 4 here and the 2 for walls must equal the tab counts in the front panel's kEdges, or
    // tabs and slots stop lining up.
    DrawBothRows(s, {z.t, z.D, z.a, z.b}, z.W, 4, true, withHoles);
}

void DrawFrontAndRearSlots(ProgramState& s, const WallSizes& z, bool withHoles) {
    DrawBothRows(s, {z.t, z.D, z.a, z.b}, z.H, 2, false, withHoles);
}

void DrawSupportSlotPairs(ProgramState& s, const PlateSizes& z, Extended upperStart) {
    const Extended across = z.t + Extended(z.a);
    const Extended length = z.D / 4.0L - 2.0L * z.t + 2.0L * z.b;
    const Extended lowerStart = 2.0L * z.t + z.D / 8.0L - z.b;
    struct SupportSlot {
        Extended x, start, across, length;
        EdgeOperation longSide;
    };
    // Upper slots have a negative length and run down from upperStart, which flips their winding
    // and so swaps the slot side.
    const SupportSlot slots[] = {
        {0, lowerStart, -across, length, CwSlotSide},
        {0, upperStart, -across, -length, CcwSlotSide},
        {z.W, lowerStart, across, length, CcwSlotSide},
        {z.W, upperStart, across, -length, CwSlotSide},
    };
    for (const SupportSlot& slot : slots) {
        SetPenAt(s, slot.x, 0);
        DrawSlotRow(s, {.along = Along::Y,
                        .start = slot.start,
                        .length = slot.length,
                        .across = slot.across,
                        .longSide = slot.longSide});
    }
}

} // namespace velmora
