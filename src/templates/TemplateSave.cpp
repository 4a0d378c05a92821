#include "templates/TemplateSave.h"

#include "document/DxfConversion.h"
#include "platform/Cp1251.h"

namespace velmora {

void ProposeAndSave(ProgramState& s, const std::string& proposedName) {
    s.SaveDialog1.FileName = Cp1251ToUtf8(proposedName);
    if (!s.dialogs.ExecuteSave(s.SaveDialog1)) return;
    if (s.SaveDialog1.FilterIndex == 1) {
        s.OUTeps.SaveToFile(s.SaveDialog1.FileName);
    } else {
        dxfGENClick(s);
        s.MemoDXF.SaveToFile(s.SaveDialog1.FileName);
    }
}

} // namespace velmora
