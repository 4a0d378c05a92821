#include "templates/DemountableBottom.h"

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

// How far a jumper notch reaches beyond twice the thickness into the ear, whatever the sizes.
constexpr Extended kJumperNotchReach = 2;

// The ear edges ending at or starting from an inside corner: the notches fall into the material.
constexpr EdgeOperation EdgeToInsideCorner = ExtAngleEdge<pLineTo_Ext>;
constexpr EdgeOperation EdgeFromInsideCorner = ExtAngleEdge<pExt_LineTo>;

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

// Two support slots in each ear, the upper ones traced from their top end.
void TwoSupportSlotsPerEar(ProgramState& s, const PlateSizes& z) {
    DrawSupportSlotPairs(s, z, 7.0L * z.D / 8.0L + z.b - 2.0L * z.t);
}

// One long support slot in each ear; both are traced clockwise from their lower right corner.
void OneSupportSlotPerEar(ProgramState& s, const PlateSizes& z) {
    const SlotRow slot{.along = Along::Y,
                       .start = 2.0L * z.t + z.D / 8.0L - z.b,
                       .length = 3.0L * z.D / 4.0L - 4.0L * z.t + 2.0L * z.b,
                       .across = -(z.t + Extended(z.a)),
                       .longSide = CwSlotSide};
    SetPenAt(s, 0, 0);
    DrawSlotRow(s, slot);
    SetPenAt(s, Extended(z.W) + z.t + z.a, 0);
    DrawSlotRow(s, slot);
}

// The notch for the support jumper on mid-depth, cut into an ear's outer edge from the plate's side of it.
// The pen is set to the origin for each, and the move to the notch's corner is one moveto.
void JumperNotch(ProgramState& s, const PlateSizes& z, double cornerX, Extended outwards) {
    const double length = Stored(2.0L * z.t + 2.0L * z.b);
    SetPenAt(s, 0, 0);
    pMoveTo(s, cornerX, Stored(z.D / 2.0L - z.t - z.b));
    TraceRectangle(s, pLineTo, 0, length, pLineTo, Stored(outwards), 0);
}

void JumperNotches(ProgramState& s, const PlateSizes& z) {
    const Extended depth = 2.0L * z.t + kJumperNotchReach;
    JumperNotch(s, z, 0, -depth);
    JumperNotch(s, z, z.W, depth);
}

} // namespace

void BoxDownClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    const PlateSizes z = ReadPlateSizes(s);
    DrawFrontAndRearSlots(s, z, false);
    Outline(s, z);
    if (!s.options.CheckBoxOneZub) {
        TwoSupportSlotsPerEar(s, z);
        if (s.options.ShortOpora) JumperNotches(s, z);
    } else {
        OneSupportSlotPerEar(s, z);
    }
    pStroke(s);
}

void CreateDownClick(ProgramState& s) {
    RunPanelCommand(s, "bottom", BoxDownClick, " bottom");
}

} // namespace velmora
