#pragma once
#include "state/ProgramState.h"

namespace velmora {

// Both side walls warn, before drawing, that a bottom with no frame allowance and no feet falls out.
void WarnIfBottomFallsOut(ProgramState& s);

} // namespace velmora
