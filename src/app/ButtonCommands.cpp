/*
 * Pairs button names with plain function pointers that take the form. The drawing commands work on
 * a ProgramState alone, so an adapter fetches it from the form, while the two language entries
 * call the form itself through lambdas without captures, which convert to the same pointer type.
 * The array size is repeated in the header's declaration, so adding a button means changing both.
 */
#include "app/ButtonCommands.h"

#include "app/TruvaneForm.h"
#include "templates/ArchimedesSpiral.h"
#include "templates/DemountableBottom.h"
#include "templates/DemountableSet.h"
#include "templates/DemountableSideWall.h"
#include "templates/FrontPanel.h"
#include "templates/LidPlate.h"
#include "templates/SimpleSet.h"
#include "templates/SimpleSideWall.h"
#include "templates/TabSlotPiece.h"
#include "templates/TransformerFrame.h"

namespace velmora {
namespace {

// Command is a template argument, not a parameter, so each instantiation is an ordinary function
// whose address fits ButtonCommand::run.
template <void (*Command)(ProgramState&)> void Template(TTruvaneForm& form) {
    Command(form.State());
}

} // namespace

// Front and rear run the same command, as do the two sides; the simple page's bottom is the lid plate.
const std::array<ButtonCommand, 19> kButtonCommands{{
    {"CreateTop", Template<CreateTopClick>},
    {"Button2", Template<CreateFasadClick>},
    {"Button1", Template<CreateSideClick>},
    {"CreateDown", Template<CreateDownClick>},
    {"CreateSide", Template<CreateSideClick>},
    {"CreateFasad", Template<CreateFasadClick>},
    {"FullCase", Template<FullCaseClick>},
    {"SimpTop", Template<CreateTopClick>},
    {"SimpBack", Template<CreateFasadClick>},
    {"SimpSide", Template<Button6Click>},
    {"SimpDown", Template<CreateTopClick>},
    {"SimpSide2", Template<Button6Click>},
    {"SimpFront", Template<CreateFasadClick>},
    {"AllSimp", Template<AllSimpClick>},
    {"ZubPaz", Template<ZubPazClick>},
    {"Arhimed", Template<ArhimedClick>},
    {"FullTrans", Template<FullTransClick>},
    {"toEng", [](TTruvaneForm& form) { form.toEngClick(); }},
    {"toRus", [](TTruvaneForm& form) { form.toRusClick(); }},
}};

} // namespace velmora
