#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The simple enclosure's side wall, and its command.
void SimpSideClick(ProgramState& s);
void Button6Click(ProgramState& s);

} // namespace velmora
