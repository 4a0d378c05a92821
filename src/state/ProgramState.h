#pragma once
#include "params/ParameterTable.h"
#include "params/Tables.h"
#include "platform/Dialogs.h"
#include "platform/HostSeams.h"
#include "platform/LineDocument.h"
#include "platform/TextFile.h"
#include "state/EpsBox.h"

#include <optional>
#include <string>

namespace velmora {

using TemplateDocument = LineDocument;
using DxfDocument = LineDocument;

// The drawing pen shared by every drawing operation; Y points up, millimetres.
struct PenState {
    double PenX = 0;
    double PenY = 0;
    std::string PenXText; // the formatted coordinates of the last line written
    std::string PenYText;
};

// Where the next panel or piece starts on the sheet.
struct PanelOrigin {
    double OriginX = 0;
    double OriginY = 0;
};

// The feet on the demountable side walls; the items "No", "1", "2" of the window's PinSel group in order.
enum class Feet { None, One, Two };
// The transformer frame's variant; the items "1", "2" of the window's SelKarkas group in order.
enum class TransformerVariant { One, Two };

// The option boxes the generators read, with their states as the window is built.
struct OptionBoxes {
    bool CAngle = true;
    bool CheckBoxOneZub = false;
    bool ShortOpora = true;
    bool ExtAngle = false;
    Feet PinSel = Feet::Two;
    bool SimpCAngl = true;
    bool SimpChAgl = false;
    bool ScrewCheck = false;
    bool ExtAngle2 = false;
    TransformerVariant SelKarkas = TransformerVariant::One;
};

// A kept table's file that the start could not read: the close must not write over it.
struct UnreadFile {
    std::optional<FileIdentity> file;   // which file it was, where the system could tell
    std::optional<FileIdentity> folder; // the folder it was looked up in
};

// What the start left of a kept table, for the close to tell what a failed save would lose.
struct KeptTableStart {
    std::string cells; // the table as its file would hold it
    std::optional<UnreadFile> unread;
};

// Everything the program keeps while it runs. The window owns one; a test makes a fresh one per case.
struct ProgramState {
    ProgramState(Dialogs& dialogs, HostSeams host) : dialogs(dialogs), host(std::move(host)) {}

    ParameterTable ParamGrid = MakeParamGrid();
    ParameterTable ZubPazGrid = MakeZubPazGrid();
    ParameterTable ArhimedGrid = MakeArhimedGrid();
    ParameterTable TransGrid = MakeTransGrid();
    ParameterTable GridScrewL = MakeGridScrewL();

    OptionBoxes options;
    PenState pen;
    PanelOrigin origin;
    double FrameAllowance = 0;
    double CutterDiameter = 0;
    bool KeepLastPolylineClosed = false;
    bool RestartPending = false;
    KeptTableStart ParamGridStart, ZubPazGridStart, TransGridStart;
    char DecimalSeparator = '.';

    std::string TemplateName = "\xd8\xe0\xe1\xeb\xee\xed"; // "Шаблон", the caption of tShablon as built
    TemplateDocument OUTeps;                               // the template being built
    HeaderBox epsBox;                                      // the box its header shows
    DrawingExtent drawn;                                   // how far its PathLines reach
    DxfDocument MemoDXF;                                   // the last DXF conversion
    SaveDialogState SaveDialog1;

    Dialogs& dialogs;
    HostSeams host;

    // Reads value cell [1, row] of a table under the current DecimalSeparator.
    double Value(const ParameterTable& table, TableRow auto row) const {
        return table.Value(row, DecimalSeparator);
    }
};

} // namespace velmora
