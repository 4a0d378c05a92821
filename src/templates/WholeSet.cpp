#include "templates/WholeSet.h"

#include "document/EpsHeaders.h"
#include "platform/ExtendedPrecision.h"

namespace velmora {

void DrawWholeSet(ProgramState& s, const SetGenerators& generators) {
    s.DecimalSeparator = '.';
    const double t = s.Value(s.ParamGrid, ParamGridRow::MaterialThickness);
    const double W = s.Value(s.ParamGrid, ParamGridRow::InnerWidth);
    const double H = s.Value(s.ParamGrid, ParamGridRow::InnerHeight);
    const double D = s.Value(s.ParamGrid, ParamGridRow::InnerDepth);
    s.TemplateName = " full";
    ClearepsClick(s);

    // Around the bottom: the front below it, the rear above it and the lid above the rear, a side wall on
    // each side; the gaps are multiples of the thickness only. Each generator reads its own cells as it
    // draws.
    struct PlacedPanel {
        void (*draw)(ProgramState&);
        Extended originX, originY;
    };
    const PlacedPanel panels[] = {
        {generators.front, 0, -(5.0L * t + H)}, {generators.bottom, 0, 0},
        {generators.side, -(7.0L * t + H), 0},  {generators.side, 5.0L * t + W, 0},
        {generators.front, 0, 5.0L * t + D},    {generators.lid, 0, ((5.0L * t + D) + H) + 5.0L * t},
    };
    for (const PlacedPanel& panel : panels) {
        s.origin = PanelOrigin{Stored(panel.originX), Stored(panel.originY)};
        panel.draw(s);
    }
}

} // namespace velmora
