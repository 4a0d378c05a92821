/*
 * Shows one message and returns, so drawing goes on; FrameAllowance must already hold this panel's
 * value from ReadWallSizes.
 */
#include "templates/FallOutWarning.h"

#include "platform/Cp1251.h"

namespace velmora {

void WarnIfBottomFallsOut(ProgramState& s) {
    if (s.FrameAllowance != 0 || s.options.PinSel != Feet::None) return;
    static const std::string text =
        Utf8ToCp1251("Дно будет выпадать!\r рекомендуется выбрать вариант с ножками");
    s.dialogs.ShowMessage(text);
}

} // namespace velmora
