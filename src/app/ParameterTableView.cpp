#include "app/ParameterTableView.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

// Row 0 and column 0 are headings; the value cell of a heading is the first value of its row, or of the
// first row for the header row. Invalid when the table has no value cell.
QModelIndex ValueCellOf(const QModelIndex& index) {
    if (!index.isValid() || index.flags().testFlag(Qt::ItemIsSelectable)) return index;
    const QModelIndex value = index.model()->index(std::max(index.row(), 1), std::max(index.column(), 1));
    return value.flags().testFlag(Qt::ItemIsSelectable) ? value : QModelIndex();
}

// Every way the view has of choosing the current cell ends here, so this is the one place that keeps it
// off the headings.
class ValueCellSelectionModel : public QItemSelectionModel {
public:
    using QItemSelectionModel::QItemSelectionModel;

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
        QItemSelectionModel::setCurrentIndex(ValueCellOf(index), command);
    }
};

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A printable key without Alt, Ctrl or Meta: those make a shortcut or a navigation key, never text.
bool IsTyping(const QKeyEvent* event) {
    return !event->text().isEmpty() && event->text().front().isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

ParameterTableView::ParameterTableView(QWidget* parent) : QTableView(parent) {
    setTabKeyNavigation(false);
}

void ParameterTableView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    if (!model) return;
    QItemSelectionModel* plain = selectionModel();
    setSelectionModel(new ValueCellSelectionModel(model, this));
    delete plain;
}

void ParameterTableView::keyboardSearch(const QString&) {}

void ParameterTableView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    // The mouse selects the cells under it, where a heading stands for its value cell as it does for the
    // current cell; the view would drop a heading from the selection and leave nothing selected.
    const QModelIndex first = ValueCellOf(indexAt(rect.topLeft()));
    const QModelIndex last = ValueCellOf(indexAt(rect.bottomRight()));
    if (first.isValid() && last.isValid())
        QTableView::setSelection(QRect(visualRect(first).center(), visualRect(last).center()), command);
    else
        QTableView::setSelection(rect, command);
}

void ParameterTableView::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        // An open editor passes its Enter on to the view, and its delegate then commits and closes it;
        // the move waits for that close.
        if (state() == EditingState)
            enterClosesEditor_ = true;
        else
            MoveToValueBelow();
        return;
    }
    if (IsTyping(event) && TypeIntoEditorAtOnce(event)) return;
    QTableView::keyPressEvent(event);
}

void ParameterTableView::inputMethodEvent(QInputMethodEvent* event) {
    // The view opens the editor for an input method's text but does not hand the text over to it.
    if (!event->commitString().isEmpty() && TypeIntoEditorAtOnce(event)) return;
    QTableView::inputMethodEvent(event);
}

void ParameterTableView::focusOutEvent(QFocusEvent* event) {
    // A click's editor still pending would open after the focus has gone elsewhere and take it back. The
    // view's own editor takes the focus only once the view is editing.
    if (state() != EditingState) DropPendingEditor();
    QTableView::focusOutEvent(event);
}

void ParameterTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    using Hint = QAbstractItemDelegate::EndEditHint;
    // The delegate asks for the next or previous cell on Tab and Shift+Tab; here they leave the table.
    const bool byTab = hint == Hint::EditNextItem || hint == Hint::EditPreviousItem;
    // The delegate closes an editor with this hint after Enter, but so does the view when the current cell
    // moves to another row while the editor is open.
    const bool byEnter = std::exchange(enterClosesEditor_, false) && hint == Hint::SubmitModelCache;
    QTableView::closeEditor(editor, byTab ? Hint::NoHint : hint);
    if (byTab) focusNextPrevChild(hint == Hint::EditNextItem);
    if (byEnter) MoveToValueBelow();
}

bool ParameterTableView::TypeIntoEditorAtOnce(QEvent* typed) {
    QWidget* editor = OpenEditorAtOnce();
    if (!editor) return false;
    QCoreApplication::sendEvent(editor, typed);
    typed->accept();
    return true;
}

QWidget* ParameterTableView::OpenEditorAtOnce() {
    const QModelIndex cell = currentIndex();
    if (state() == EditingState || !cell.isValid()) return nullptr;
    // Until a pending open would happen, the view refuses to open the editor.
    DropPendingEditor();
    if (!edit(cell, AnyKeyPressed, nullptr)) return nullptr;
    QWidget* editor = indexWidget(cell);
    return editor && editor->focusProxy() ? editor->focusProxy() : editor;
}

void ParameterTableView::DropPendingEditor() {
    // A second click on the current cell opens its editor only after the double-click interval. Telling the
    // view the current cell changed drops that open.
    if (currentIndex().isValid()) edit(currentIndex(), CurrentChanged, nullptr);
}

void ParameterTableView::MoveToValueBelow() {
    const QModelIndex below = moveCursor(MoveDown, Qt::NoModifier);
    if (below.isValid()) setCurrentIndex(below);
}

} // namespace velmora
