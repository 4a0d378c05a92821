#pragma once
#include "state/ProgramState.h"

namespace velmora {

// The generators an enclosure is drawn with; the front panel's serves for the rear as well.
struct SetGenerators {
    void (*front)(ProgramState&);
    void (*bottom)(ProgramState&);
    void (*side)(ProgramState&);
    void (*lid)(ProgramState&);
};

// Everything a whole-set command does before it proposes its name: reads t, W, H and D, names the template
// " full", writes the header and draws the six panels around the bottom.
void DrawWholeSet(ProgramState& s, const SetGenerators& generators);

} // namespace velmora
