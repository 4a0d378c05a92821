#include "templates/LidPlate.h"

#include "document/Pen.h"
#include "joints/ReliefNotchEdges.h"
#include "platform/ExtendedPrecision.h"
#include "templates/ExtAngleEdge.h"
#include "templates/PanelPen.h"
#include "templates/PanelSizes.h"
#include "templates/SlotRows.h"
#include "templates/TemplateSave.h"

namespace velmora {
namespace {

// Three slots for the lid tabs of the side wall along x = 0 (outwards -x, clockwise) and x = W (outwards +x,
// counter-clockwise), with the screw holes between them.
void SideSlots(ProgramState& s, const PlateSizes& z) {
    const Extended depth = z.t + Extended(z.a);
    for (const bool right : {false, true}) {
        SetPenAt(s, right ? z.W : 0, 0);
        DrawSlotRow(s, TabSlots(Along::Y, z.D, 3, z.b, right ? depth : -depth,
                                right ? CcwSlotSide : CwSlotSide, true, true));
    }
}

// One long slot per side for a side wall with a single long lid tab; both are traced clockwise, the right
// one along first.
void LongSideSlots(ProgramState& s, const PlateSizes& z) {
    SlotRow slot{.along = Along::Y,
                 .start = z.D / 12.0L - z.b,
                 .length = 5.0L * z.D / 6.0L + 2.0L * z.b,
                 .across = -(z.t + Extended(z.a)),
                 .longSide = CwSlotSide};
    SetPenAt(s, 0, 0);
    DrawSlotRow(s, slot);
    slot.across = -slot.across;
    slot.alongFirst = true;
    SetPenAt(s, z.W, 0);
    DrawSlotRow(s, slot);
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
        TraceRectangle(s, pLineTo, Stored(width), 0, pLineTo, 0, Stored(depth));
    }
}

} // namespace

void BoxTopClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    const PlateSizes z = ReadPlateSizes(s);
    DrawFrontAndRearSlots(s, z, true);
    if (s.options.CheckBoxOneZub)
        LongSideSlots(s, z);
    else
        SideSlots(s, z);
    Outline(s, z);
    pStroke(s);
}

void CreateTopClick(ProgramState& s) {
    RunPanelCommand(s, "Top", BoxTopClick, " top");
}

} // namespace velmora
