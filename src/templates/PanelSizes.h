#pragma once
#include "state/ProgramState.h"

namespace velmora {

// A plate spanning the inner width and depth: the bottoms and the lid.
struct PlateSizes {
    double t; // the material's thickness
    double W; // the inner width, between the side walls
    double D; // the inner depth, between the front and rear panels
    double a; // the slots' allowance on a tab's thickness
    double b; // the slots' allowance on a tab's length, at each end
};

// A side wall spanning the inner height and depth.
struct WallSizes {
    double t; // the material's thickness
    double H; // the inner height, between the bottom and the lid
    double D; // the inner depth, between the front and rear panels
    double a; // the slots' allowance on a tab's thickness
    double b; // the slots' allowance on a tab's length, at each end
    double T; // how far a tab stands out of its edge
};

// Each reads its ParamGrid cells in the order the panel needs them, with FrameAllowance and CutterDiameter
// among them, so that the first cell that is no number is the one reported.
PlateSizes ReadPlateSizes(ProgramState& s);
WallSizes ReadWallSizes(ProgramState& s);

} // namespace velmora
