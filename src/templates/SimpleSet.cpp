#include "templates/SimpleSet.h"

#include "templates/FrontPanel.h"
#include "templates/LidPlate.h"
#include "templates/SimpleSideWall.h"
#include "templates/TemplateSave.h"
#include "templates/WholeSet.h"

namespace velmora {

// The lid plate serves as the bottom too.
void AllSimpClick(ProgramState& s) {
    DrawWholeSet(s, {BoxFasadClick, BoxTopClick, SimpSideClick, BoxTopClick});
    ProposeAndSave(s, SizesName(s) + s.TemplateName + "simpl");
}

} // namespace velmora
