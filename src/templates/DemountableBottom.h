#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The demountable enclosure's bottom plate, and its command.
void BoxDownClick(ProgramState& s);
void CreateDownClick(ProgramState& s);

} // namespace velmora
