#include "templates/DemountableSideWall.h"

#include "document/Pen.h"
#include "joints/ReliefNotchEdges.h"
#include "platform/ExtendedPrecision.h"
#include "templates/ExtAngleEdge.h"
#include "templates/FallOutWarning.h"
#include "templates/PanelPen.h"
#include "templates/PanelSizes.h"
#include "templates/SlotRows.h"
#include "templates/TemplateSave.h"

namespace velmora {
namespace {

// How far the jumper hole reaches beyond the thickness on each side of x = H, whatever the sizes.
constexpr Extended kJumperHoleReach = 2;

// The lid edge up to its first tab, between two tabs and on from its last: the notches fall into the
// material.
constexpr EdgeOperation EdgeBeforeTabs = ExtAngleEdge<pLineTo_Ext>;
constexpr EdgeOperation GapBetweenTabs = ExtAngleEdge<pExt_LineTo_Ext>;
constexpr EdgeOperation EdgeAfterTabs = ExtAngleEdge<pExt_LineTo>;

// From the origin round the far edge to (0, D), counter-clockwise: two feet with a recess k deep over the
// middle half of the depth, one foot along the whole far edge, or no feet and the far edge t nearer.
void FarEdge(ProgramState& s, const WallSizes& z) {
    const double k = s.FrameAllowance;
    const double margin = Stored(z.t + Extended(k));
    SetPenAt(s, 0, 0);
    pMoveTo(s, 0, 0);
    const Feet feet = s.options.PinSel;
    const Extended height = z.H + (feet == Feet::None ? 1.0L : 2.0L) * z.t + k;
    pLineTo(s, 0, -margin);
    pLineTo(s, Stored(height), 0);
    if (feet == Feet::Two) {
        pLineTo(s, 0, Stored(z.t + Extended(k) + z.D / 4.0L));
        pLineTo(s, -k, 0);
        pLineTo(s, 0, Stored(z.D / 2.0L));
        pLineTo(s, k, 0);
        pLineTo(s, 0, Stored(z.D / 4.0L + z.t + k));
    } else {
        pLineTo(s, 0, Stored(z.D + 2.0L * z.t + 2.0L * k));
    }
    pLineTo(s, Stored(-height), 0);
    pLineTo(s, 0, -margin);
}

// From (0, D) down to the origin with the lid tabs standing out T to -x: three D/6 long, or one long one.
void LidEdge(ProgramState& s, const WallSizes& z) {
    const double end = Stored(-(z.D / 12.0L));
    const bool oneTab = s.options.CheckBoxOneZub;
    const double tab = Stored(-(oneTab ? 5.0L * z.D / 6.0L : z.D / 6.0L));
    const int tabs = oneTab ? 1 : 3;
    EdgeBeforeTabs(s, 0, end);
    for (int i = 1; i <= tabs; ++i) {
        if (i > 1) GapBetweenTabs(s, 0, tab);
        pLineTo(s, -z.T, 0);
        pLineTo(s, 0, tab);
        pLineTo(s, z.T, 0);
    }
    EdgeAfterTabs(s, 0, end);
}

// The slot the bottom's ear passes through, counter-clockwise, with the bottom-support tabs standing T
// into it from its far side: two, or one long one.
void SupportSlot(ProgramState& s, const WallSizes& z) {
    const double endPart = Stored(z.D / 8.0L + z.b);
    SetPenAt(s, 0, 0);
    pMoveTo(s, Stored(z.H - Extended(z.T)), Stored(2.0L * z.t - z.b));
    pLineTo(s, Stored(Extended(z.a) + z.t + z.T), 0);
    CcwSlotSide(s, 0, endPart);
    if (s.options.CheckBoxOneZub) {
        pLineTo(s, -z.T, 0);
        pLineTo(s, 0, Stored(3.0L * z.D / 4.0L - 4.0L * z.t));
        pLineTo(s, z.T, 0);
    } else {
        const double tab = Stored(z.D / 4.0L - 2.0L * z.t);
        pLineTo(s, -z.T, 0);
        pLineTo(s, 0, tab);
        pLineTo(s, z.T, 0);
        CcwSlotSide(s, 0, Stored(z.D / 4.0L));
        pLineTo(s, -z.T, 0);
        pLineTo(s, 0, tab);
        pLineTo(s, z.T, 0);
    }
    CcwSlotSide(s, 0, endPart);
    pLineTo(s, Stored(-(Extended(z.t) + z.T + z.a)), 0);
    CcwSlotSide(s, 0, Stored(-(z.D - 4.0L * z.t + 2.0L * z.b)));
}

// The hole for the bottom-support jumper, centred on (H, D/2), counter-clockwise.
void JumperHole(ProgramState& s, const WallSizes& z) {
    const double length = Stored(2.0L * z.t + 2 * kJumperHoleReach);
    const double width = Stored(2.0L * z.t);
    SetPenAt(s, 0, 0);
    pMoveTo(s, Stored(z.H + Extended(z.t) + kJumperHoleReach), Stored(z.D / 2.0L - z.t));
    TraceRectangle(s, pLineTo, 0, width, pLineTo, -length, 0);
}

} // namespace

void BoxSideClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    const WallSizes z = ReadWallSizes(s);
    WarnIfBottomFallsOut(s);
    DrawFrontAndRearSlots(s, z, false);
    FarEdge(s, z);
    LidEdge(s, z);
    SupportSlot(s, z);
    if (!s.options.CheckBoxOneZub && s.options.ShortOpora) JumperHole(s, z);
    pStroke(s);
}

void CreateSideClick(ProgramState& s) {
    RunPanelCommand(s, "Side", BoxSideClick, " side");
}

} // namespace velmora
