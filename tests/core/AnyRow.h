#pragma once
#include "params/ParameterTable.h"

namespace velmora::testing {

// A row of any of the tables, for a table of cases that names rows of several; it reads as
// the row's index.
struct AnyRow {
    constexpr AnyRow(TableRow auto row) : index(RowIndex(row)) {}
    constexpr AnyRow(int row) : index(row) {}
    constexpr operator int() const { return index; }
    friend constexpr auto operator<=>(AnyRow, AnyRow) = default;

    int index;
};

} // namespace velmora::testing
