#pragma once

class QWidget;

namespace velmora {

// Builders of the window's parts. A page carries its tab caption as windowTitle; every control is named
// as the window's handlers and tests look it up.
QWidget* BuildLeftColumn(QWidget* parent);
QWidget* BuildDemountablePage(); // TabSheet1
QWidget* BuildSimplePage();      // TabSheet2
QWidget* BuildTabSlotPage();     // TabSheet4
QWidget* BuildSpiralPage();      // TabSheet5
QWidget* BuildTemplatePage();    // TabSheet6, never shown as a tab
QWidget* BuildTransformerPage(); // TabSheet7
QWidget* BuildDxfPage();         // TabSheet3

// A button as MakeButton takes it.
struct ButtonText {
    const char* name;
    const char* caption;
    const char* hint;
};

// The six panel buttons of an enclosure page laid out as the unfolded box (lid on top, rear below it,
// side, bottom and side, front below them) with the make-all button to the right. Tab visits them in the
// order of the arguments.
QWidget* UnfoldedBoxButtons(QWidget* parent, const ButtonText& lid, const ButtonText& rear,
                            const ButtonText& side, const ButtonText& bottom, const ButtonText& side2,
                            const ButtonText& front, const ButtonText& all);

// A page with its name, tab caption and hint.
QWidget* MakePage(const char* name, const char* caption, const char* hint);

} // namespace velmora
