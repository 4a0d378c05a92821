#pragma once
#include "document/EdgeOperation.h"
#include "document/Pen.h"
#include "joints/ReliefNotchEdges.h"
#include "state/ProgramState.h"

namespace velmora {

// An edge drawn with `notched` while "cut straight inside corners" is ticked, and plain otherwise. The box
// is read as the edge is drawn.
template <EdgeOperation notched> void ExtAngleEdge(ProgramState& s, double dx, double dy) {
    if (s.options.ExtAngle)
        notched(s, dx, dy);
    else
        pLineTo(s, dx, dy);
}

// The long sides of slots traced counter-clockwise and clockwise: the notches fall into the material.
constexpr EdgeOperation CcwSlotSide = ExtAngleEdge<pOutExt_LineTo_Ext>;
constexpr EdgeOperation CwSlotSide = ExtAngleEdge<pExt_LineTo_Ext>;

} // namespace velmora
