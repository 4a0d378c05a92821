#pragma once
#include "state/ProgramState.h"

#include <string>

namespace velmora {

// The header's second line: "%%BoundingBox: " and the texts of the left, bottom, right and top sides.
std::string BoundingBoxLine(const HeaderBox& box);

// Widens each side of the header's box that the ink of the drawing passes (see document/Ink.h: each point's
// square of half the line width, and the tips of mitered joins) to that reach in PostScript units, rounded
// outward to a whole unit, and rewrites the box line if a side moved. A side that holds the ink keeps its
// text, so a box that holds it all leaves the document as it is.
void FitBoxToDrawing(ProgramState& s);

} // namespace velmora
