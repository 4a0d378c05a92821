#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The front (and rear) panel of both enclosures, and its command.
void BoxFasadClick(ProgramState& s);
void CreateFasadClick(ProgramState& s);

} // namespace velmora
