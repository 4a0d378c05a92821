#include "app/FittingMessageBox.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

namespace velmora {
namespace {

// What the window manager adds to a window's height, as read from a window it already frames. Before it
// frames one the size is not known: Qt's own placement of a dialog then assumes this much.
const int kFrameHeightUnknown = 40;

int FrameHeight(const QWidget* box) {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == box || !window->isVisible()) continue;
        const int frame = window->frameGeometry().height() - window->height();
        if (frame > 0) return frame;
    }
    return kFrameHeightUnknown;
}

} // namespace

QString CutInTheMiddle(const QString& text, qsizetype kept) {
    if (kept >= text.size()) return text;
    kept = std::max<qsizetype>(kept, 0);
    qsizetype head = (kept + 1) / 2;
    qsizetype tail = kept / 2;
    if (head > 0 && text.at(head - 1).isHighSurrogate()) --head;
    if (tail > 0 && text.at(text.size() - tail).isLowSurrogate()) --tail;
    return text.left(head) + QChar(0x2026) + text.right(tail);
}

void FittingMessageBox::showEvent(QShowEvent* event) {
    // The base sizes the box to its text here, before the window is mapped, and again on every setText while
    // the box is visible: the cut is made before anything is drawn.
    QMessageBox::showEvent(event);
    const int room = screen()->availableGeometry().height() - FrameHeight(this);
    if (height() <= room) return;
    const QString whole = text();
    // The box grows about as its text does: each try keeps a little less of the text than the share of the
    // box's height that the room holds. Every try lays out the text it keeps, so the tries stay few and
    // short.
    qsizetype kept = whole.size();
    while (height() > room && kept > 0) {
        kept = std::max<qsizetype>(0, std::min(kept - 1, kept * room / height() * 19 / 20));
        setText(CutInTheMiddle(whole, kept));
    }
    // The base placed the box for the size it had before the cut; a box the program placed stays.
    if (!testAttribute(Qt::WA_Moved)) {
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false);
    }
}

} // namespace velmora
