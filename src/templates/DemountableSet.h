#pragma once
#include "state/ProgramState.h"

namespace velmora {

// All six panels of the demountable enclosure in one template.
void FullCaseClick(ProgramState& s);

} // namespace velmora
