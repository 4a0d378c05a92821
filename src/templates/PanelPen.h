#pragma once
#include "document/Pen.h"
#include "platform/ExtendedPrecision.h"
#include "state/ProgramState.h"

namespace velmora {

// Sets the pen, writing no line, to the panel's origin moved by (x, y).
inline void SetPenAt(ProgramState& s, Extended x, Extended y) {
    SetPen(s, Stored(s.origin.OriginX + x), Stored(s.origin.OriginY + y));
}

} // namespace velmora
