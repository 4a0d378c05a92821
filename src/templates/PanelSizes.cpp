#include "templates/PanelSizes.h"

namespace velmora {

PlateSizes ReadPlateSizes(ProgramState& s) {
    PlateSizes z{};
    z.t = s.Value(s.ParamGrid, MaterialThickness);
    z.W = s.Value(s.ParamGrid, InnerWidth);
    z.D = s.Value(s.ParamGrid, InnerDepth);
    z.a = s.Value(s.ParamGrid, TabThicknessAllowance);
    z.b = s.Value(s.ParamGrid, TabLengthAllowance);
    s.FrameAllowance = s.Value(s.ParamGrid, FrameAllowanceRow);
    s.CutterDiameter = s.Value(s.ParamGrid, CutterDiameterRow);
    return z;
}

WallSizes ReadWallSizes(ProgramState& s) {
    WallSizes z{};
    z.t = s.Value(s.ParamGrid, MaterialThickness);
    z.H = s.Value(s.ParamGrid, InnerHeight);
    z.D = s.Value(s.ParamGrid, InnerDepth);
    z.a = s.Value(s.ParamGrid, TabThicknessAllowance);
    z.b = s.Value(s.ParamGrid, TabLengthAllowance);
    s.FrameAllowance = s.Value(s.ParamGrid, FrameAllowanceRow);
    z.T = s.Value(s.ParamGrid, TabProtrusion);
    s.CutterDiameter = s.Value(s.ParamGrid, CutterDiameterRow);
    return z;
}

} // namespace velmora
