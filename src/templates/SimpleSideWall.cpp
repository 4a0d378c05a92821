#include "templates/SimpleSideWall.h"

#include "document/Pen.h"
#include "joints/ReliefNotchEdges.h"
#include "joints/ScrewSlotEdges.h"
#include "platform/ExtendedPrecision.h"
#include "templates/ExtAngleEdge.h"
#include "templates/FallOutWarning.h"
#include "templates/PanelPen.h"
#include "templates/PanelSizes.h"
#include "templates/SlotRows.h"
#include "templates/TemplateSave.h"

namespace velmora {
namespace {

// The long edge to its first tab and on from its last: the notches fall into the material.
constexpr EdgeOperation EdgeBeforeTabs = ExtAngleEdge<pLineTo_Ext>;
constexpr EdgeOperation EdgeAfterTabs = ExtAngleEdge<pExt_LineTo>;

// The gap between two tabs: relief notches take precedence over the captive-nut slot of the screws that
// come through the lid plate.
void GapBetweenTabs(ProgramState& s, double dy, EdgeOperation screwSlotEdge) {
    if (s.options.ExtAngle)
        pExt_LineTo_Ext(s, 0, dy);
    else if (s.options.ScrewCheck)
        screwSlotEdge(s, 0, dy);
    else
        pLineTo(s, 0, dy);
}

// The counter-clockwise outline with three tabs on each long edge, which enter the lid plates' side slots.
void Outline(ProgramState& s, const WallSizes& z) {
    const double margin = Stored(Extended(z.t) + s.FrameAllowance);
    const double end = z.D / 12, tab = z.D / 6;
    auto tabsAlongEdge = [&](double out, double along, EdgeOperation screwSlotEdge) {
        for (int i = 0; i < 3; ++i) {
            pLineTo(s, out, 0);
            pLineTo(s, 0, along);
            pLineTo(s, -out, 0);
            if (i < 2) GapBetweenTabs(s, along, screwSlotEdge);
        }
    };
    pMoveTo(s, 0, 0);
    pLineTo(s, 0, -margin);
    pLineTo(s, z.H, 0);
    pLineTo(s, 0, margin);
    EdgeBeforeTabs(s, 0, end);
    tabsAlongEdge(z.T, tab, pLineToScrewLft);
    EdgeAfterTabs(s, 0, end);
    pLineTo(s, 0, margin);
    pLineTo(s, -z.H, 0);
    pLineTo(s, 0, -margin);
    EdgeBeforeTabs(s, 0, -end);
    tabsAlongEdge(-z.T, -tab, pLineToScrewRgt);
    EdgeAfterTabs(s, 0, -end);
}

} // namespace

void SimpSideClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    const WallSizes z = ReadWallSizes(s);

    WarnIfBottomFallsOut(s);

    DrawFrontAndRearSlots(s, z, true);
    SetPenAt(s, 0, 0);
    Outline(s, z);
    pStroke(s);
}

void Button6Click(ProgramState& s) {
    RunPanelCommand(s, "Side", SimpSideClick, " side");
}

} // namespace velmora
