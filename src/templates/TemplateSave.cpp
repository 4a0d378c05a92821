/*
 * Ends a template command by fitting the box, proposing a name and writing the chosen format.
 * RunPanelCommand wraps that around a single panel's generator.
 */
#include "templates/TemplateSave.h"

#include "document/BoundingBox.h"
#include "document/DxfConversion.h"
#include "document/EpsHeaders.h"
#include "platform/Cp1251.h"

namespace velmora {

void ProposeAndSave(ProgramState& s, const std::string& proposedName) {
    FitBoxToDrawing(s);
    s.SaveDialog1.FileName = Cp1251ToUtf8(proposedName);
    if (!s.dialogs.ExecuteSave(s.SaveDialog1)) return;
    if (s.SaveDialog1.FilterIndex == SaveFilter::Eps) {
        s.OUTeps.SaveToFile(s.SaveDialog1.FileName);
    } else {
        // The conversion runs on this branch alone, so saving as EPS does not refresh MemoDXF.
        dxfGENClick(s);
        s.MemoDXF.SaveToFile(s.SaveDialog1.FileName);
    }
}

std::string SizesName(const ProgramState& s) {
    const ParameterTable& g = s.ParamGrid;
    return g.Cell(1, ParamGridRow::MaterialThickness) + "mm " + g.Cell(1, ParamGridRow::InnerWidth) + "x" +
           g.Cell(1, ParamGridRow::InnerHeight) + "x" + g.Cell(1, ParamGridRow::InnerDepth);
}

void RunPanelCommand(ProgramState& s, std::string_view templateName, void (&generator)(ProgramState&),
                     std::string_view nameSuffix) {
    s.DecimalSeparator = '.';
    s.TemplateName = templateName;
    s.origin = PanelOrigin{0, 0};
    ClearepsClick(s);
    // The generator needs the separator, origin and header set beforehand, and its drawing must be
    // complete before ProposeAndSave fits the box.
    generator(s);
    ProposeAndSave(s, SizesName(s) + std::string(nameSuffix));
}

} // namespace velmora
