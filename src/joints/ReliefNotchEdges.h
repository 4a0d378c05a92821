#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The edge (dx, dy) with relief notches CutterDiameter long and half as deep, so the cutter clears the
// inside corners: at the start, at the end, or at both, on the left of travel (pOutExt_: on the right).
void pExt_LineTo(ProgramState& s, double dx, double dy);
void pLineTo_Ext(ProgramState& s, double dx, double dy);
void pExt_LineTo_Ext(ProgramState& s, double dx, double dy);
void pOutExt_LineTo_Ext(ProgramState& s, double dx, double dy);

} // namespace velmora
