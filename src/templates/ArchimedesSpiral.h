#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The Archimedes spiral drawn as a chain of short vectors.
void ArhimedClick(ProgramState& s);

} // namespace velmora
