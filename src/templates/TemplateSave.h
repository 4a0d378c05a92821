#pragma once
#include "state/ProgramState.h"

#include <string>
#include <string_view>

namespace velmora {

// The end of every template command, once the drawing is complete: widen the header's box where the
// drawing passes it, propose the name (Windows-1251, built from the cells as typed), open the save dialog,
// and on confirmation write OUTeps as EPS (filter 1) or convert it and write MemoDXF (filter 2). A cancelled
// dialog writes nothing.
void ProposeAndSave(ProgramState& s, const std::string& proposedName);

// The enclosure's sizes as the proposed names spell them, "5mm 200x100x110": ParamGrid rows 1 to 4 as typed.
std::string SizesName(const ProgramState& s);

// A command that draws one panel alone: decimal point, template name, origin (0, 0), header, the panel,
// then the sizes followed by `nameSuffix` proposed for saving.
void RunPanelCommand(ProgramState& s, std::string_view templateName, void (&generator)(ProgramState&),
                     std::string_view nameSuffix);

} // namespace velmora
