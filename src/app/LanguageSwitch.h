#pragma once
#include <array>

class QWidget;

namespace velmora {

// The controls whose captions the English switch replaces by their hints, in the order it does so.
extern const std::array<const char*, 28> kEnglishCaptionControls;

// Gives each of those controls of the window its hint as caption: a button's or box's text, a group box's
// title, a page's tab text.
void SwitchCaptionsToEnglish(QWidget& window);

} // namespace velmora
