/*
 * Copies a panel's sizes from ParamGrid into a plain struct that the drawing code passes around.
 * Two values go into ProgramState instead, so a read has to come before any outline or notch that
 * takes them from there.
 */
#include "templates/PanelSizes.h"

namespace velmora {

PlateSizes ReadPlateSizes(ProgramState& s) {
    PlateSizes z{};
    z.t = s.Value(s.ParamGrid, ParamGridRow::MaterialThickness);
    z.W = s.Value(s.ParamGrid, ParamGridRow::InnerWidth);
    z.D = s.Value(s.ParamGrid, ParamGridRow::InnerDepth);
    z.a = s.Value(s.ParamGrid, ParamGridRow::TabThicknessAllowance);
    z.b = s.Value(s.ParamGrid, ParamGridRow::TabLengthAllowance);
    s.FrameAllowance = s.Value(s.ParamGrid, ParamGridRow::FrameAllowance);
    s.CutterDiameter = s.Value(s.ParamGrid, ParamGridRow::CutterDiameter);
    return z;
}

// Run this before WarnIfBottomFallsOut, which tests the FrameAllowance stored here and would
// otherwise judge the value left by an earlier panel.
WallSizes ReadWallSizes(ProgramState& s) {
    WallSizes z{};
    z.t = s.Value(s.ParamGrid, ParamGridRow::MaterialThickness);
    z.H = s.Value(s.ParamGrid, ParamGridRow::InnerHeight);
    z.D = s.Value(s.ParamGrid, ParamGridRow::InnerDepth);
    z.a = s.Value(s.ParamGrid, ParamGridRow::TabThicknessAllowance);
    z.b = s.Value(s.ParamGrid, ParamGridRow::TabLengthAllowance);
    s.FrameAllowance = s.Value(s.ParamGrid, ParamGridRow::FrameAllowance);
    z.T = s.Value(s.ParamGrid, ParamGridRow::TabProtrusion);
    s.CutterDiameter = s.Value(s.ParamGrid, ParamGridRow::CutterDiameter);
    return z;
}

} // namespace velmora
