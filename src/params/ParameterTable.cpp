/*
 * Keeps the grid rectangular: growing it in either direction adds empty cells up to colCount_. The
 * numeric readers convert column 1 anew on each call, so they follow later edits.
 */
#include "params/ParameterTable.h"

#include "platform/NumberText.h"

namespace velmora {

ParameterTable::ParameterTable(int colCount, int rowCount)
    : colCount_(colCount), rows_(rowCount, std::vector<std::string>(colCount)) {}

void ParameterTable::SetColCount(int count) {
    if (count <= colCount_) return;
    colCount_ = count;
    for (auto& row : rows_)
        row.resize(count);
}

// New rows take the current colCount_, so the two setters work in either order.
void ParameterTable::SetRowCount(int count) {
    if (count > RowCount()) rows_.resize(count, std::vector<std::string>(colCount_));
}

double ParameterTable::Value(int row, char decimalSeparator) const {
    return TextToFloat(Cell(1, row), decimalSeparator);
}

int ParameterTable::IntegerValue(int row) const {
    return TextToInt(Cell(1, row));
}

} // namespace velmora
