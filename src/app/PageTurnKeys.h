#pragma once
#include <QObject>

#include <functional>

class QTabWidget;

namespace velmora {

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages of `pages` wherever the focus is in its window, as the page
// control does for its own controls, also where a control would take them for itself: a table, a cell's
// editor, a button outside the pages. Other windows, such as a dialog over this one, keep their own.
// `beforeTurn` runs first, to hand over what an open editor holds.
class PageTurnKeys : public QObject {
public:
    PageTurnKeys(QTabWidget* pages, std::function<void()> beforeTurn);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabWidget* pages_;
    std::function<void()> beforeTurn_;
    bool turning_ = false;
};

} // namespace velmora
