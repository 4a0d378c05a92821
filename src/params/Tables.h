#pragma once
#include "params/ParameterTable.h"

namespace velmora {

// Rows of the five tables, named after what they hold.
enum ParamGridRow {
    MaterialThickness = 1,
    InnerWidth,
    InnerHeight,
    InnerDepth,
    TabThicknessAllowance,
    TabLengthAllowance,
    FrameAllowanceRow,
    TabProtrusion,
    CutterDiameterRow,
};
enum ZubPazGridRow {
    ZubThickness = 1,
    TabLength,
    TabGap,
    ZubThicknessAllowance,
    ZubLengthAllowance,
    ZubCutter
};
enum ArhimedGridRow { StartRadius = 1, AngleStep, TurnPitch, TurnCount };
enum TransGridRow {
    TransThickness = 1,
    WindowHeight,
    WindowWidth,
    CoreWidth,
    CoreThickness,
    ClearanceAllowance
};
enum GridScrewLRow { NutDistance = 1, NutThickness, ScrewTailLength, ScrewDiameter, NutWidth };

// The tables as the window builds them: Russian labels and default values.
ParameterTable MakeParamGrid();
ParameterTable MakeZubPazGrid();
ParameterTable MakeArhimedGrid();
ParameterTable MakeTransGrid();
ParameterTable MakeGridScrewL();

// The table half of the English switch: headers and labels of ParamGrid, ZubPazGrid and ArhimedGrid
// (25 cells, in this order); no value cell is touched.
void RelabelTablesInEnglish(ParameterTable& paramGrid, ParameterTable& zubPazGrid,
                            ParameterTable& arhimedGrid);

} // namespace velmora
