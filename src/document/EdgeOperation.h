#pragma once

namespace velmora {

struct ProgramState;

// An edge drawn from the pen by (dx, dy): pLineTo, and every edge with notches or a captive-nut slot.
using EdgeOperation = void (*)(ProgramState& s, double dx, double dy);

} // namespace velmora
