#pragma once
#include "state/ProgramState.h"

namespace velmora {

// All six panels of the simple enclosure in one template.
void AllSimpClick(ProgramState& s);

} // namespace velmora
