#pragma once
#include "state/ProgramState.h"

namespace velmora {

// An axis-aligned edge with a captive-nut T-slot centred on it, on the left of the travel. Only the
// component along the edge is used; GridScrewL rows 1-5 are read on every call before anything is drawn.
void pLineToScrewUP(ProgramState& s, double dx, double dy);  // travel +X, slot points +Y
void pLineToScrewDwn(ProgramState& s, double dx, double dy); // travel -X, slot points -Y
void pLineToScrewLft(ProgramState& s, double dx, double dy); // travel +Y, slot points -X
void pLineToScrewRgt(ProgramState& s, double dx, double dy); // travel -Y, slot points +X

} // namespace velmora
