#include "app/PageTurnKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabWidget>

#include <utility>

namespace velmora {

PageTurnKeys::PageTurnKeys(QTabWidget* pages, std::function<void()> beforeTurn)
    : QObject(pages), pages_(pages), beforeTurn_(std::move(beforeTurn)) {
    // A key reaches the focus widget and its filters before any parent: only the application sees it first.
    QCoreApplication::instance()->installEventFilter(this);
}

bool PageTurnKeys::eventFilter(QObject* watched, QEvent* event) {
    // The key handed to the page control below is its own.
    if (turning_ || event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool turnKey = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                         key->modifiers().testFlag(Qt::ControlModifier);
    if (!turnKey || static_cast<QWidget*>(watched)->window() != pages_->window()) return false;
    beforeTurn_();
    // The page control turns as for a key of its own: to the next or previous page, round the ends.
    QKeyEvent turn(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat());
    turning_ = true;
    QCoreApplication::sendEvent(pages_, &turn);
    turning_ = false;
    // Taken here: neither the widget nor its parents see the key.
    key->accept();
    return true;
}

} // namespace velmora
