#include "templates/DemountableBottom.h"

#include "document/Pen.h"
#include "joints/ReliefNotchEdges.h"
#include "platform/ExtendedPrecision.h"
#include "templates/ExtAngleEdge.h"
#include "templates/PanelPen.h"
#include "templates/PanelSizes.h"
#include "templates/TemplateSave.h"

namespace velmora {
namespace {

// The ear edges ending at or starting from an inside corner: the notches fall into the material.
constexpr EdgeOperation EdgeToInsideCorner = ExtAngleEdge<pLineTo_Ext>;
constexpr EdgeOperation EdgeFromInsideCorner = ExtAngleEdge<pExt_LineTo>;

// Four slots for the bottom tabs of the front panel (y = 0, outwards -y) or the rear panel (y = D, +y).
// Each slot ends with a moveto to the next one's corner, the last one too.
void SlotRow(ProgramState& s, const PlateSizes& z, bool rear) {
    const Extended depth = z.t + Extended(z.a);
    const double across = Stored(rear ? depth : -depth);
    const double length = Stored(z.W / 8.0L + 2.0L * z.b);
    const double pitch = Stored(z.W / 4.0L);
    SetPenAt(s, 0, rear ? z.D : 0);
    pMoveTo(s, Stored(z.W / 16.0L - z.b), 0);
    for (int slot = 1; slot <= 4; ++slot) {
        Slot(s, rear ? CwSlotSide : CcwSlotSide, 0, across, length, 0);
        pMoveTo(s, pitch, 0);
    }
}

// The plate with an ear along each side wall, counter-clockwise; the ears' four inside corners take notches.
void Outline(ProgramState& s, const PlateSizes& z) {
    const double k = s.FrameAllowance;
    const double margin = Stored(z.t + Extended(k));
    const double toEar = Stored(3.0L * z.t + k);
    const double ear = Stored(z.D - 4.0L * z.t);
    SetPenAt(s, 0, 0);
    pMoveTo(s, 0, -margin);
    pLineTo(s, z.W, 0);
    EdgeToInsideCorner(s, 0, toEar);
    pLineTo(s, margin, 0);
    pLineTo(s, 0, ear);
    pLineTo(s, -margin, 0);
    EdgeFromInsideCorner(s, 0, toEar);
    pLineTo(s, -z.W, 0);
    EdgeToInsideCorner(s, 0, -toEar);
    pLineTo(s, -margin, 0);
    pLineTo(s, 0, -ear);
    pLineTo(s, margin, 0);
    EdgeFromInsideCorner(s, 0, -toEar);
}

struct SupportSlot {
    Extended penX; // where the pen is set before the slot's moveto
    Extended startY;
    Extended acrossX;
    Extended alongY;
    bool clockwise;
};

void DrawSupportSlot(ProgramState& s, const SupportSlot& slot) {
    SetPenAt(s, slot.penX, 0);
    pMoveTo(s, 0, Stored(slot.startY));
    Slot(s, slot.clockwise ? CwSlotSide : CcwSlotSide, Stored(slot.acrossX), 0, 0, Stored(slot.alongY));
}

// Two support slots in each ear, the upper ones traced from their top end.
void TwoSupportSlotsPerEar(ProgramState& s, const PlateSizes& z) {
    const Extended across = z.t + Extended(z.a);
    const Extended length = z.D / 4.0L - 2.0L * z.t + 2.0L * z.b;
    const Extended lower = 2.0L * z.t + z.D / 8.0L - z.b;
    const Extended upper = 7.0L * z.D / 8.0L + z.b - 2.0L * z.t;
    const SupportSlot slots[] = {
        {0, lower, -across, length, true},
        {0, upper, -across, -length, false},
        {z.W, lower, across, length, false},
        {z.W, upper, across, -length, true},
    };
    for (const SupportSlot& slot : slots)
        DrawSupportSlot(s, slot);
}

// One long support slot in each ear; both are traced clockwise from their lower right corner.
void OneSupportSlotPerEar(ProgramState& s, const PlateSizes& z) {
    const Extended across = z.t + Extended(z.a);
    const Extended length = 3.0L * z.D / 4.0L - 4.0L * z.t + 2.0L * z.b;
    const Extended start = 2.0L * z.t + z.D / 8.0L - z.b;
    DrawSupportSlot(s, {0, start, -across, length, true});
    DrawSupportSlot(s, {Extended(z.W) + z.t + z.a, start, -across, length, true});
}

// The notch for the support jumper on mid-depth, cut into an ear's outer edge from the plate's side of it.
// The pen is set to the origin for each, and the move to the notch's corner is one moveto.
void JumperNotch(ProgramState& s, const PlateSizes& z, double cornerX, Extended outwards) {
    const double length = Stored(2.0L * z.t + 2.0L * z.b);
    SetPenAt(s, 0, 0);
    pMoveTo(s, cornerX, Stored(z.D / 2.0L - z.t - z.b));
    pLineTo(s, 0, length);
    pLineTo(s, Stored(outwards), 0);
    pLineTo(s, 0, -length);
    pLineTo(s, Stored(-outwards), 0);
}

void JumperNotches(ProgramState& s, const PlateSizes& z) {
    const Extended depth = 2.0L * z.t + 2.0L;
    JumperNotch(s, z, 0, -depth);
    JumperNotch(s, z, z.W, depth);
}

} // namespace

void BoxDownClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    const PlateSizes z = ReadPlateSizes(s);
    SlotRow(s, z, false);
    SlotRow(s, z, true);
    Outline(s, z);
    if (!s.options.CheckBoxOneZub) {
        TwoSupportSlotsPerEar(s, z);
        if (s.options.ShortOpora) JumperNotches(s, z);
    } else {
        OneSupportSlotPerEar(s, z);
    }
    s.OUTeps.Append("stroke");
}

void CreateDownClick(ProgramState& s) {
    RunPanelCommand(s, "bottom", BoxDownClick, " bottom");
}

} // namespace velmora
