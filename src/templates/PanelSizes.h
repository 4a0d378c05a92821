#pragma once
#include "state/ProgramState.h"

namespace velmora {

// A plate spanning the inner width and depth: the bottoms and the lid.
struct PlateSizes {
    double t, W, D, a, b;
};

// A side wall spanning the inner height and depth.
struct WallSizes {
    double t, H, D, a, b, T;
};

// Each reads its ParamGrid cells in the order the panel needs them, with FrameAllowance and CutterDiameter
// among them, so that the first cell that is no number is the one reported.
PlateSizes ReadPlateSizes(ProgramState& s);
WallSizes ReadWallSizes(ProgramState& s);

} // namespace velmora
