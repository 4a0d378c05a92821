#include "templates/SimpleBottom.h"

#include "document/Pen.h"
#include "platform/ExtendedPrecision.h"
#include "templates/PanelPen.h"
#include "templates/PanelSizes.h"
#include "templates/SlotRows.h"
#include "templates/TemplateSave.h"

namespace velmora {
namespace {

// Wo by Do around the inner area, counter-clockwise; chamfered, each corner is cut at 45 degrees by d along
// both edges.
void Outline(ProgramState& s, const PlateSizes& z, bool chamfered) {
    const double k = s.FrameAllowance;
    const double c = chamfered ? s.CutterDiameter : 0;
    // Wo - 2d and Do - 2d are each one sum: the outer sizes are never rounded on their own.
    const double across = Stored(Extended(z.W) + 2 * Extended(z.t) + 2 * Extended(k) - 2 * Extended(c));
    const double up = Stored(Extended(z.D) + 2 * Extended(z.t) + 2 * Extended(k) - 2 * Extended(c));
    auto corner = [&](double dx, double dy) {
        if (chamfered) pLineTo(s, dx, dy);
    };
    pMoveTo(s, Stored(-(Extended(z.t) + k) + c), Stored(-(Extended(z.t) + k)));
    pLineTo(s, across, 0);
    corner(c, c);
    pLineTo(s, 0, up);
    corner(-c, c);
    pLineTo(s, -across, 0);
    corner(-c, -c);
    pLineTo(s, 0, -up);
    corner(c, -c);
}

} // namespace

void SimpBoxDowClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    const PlateSizes z = ReadPlateSizes(s);

    DrawFrontAndRearSlots(s, z, false);
    SetPenAt(s, 0, 0);
    Outline(s, z, s.options.SimpCAngl);
    DrawSupportSlotPairs(s, z, z.D - (2.0L * z.t + z.D / 8.0L) + z.b);
    pStroke(s);
}

void SimpDownClick(ProgramState& s) {
    RunPanelCommand(s, "Bottom", SimpBoxDowClick, " bottom");
}

} // namespace velmora
