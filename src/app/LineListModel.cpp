#include "app/LineListModel.h"

#include "platform/Cp1251.h"

#include <new>

namespace velmora {

LineListModel::LineListModel(const LineDocument& document, QObject* parent)
    : QAbstractListModel(parent), document_(document), shownLines_(static_cast<int>(document.Count())) {}

int LineListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownLines_;
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    // While a command's dialog is open the view may paint before Refresh, under the old line count.
    if (!index.isValid() || role != Qt::DisplayRole || static_cast<size_t>(index.row()) >= document_.Count())
        return {};
    // A paint cannot show an error box: a line that finds no memory shows empty until the next one.
    try {
        return QString::fromStdString(Cp1251ToUtf8(document_.Line(static_cast<size_t>(index.row()))));
    } catch (const std::bad_alloc&) {
        return {};
    }
}

void LineListModel::Refresh() {
    // Same number of lines: repaint what is visible and keep the user's place in the text.
    int lines = static_cast<int>(document_.Count());
    if (lines != shownLines_) {
        beginResetModel();
        shownLines_ = lines;
        endResetModel();
    } else if (lines > 0) {
        emit dataChanged(index(0), index(lines - 1));
    }
}

} // namespace velmora
