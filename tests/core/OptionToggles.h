#pragma once
#include "state/ProgramState.h"

namespace velmora::testing {

// Flips one option box, for tables of cases that each change a single box.
template <bool OptionBoxes::*box> void Toggle(OptionBoxes& options) {
    options.*box = !(options.*box);
}

} // namespace velmora::testing
