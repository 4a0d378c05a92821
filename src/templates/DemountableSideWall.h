#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The demountable enclosure's side wall, and its command.
void BoxSideClick(ProgramState& s);
void CreateSideClick(ProgramState& s);

} // namespace velmora
