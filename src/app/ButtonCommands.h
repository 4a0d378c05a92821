#pragma once
#include <array>

namespace velmora {

class TTruvaneForm;

// Which button runs what: the one place that connects the window's buttons to their commands.
struct ButtonCommand {
    const char* button;
    void (*run)(TTruvaneForm& form);
};

extern const std::array<ButtonCommand, 19> kButtonCommands;

} // namespace velmora
