#include "app/ParameterTableModel.h"

#include "platform/Cp1251.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>

#include <algorithm>
#include <new>

namespace velmora {

ParameterTableModel::ParameterTableModel(ParameterTable& table, std::vector<int> blueLabelRows,
                                         HandlerBoundary run, QObject* parent)
    : QAbstractTableModel(parent), table_(table), blueLabelRows_(std::move(blueLabelRows)),
      run_(std::move(run)), shownRows_(table.RowCount()), shownColumns_(table.ColCount()) {}

int ParameterTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

int ParameterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownColumns_;
}

QVariant ParameterTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A paint cannot show an error box: a text that finds no memory shows empty until the next one.
        try {
            return QString::fromStdString(Cp1251ToUtf8(table_.Cell(index.column(), index.row())));
        } catch (const std::bad_alloc&) {
            return {};
        }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (index.column() == 1 ? Qt::AlignHCenter : Qt::AlignLeft));
    case Qt::ForegroundRole:
        if (index.column() == 0 && std::count(blueLabelRows_.begin(), blueLabelRows_.end(), index.row()) > 0)
            return QBrush(Qt::blue);
        return {};
    case Qt::BackgroundRole:
        if (IsHeading(index)) return QApplication::palette().button();
        return {};
    default:
        return {};
    }
}

bool ParameterTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || IsHeading(index)) return false;
    // A parameter file ends its cells at TAB, its lines at CR or LF and its text at NUL: a cell holding one
    // would come back from the file split or cut. A blank takes its place.
    QString text = value.toString();
    for (QChar& c : text) {
        if (c == '\t' || c == '\r' || c == '\n' || c == QChar::Null) c = ' ';
    }
    if (!run_([&] { table_.SetCell(index.column(), index.row(), Utf8ToCp1251(text.toStdString())); }))
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ParameterTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (IsHeading(index)) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void ParameterTableModel::Refresh() {
    if (shownRows_ != table_.RowCount() || shownColumns_ != table_.ColCount()) {
        beginResetModel();
        shownRows_ = table_.RowCount();
        shownColumns_ = table_.ColCount();
        endResetModel();
    } else if (shownRows_ > 0 && shownColumns_ > 0) {
        emit dataChanged(index(0, 0), index(shownRows_ - 1, shownColumns_ - 1));
    }
}

} // namespace velmora
