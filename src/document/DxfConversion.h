#pragma once
#include "state/ProgramState.h"

namespace velmora {

// Rebuilds MemoDXF from OUTeps: an R12 drawing with one POLYLINE per "moveto" PathLine. The last POLYLINE
// is left open when KeepLastPolylineClosed is false.
void dxfGENClick(ProgramState& s);

} // namespace velmora
