#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The simple bottom plate and its command; no control runs them.
void SimpBoxDowClick(ProgramState& s);
void SimpDownClick(ProgramState& s);

} // namespace velmora
