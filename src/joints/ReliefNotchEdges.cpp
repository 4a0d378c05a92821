#include "joints/ReliefNotchEdges.h"

#include "document/Pen.h"
#include "platform/ExtendedPrecision.h"

namespace velmora {
namespace {

struct NotchedEdge {
    bool notchAtStart;
    bool notchAtEnd;
    int side; // +1: notches left of travel, -1: right of travel
};

constexpr NotchedEdge kExtLineTo{true, false, +1};
constexpr NotchedEdge kLineToExt{false, true, +1};
constexpr NotchedEdge kExtLineToExt{true, true, +1};
constexpr NotchedEdge kOutExtLineToExt{true, true, -1};

// Out by half the cutter diameter, along the travel by the whole of it, back. CutterDiameter is read for
// every line as it is written.
void DrawNotch(ProgramState& s, int ux, int uy, int sideX, int sideY) {
    pLineTo(s, s.CutterDiameter / 2 * sideX, s.CutterDiameter / 2 * sideY);
    pLineTo(s, s.CutterDiameter * ux, s.CutterDiameter * uy);
    pLineTo(s, -(s.CutterDiameter / 2) * sideX, -(s.CutterDiameter / 2) * sideY);
}

// The edge drawn for travel (ux, uy), a unit step along X or Y.
void DrawBlock(ProgramState& s, const NotchedEdge& edge, double dx, double dy, int ux, int uy) {
    // Left of travel is the travel turned a quarter turn counter-clockwise.
    const int sideX = -uy * edge.side;
    const int sideY = ux * edge.side;
    if (edge.notchAtStart) DrawNotch(s, ux, uy, sideX, sideY);
    // The long run is the move less the notches along the travel; the component across the travel is
    // passed on as the caller gave it.
    const Extended cut = (int{edge.notchAtStart} + int{edge.notchAtEnd}) * Extended(s.CutterDiameter);
    pLineTo(s, ux != 0 ? Stored(dx - cut * ux) : dx, uy != 0 ? Stored(dy - cut * uy) : dy);
    if (edge.notchAtEnd) DrawNotch(s, ux, uy, sideX, sideY);
}

// Four independent tests; a zero component passes neither of its two, so a zero move draws nothing.
void DrawNotchedEdge(ProgramState& s, const NotchedEdge& edge, double dx, double dy) {
    if (dx > 0) DrawBlock(s, edge, dx, dy, +1, 0);
    if (dx < 0) DrawBlock(s, edge, dx, dy, -1, 0);
    if (dy > 0) DrawBlock(s, edge, dx, dy, 0, +1);
    if (dy < 0) DrawBlock(s, edge, dx, dy, 0, -1);
}

} // namespace

void pExt_LineTo(ProgramState& s, double dx, double dy) {
    DrawNotchedEdge(s, kExtLineTo, dx, dy);
}
void pLineTo_Ext(ProgramState& s, double dx, double dy) {
    DrawNotchedEdge(s, kLineToExt, dx, dy);
}
void pExt_LineTo_Ext(ProgramState& s, double dx, double dy) {
    DrawNotchedEdge(s, kExtLineToExt, dx, dy);
}
void pOutExt_LineTo_Ext(ProgramState& s, double dx, double dy) {
    DrawNotchedEdge(s, kOutExtLineToExt, dx, dy);
}

} // namespace velmora
