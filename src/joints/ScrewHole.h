#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The octagonal hole for a fixing screw, centred (dx, dy) from the pen, sized by GridScrewL row 4. Leaves
// the pen at the X of the hole's first vertex and the Y where it started.
void ScrewHole(ProgramState& s, double dx, double dy);

} // namespace velmora
