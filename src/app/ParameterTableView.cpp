#include "app/ParameterTableView.h"

#include <QKeyEvent>

namespace velmora {

void ParameterTableView::keyboardSearch(const QString&) {}

void ParameterTableView::keyPressEvent(QKeyEvent* event) {
    const bool typing = !event->text().isEmpty() && event->text().front().isPrint() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typing && state() != EditingState && currentIndex().isValid()) {
        // A second click on the current cell opens its editor only after the double-click interval, and
        // until then the view refuses to open it for a key. Telling the view the current cell changed is
        // what drops that pending open; the key then opens the editor and goes into it.
        edit(currentIndex(), CurrentChanged, nullptr);
        if (edit(currentIndex(), AnyKeyPressed, event)) return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace velmora
