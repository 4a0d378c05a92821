#pragma once
#include "state/ProgramState.h"

namespace velmora {

extern const char* const kScalingComment; // "%%Scaling factor from millimetres to PostScript units"

// Empties OUTeps and writes the 20-line header of the enclosures, the test piece and the transformer frame.
// W, H and D are converted first: a cell that is no number leaves the previous document untouched.
void ClearepsClick(ProgramState& s);

// Empties OUTeps and writes the 17-line header of the spiral.
void HeaderSpiralClick(ProgramState& s);

} // namespace velmora
