#include "templates/LidPlate.h"

#include "document/Pen.h"
#include "joints/ReliefNotchEdges.h"
#include "joints/ScrewHole.h"
#include "platform/ExtendedPrecision.h"
#include "templates/ExtAngleEdge.h"
#include "templates/PanelPen.h"
#include "templates/PanelSizes.h"
#include "templates/TemplateSave.h"

namespace velmora {
namespace {

// The hole over the neighbour's captive nut, then on to the next slot's corner. The hole leaves the pen
// L4/6 short of its centre, so the move makes that up.
void HoleThenNextCorner(ProgramState& s, double centreX, double centreY, Extended nextX, Extended nextY) {
    ScrewHole(s, centreX, centreY);
    const double screwDiameter = s.Value(s.GridScrewL, ScrewDiameter); // just converted by the hole
    pMoveTo(s, Stored(nextX + screwDiameter / 6.0L), Stored(nextY));
}

// Four slots for the top tabs of the front (y = 0, outwards -y) or rear panel (y = D, outwards +y).
void SlotRow(ProgramState& s, const PlateSizes& z, bool rear) {
    const Extended across = rear ? z.t + Extended(z.a) : -(z.t + Extended(z.a));
    const double length = Stored(z.W / 8.0L + 2.0L * z.b);
    const double pitch = Stored(z.W / 4.0L);
    SetPenAt(s, 0, rear ? z.D : 0);
    pMoveTo(s, Stored(z.W / 16.0L - z.b), 0);
    for (int slot = 1; slot <= 4; ++slot) {
        Slot(s, rear ? CwSlotSide : CcwSlotSide, 0, Stored(across), length, 0);
        if (slot < 4 && s.options.ScrewCheck)
            HoleThenNextCorner(s, Stored(3.0L * z.W / 16.0L + z.b), Stored(across / 2), z.W / 16.0L - z.b, 0);
        else
            pMoveTo(s, pitch, 0);
    }
}

// Three slots for the lid tabs of the side wall along x = 0 (outwards -x) or x = W (outwards +x).
void SlotColumn(ProgramState& s, const PlateSizes& z, bool right) {
    const Extended across = right ? z.t + Extended(z.a) : -(z.t + Extended(z.a));
    const double length = Stored(z.D / 6.0L + 2.0L * z.b);
    const double pitch = Stored(z.D / 3.0L);
    SetPenAt(s, right ? z.W : 0, 0);
    pMoveTo(s, 0, Stored(z.D / 12.0L - z.b));
    for (int slot = 1; slot <= 3; ++slot) {
        Slot(s, right ? CcwSlotSide : CwSlotSide, Stored(across), 0, 0, length);
        if (slot < 3 && s.options.ScrewCheck)
            HoleThenNextCorner(s, Stored(across / 2), Stored(z.D / 4.0L + z.b), -across / 2, z.D / 3.0L);
        else
            pMoveTo(s, 0, pitch);
    }
}

// One long slot per side for a side wall with a single long lid tab; both are traced clockwise.
void LongColumnSlots(ProgramState& s, const PlateSizes& z) {
    const double across = Stored(z.t + Extended(z.a));
    const double length = Stored(5.0L * z.D / 6.0L + 2.0L * z.b);
    const double start = Stored(z.D / 12.0L - z.b);
    SetPenAt(s, 0, 0);
    pMoveTo(s, 0, start);
    Slot(s, CwSlotSide, -across, 0, 0, length);
    SetPenAt(s, z.W, 0);
    pMoveTo(s, 0, start);
    CwSlotSide(s, 0, length);
    pLineTo(s, across, 0);
    CwSlotSide(s, 0, -length);
    pLineTo(s, -across, 0);
}

// The plate's outline, counter-clockwise; with CAngle its corners are cut at 45 degrees, legs d.
void Outline(ProgramState& s, const PlateSizes& z) {
    const double k = s.FrameAllowance;
    const Extended margin = z.t + Extended(k);
    const Extended width = z.W + 2.0L * z.t + 2.0L * k, depth = z.D + 2.0L * z.t + 2.0L * k;
    SetPenAt(s, 0, 0);
    if (s.options.CAngle) {
        const double d = s.CutterDiameter;
        pMoveTo(s, Stored(d - margin), Stored(-margin));
        pLineTo(s, Stored(width - 2.0L * d), 0);
        pLineTo(s, d, d);
        pLineTo(s, 0, Stored(depth - 2.0L * d));
        pLineTo(s, -d, d);
        pLineTo(s, Stored(-(width - 2.0L * d)), 0);
        pLineTo(s, -d, -d);
        pLineTo(s, 0, Stored(-(depth - 2.0L * d)));
        pLineTo(s, d, -d);
    } else {
        pMoveTo(s, Stored(-margin), Stored(-margin));
        pLineTo(s, Stored(width), 0);
        pLineTo(s, 0, Stored(depth));
        pLineTo(s, Stored(-width), 0);
        pLineTo(s, 0, Stored(-depth));
    }
}

} // namespace

void BoxTopClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    const PlateSizes z = ReadPlateSizes(s);
    SlotRow(s, z, false);
    SlotRow(s, z, true);
    if (!s.options.CheckBoxOneZub) {
        SlotColumn(s, z, false);
        SlotColumn(s, z, true);
    }
    if (s.options.CheckBoxOneZub) LongColumnSlots(s, z);
    Outline(s, z);
    s.OUTeps.Append("stroke");
}

void CreateTopClick(ProgramState& s) {
    RunPanelCommand(s, "Top", BoxTopClick, " top");
}

} // namespace velmora
