#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The tab/slot fit test piece.
void ZubPazClick(ProgramState& s);

} // namespace velmora
