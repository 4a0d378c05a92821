#pragma once
#include "params/ParameterTable.h"

namespace velmora {

// Rows of the five tables, named after what they hold; row 0 is the heading.
enum class ParamGridRow {
    MaterialThickness = 1,
    InnerWidth,
    InnerHeight,
    InnerDepth,
    TabThicknessAllowance,
    TabLengthAllowance,
    FrameAllowance,
    TabProtrusion,
    CutterDiameter,
};
enum class ZubPazGridRow {
    MaterialThickness = 1,
    TabLength,
    TabGap,
    TabThicknessAllowance,
    TabLengthAllowance,
    CutterDiameter,
};
enum class ArhimedGridRow { StartRadius = 1, AngleStep, TurnPitch, TurnCount };
enum class TransGridRow {
    MaterialThickness = 1,
    WindowHeight,
    WindowWidth,
    CoreWidth,
    CoreThickness,
    ClearanceAllowance,
};
enum class GridScrewLRow { NutDistance = 1, NutThickness, ScrewTailLength, ScrewDiameter, NutWidth };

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
