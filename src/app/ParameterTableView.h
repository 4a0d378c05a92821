#pragma once
#include <QTableView>

namespace velmora {

// A parameter table's view. The keyboard and the mouse only ever reach value cells: a heading that would
// become current stands for the value cell of its row, row 1 for the header row. A key typed into the
// view always edits the cell that has the focus: the view never jumps to another cell by its text, and a
// key or an input method's text typed while a click's editor is still pending opens that editor at once.
// Tab and Shift+Tab leave the table; the arrows and Enter move between its cells.
class ParameterTableView : public QTableView {
    Q_OBJECT
public:
    explicit ParameterTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void keyboardSearch(const QString& search) override;

protected:
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // Opens the current cell's editor now and hands it what was typed; false when it can't be opened.
    bool TypeIntoEditorAtOnce(QEvent* typed);
    // Opens the current cell's editor now and returns the widget that takes its input, or null.
    QWidget* OpenEditorAtOnce();
    void DropPendingEditor();
    void MoveToValueBelow();

    bool enterClosesEditor_ = false;
};

} // namespace velmora
