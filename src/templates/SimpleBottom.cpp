#include "templates/SimpleBottom.h"

#include "document/Pen.h"
#include "platform/ExtendedPrecision.h"
#include "templates/ExtAngleEdge.h"
#include "templates/PanelSizes.h"
#include "templates/TemplateSave.h"

namespace velmora {
namespace {

// Four slots W/8 + 2b long at a pitch of W/4, (t + a) deep towards `depth`'s sign; the pitch move is
// written after the fourth slot too.
void SlotRow(ProgramState& s, const PlateSizes& p, double depth, EdgeOperation side) {
    const double length = Stored(Extended(p.W) / 8 + 2 * Extended(p.b));
    pMoveTo(s, Stored(Extended(p.W) / 16 - p.b), 0);
    for (int i = 0; i < 4; ++i) {
        pLineTo(s, 0, depth);
        side(s, length, 0);
        pLineTo(s, 0, -depth);
        side(s, -length, 0);
        pMoveTo(s, p.W / 4, 0);
    }
}

// Wo by Do around the inner area, counter-clockwise; chamfered, each corner is cut at 45 degrees by d along
// both edges.
void Outline(ProgramState& s, const PlateSizes& p, bool chamfered) {
    const double k = s.FrameAllowance;
    const double c = chamfered ? s.CutterDiameter : 0;
    // Wo - 2d and Do - 2d are each one sum: the outer sizes are never rounded on their own.
    const double across = Stored(Extended(p.W) + 2 * Extended(p.t) + 2 * Extended(k) - 2 * Extended(c));
    const double up = Stored(Extended(p.D) + 2 * Extended(p.t) + 2 * Extended(k) - 2 * Extended(c));
    auto corner = [&](double dx, double dy) {
        if (chamfered) pLineTo(s, dx, dy);
    };
    pMoveTo(s, Stored(-(Extended(p.t) + k) + c), Stored(-(Extended(p.t) + k)));
    pLineTo(s, across, 0);
    corner(c, c);
    pLineTo(s, 0, up);
    corner(-c, c);
    pLineTo(s, -across, 0);
    corner(-c, -c);
    pLineTo(s, 0, -up);
    corner(c, -c);
}

// A support slot t + a wide beside a side edge of the inner area, from `startY` `length` along Y; `across`
// points out of the inner area.
void SupportSlot(ProgramState& s, double startY, double across, double length, EdgeOperation side) {
    pMoveTo(s, 0, startY);
    Slot(s, side, across, 0, 0, length);
}

} // namespace

void SimpBoxDowClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    const PlateSizes p = ReadPlateSizes(s);

    const PanelOrigin o = s.origin;
    const double slotDepth = Stored(Extended(p.t) + p.a);
    SetPen(s, o.OriginX, o.OriginY);
    SlotRow(s, p, -slotDepth, CcwSlotSide);
    SetPen(s, o.OriginX, Stored(Extended(o.OriginY) + p.D));
    SlotRow(s, p, slotDepth, CwSlotSide);

    SetPen(s, o.OriginX, o.OriginY);
    Outline(s, p, s.options.SimpCAngl);

    const double lowStart = Stored(2 * Extended(p.t) + Extended(p.D) / 8 - p.b);
    const double highStart = Stored(Extended(p.D) - (2 * Extended(p.t) + Extended(p.D) / 8) + p.b);
    const double length = Stored(Extended(p.D) / 4 - 2 * Extended(p.t) + 2 * Extended(p.b));
    SetPen(s, o.OriginX, o.OriginY);
    SupportSlot(s, lowStart, -slotDepth, length, CwSlotSide);
    SetPen(s, o.OriginX, o.OriginY);
    SupportSlot(s, highStart, -slotDepth, -length, CcwSlotSide);
    const double rightX = Stored(Extended(o.OriginX) + p.W);
    SetPen(s, rightX, o.OriginY);
    SupportSlot(s, lowStart, slotDepth, length, CcwSlotSide);
    SetPen(s, rightX, o.OriginY);
    SupportSlot(s, highStart, slotDepth, -length, CwSlotSide);
    s.OUTeps.Append("stroke");
}

void SimpDownClick(ProgramState& s) {
    RunPanelCommand(s, "Bottom", SimpBoxDowClick, " bottom");
}

} // namespace velmora
