#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The transformer-bobbin frame in the variant SelKarkas selects.
void FullTransClick(ProgramState& s);

} // namespace velmora
