#include "templates/SimpleSet.h"

#include "document/EpsHeaders.h"
#include "templates/FrontPanel.h"
#include "templates/LidPlate.h"
#include "templates/SimpleSideWall.h"
#include "templates/TemplateSave.h"

namespace velmora {

void AllSimpClick(ProgramState& s) {
    using LD = long double;
    s.DecimalSeparator = '.';
    const LD t = s.Value(s.ParamGrid, MaterialThickness);
    const LD W = s.Value(s.ParamGrid, InnerWidth);
    const LD H = s.Value(s.ParamGrid, InnerHeight);
    const LD D = s.Value(s.ParamGrid, InnerDepth);
    s.TemplateName = " full";
    ClearepsClick(s);

    // Around the bottom plate: the front below, the rear and then the lid above, a side wall on each side.
    // Only multiples of t separate them; each generator reads its own cells when it draws.
    struct Placement {
        void (*generator)(ProgramState&);
        LD originX, originY;
    };
    const Placement panels[] = {
        {BoxFasadClick, 0, -(5 * t + H)}, {BoxTopClick, 0, 0},
        {SimpSideClick, -(7 * t + H), 0}, {SimpSideClick, 5 * t + W, 0},
        {BoxFasadClick, 0, 5 * t + D},    {BoxTopClick, 0, ((5 * t + D) + H) + 5 * t},
    };
    for (const Placement& panel : panels) {
        s.origin = PanelOrigin{static_cast<double>(panel.originX), static_cast<double>(panel.originY)};
        panel.generator(s);
    }

    ProposeAndSave(s, SizesName(s) + s.TemplateName + "simpl");
}

} // namespace velmora
