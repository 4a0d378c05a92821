/*
 * Replaces captions by the hints the controls already carry, with the kind of widget deciding
 * where the text goes. The former captions are not kept, so nothing here can bring them back.
 */
#include "app/LanguageSwitch.h"

#include "app/Controls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QTabWidget>

namespace velmora {
namespace {

void SetCaption(QWidget& control, const QString& caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return button->setText(caption);
    if (auto* group = qobject_cast<QGroupBox*>(&control)) return group->setTitle(caption);
    // QTabWidget keeps its pages in an inner stacked widget, so it is not a page's direct parent
    // and the search has to climb.
    for (QWidget* holder = control.parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(holder)) {
            return pages->setTabText(pages->indexOf(&control), caption);
        }
    }
}

} // namespace

const std::array<const char*, 28> kEnglishCaptionControls{
    "ExtAngle", "CreateTop", "Button2",    "CreateDown", "CreateFasad", "Button1",   "CreateSide",
    "FullCase", "CAngle",    "ShortOpora", "PinSel",     "SimpTop",     "SimpBack",  "SimpFront",
    "SimpSide", "SimpDown",  "SimpSide2",  "SimpCAngl",  "SimpChAgl",   "AllSimp",   "ExtAngle2",
    "ZubPaz",   "Arhimed",   "GroupBox1",  "TabSheet1",  "TabSheet2",   "TabSheet4", "TabSheet5",
};

void SwitchCaptionsToEnglish(QWidget& window) {
    for (const char* name : kEnglishCaptionControls) {
        // A name without a control is skipped, but a control without a hint would get an empty
        // caption.
        if (auto* control = window.findChild<QWidget*>(name)) SetCaption(*control, HintOf(control));
    }
}

} // namespace velmora
