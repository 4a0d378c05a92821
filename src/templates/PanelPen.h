#pragma once
#include "document/Pen.h"
#include "state/ProgramState.h"

namespace velmora {

// Sums are formed in extended precision and rounded once, when they are handed on.
inline double Stored(long double value) {
    return static_cast<double>(value);
}

// Sets the pen, writing no line, to the panel's origin moved by (x, y).
inline void SetPenAt(ProgramState& s, long double x, long double y) {
    SetPen(s, Stored(s.origin.OriginX + x), Stored(s.origin.OriginY + y));
}

} // namespace velmora
