#pragma once
#include <QTableView>

namespace velmora {

// A parameter table's view. A key typed into it always edits the cell that has the focus: the view never
// jumps to another cell by its text, and a key typed while a click's editor is still pending opens that
// editor at once.
class ParameterTableView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace velmora
