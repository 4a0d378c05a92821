#pragma once
#include "document/Pen.h"
#include "state/ProgramState.h"

namespace velmora {

using EdgeOperation = void (*)(ProgramState&, double, double);

// An edge drawn with `notched` while "cut straight inside corners" is ticked, and plain otherwise. The box
// is read as the edge is drawn.
template <EdgeOperation notched> void ExtAngleEdge(ProgramState& s, double dx, double dy) {
    if (s.options.ExtAngle)
        notched(s, dx, dy);
    else
        pLineTo(s, dx, dy);
}

} // namespace velmora
