#include "templates/DemountableSet.h"

#include "document/EpsHeaders.h"
#include "templates/DemountableBottom.h"
#include "templates/DemountableSideWall.h"
#include "templates/FrontPanel.h"
#include "templates/LidPlate.h"
#include "templates/TemplateSave.h"

namespace velmora {
namespace {

// The items of the feet selector, as the name of the saved set spells them.
const char* const kPinSelItems[] = {"No", "1", "2"};

struct PlacedPanel {
    void (*draw)(ProgramState&);
    long double originX, originY;
};

} // namespace

void FullCaseClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    const double t = s.Value(s.ParamGrid, MaterialThickness);
    const double W = s.Value(s.ParamGrid, InnerWidth);
    const double H = s.Value(s.ParamGrid, InnerHeight);
    const double D = s.Value(s.ParamGrid, InnerDepth);
    s.TemplateName = " full";
    ClearepsClick(s);

    // Around the bottom: the front below it, the rear above it and the lid above the rear, a side wall on
    // each side; the gaps are multiples of the thickness only.
    const PlacedPanel panels[] = {
        {BoxFasadClick, 0, -(5.0L * t + H)}, {BoxDownClick, 0, 0},
        {BoxSideClick, -(7.0L * t + H), 0},  {BoxSideClick, 5.0L * t + W, 0},
        {BoxFasadClick, 0, 5.0L * t + D},    {BoxTopClick, 0, ((5.0L * t + D) + H) + 5.0L * t},
    };
    for (const PlacedPanel& panel : panels) {
        s.origin = PanelOrigin{static_cast<double>(panel.originX), static_cast<double>(panel.originY)};
        panel.draw(s);
    }

    ProposeAndSave(s, SizesName(s) + s.TemplateName + " leg " + kPinSelItems[s.options.PinSel]);
}

} // namespace velmora
