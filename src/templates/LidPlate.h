#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The lid plate: the demountable lid, and the simple enclosure's lid and bottom; and its command.
void BoxTopClick(ProgramState& s);
void CreateTopClick(ProgramState& s);

} // namespace velmora
