#pragma once
#include "state/ProgramState.h"

namespace velmora {

// Move the pen by (dx, dy) and append one PathLine at its new position: X and Y as "%11.6f", the keyword;
// its ink goes into the drawing's extent (document/Ink.h). A position that is not a finite number throws
// PlatformError before its line is written, the pen already moved to it.
void pMoveTo(ProgramState& s, double dx, double dy);
void pLineTo(ProgramState& s, double dx, double dy);
// Appends "stroke", which paints the path and ends it.
void pStroke(ProgramState& s);

// Setting the pen: a new position, no line written.
inline void SetPen(ProgramState& s, double x, double y) {
    s.pen.PenX = x;
    s.pen.PenY = y;
}

} // namespace velmora
