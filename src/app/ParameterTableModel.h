#pragma once
#include "params/ParameterTable.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace velmora {

// Runs a handler as the window runs every handler: an error that escapes it goes to the error box, and the
// result tells whether it ended normally.
using HandlerBoundary = std::function<bool(const std::function<void()>&)>;

// A parameter table on screen. The view edits the core table itself, so a command always reads what the
// user sees. Row 0 and column 0 are headings the user cannot edit; every other cell takes any text.
class ParameterTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // An edit runs through `run`, since nothing may escape into Qt.
    ParameterTableModel(ParameterTable& table, std::vector<int> blueLabelRows, HandlerBoundary run,
                        QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows what the program changed in the table: new texts, and the rows and columns a file added.
    void Refresh();

private:
    static bool IsHeading(const QModelIndex& index) { return index.row() == 0 || index.column() == 0; }

    ParameterTable& table_;
    std::vector<int> blueLabelRows_;
    HandlerBoundary run_;
    int shownRows_;
    int shownColumns_;
};

} // namespace velmora
