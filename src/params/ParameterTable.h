#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmora {

// A row named by one of the tables' row enums; its value is the row's index.
template <class Row>
concept TableRow = std::is_enum_v<Row>;

template <TableRow Row> constexpr int RowIndex(Row row) {
    return static_cast<int>(row);
}

// A grid of Windows-1251 text cells addressed [column, row] from 0; row 0 and column 0 are the headings.
// Tables only grow: loading a file may add rows and columns, nothing removes them.
class ParameterTable {
public:
    ParameterTable(int colCount, int rowCount);

    int ColCount() const { return colCount_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    void SetColCount(int count);
    void SetRowCount(int count);

    const std::string& Cell(int col, int row) const { return rows_[row][col]; }
    void SetCell(int col, int row, std::string_view text) { rows_[row][col] = text; }

    // The value cell [1, row] converted under decimalSeparator; throws PlatformError when it is no number.
    double Value(int row, char decimalSeparator) const;
    int IntegerValue(int row) const;

    // The same, for a row named by its table's row enum.
    const std::string& Cell(int col, TableRow auto row) const { return Cell(col, RowIndex(row)); }
    void SetCell(int col, TableRow auto row, std::string_view text) { SetCell(col, RowIndex(row), text); }
    double Value(TableRow auto row, char decimalSeparator) const {
        return Value(RowIndex(row), decimalSeparator);
    }
    int IntegerValue(TableRow auto row) const { return IntegerValue(RowIndex(row)); }

private:
    int colCount_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace velmora
