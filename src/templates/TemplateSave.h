#pragma once
#include "state/ProgramState.h"

#include <string>

namespace velmora {

// The end of every template command: propose the name (Windows-1251, built from the cells as typed), open
// the save dialog, and on confirmation write OUTeps as EPS (filter 1) or convert it and write MemoDXF
// (filter 2). A cancelled dialog writes nothing.
void ProposeAndSave(ProgramState& s, const std::string& proposedName);

} // namespace velmora
