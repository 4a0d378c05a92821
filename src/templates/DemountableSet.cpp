#include "templates/DemountableSet.h"

#include "templates/DemountableBottom.h"
#include "templates/DemountableSideWall.h"
#include "templates/FrontPanel.h"
#include "templates/LidPlate.h"
#include "templates/TemplateSave.h"
#include "templates/WholeSet.h"

namespace velmora {
namespace {

// The feet, as the name of the saved set spells them.
const char* const kPinSelItems[] = {"No", "1", "2"};

} // namespace

void FullCaseClick(ProgramState& s) {
    DrawWholeSet(s, {BoxFasadClick, BoxDownClick, BoxSideClick, BoxTopClick});
    ProposeAndSave(s, SizesName(s) + s.TemplateName + " leg " +
                          kPinSelItems[static_cast<int>(s.options.PinSel)]);
}

} // namespace velmora
