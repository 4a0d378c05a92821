#include "joints/ScrewHole.h"

#include "document/Pen.h"
#include "platform/ExtendedPrecision.h"

#include <array>

namespace velmora {
namespace {

// The octagon clockwise from the first vertex, in steps of a third of the screw diameter.
constexpr std::array<std::array<int, 2>, 8> kOctagonSteps{{
    {+1, 0},
    {+1, -1},
    {0, -1},
    {-1, -1},
    {-1, 0},
    {-1, +1},
    {0, +1},
    {+1, +1},
}};

} // namespace

void ScrewHole(ProgramState& s, double dx, double dy) {
    const double L4 = s.Value(s.GridScrewL, GridScrewLRow::ScrewDiameter);
    const double step = L4 / 3;
    const double toLeftSide = Stored(Extended(dx) - Extended(L4) / 2);
    const double toTopSide = Stored(Extended(L4) / 2 + dy);

    // The first vertex is reached as pen + (dx - L4/2) + step in one extended-precision sum, so the pen is
    // placed there and the moveto adds nothing.
    SetPen(s, Stored(Extended(s.pen.PenX) + toLeftSide + step), Stored(Extended(s.pen.PenY) + toTopSide));
    pMoveTo(s, 0, 0);
    for (const auto& [x, y] : kOctagonSteps)
        pLineTo(s, step * x, step * y);
    // A second path starts at the first vertex's X, back on the Y where the call began.
    pMoveTo(s, 0, -toTopSide);
}

} // namespace velmora
