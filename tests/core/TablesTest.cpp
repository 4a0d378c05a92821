/*
 * Pins the contents of the parameter tables and the way their cells turn into numbers. The Make
 * functions build tables of two columns, labels in 0 and values in 1, with a header in row 0;
 * RelabelTablesInEnglish then rewrites labels and headers in place. Cells hold Cp1251 bytes while
 * the expected texts are UTF-8, so the comparisons go through Column().
 */
#include "params/Tables.h"
#include "ConversionError.h"
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

// Converts to UTF-8 so that cells can be compared with the literals of this source. The result has
// one entry per row, so comparing it also checks the row count.
std::vector<std::string> Column(const ParameterTable& table, int col) {
    std::vector<std::string> cells;
    for (int row = 0; row < table.RowCount(); ++row)
        cells.push_back(Cp1251ToUtf8(table.Cell(col, row)));
    return cells;
}

using Texts = std::vector<std::string>;

// The position of a value is its row number: 200 stands at index 2 of the first table, so the
// inner width is row 2. Inserting or moving a row shifts the cells that saved files fill, since
// those are matched by position.
TEST(Tables, AsTheWindowBuildsThem) {
    struct Expected {
        ParameterTable table;
        Texts labels, values;
    };
    const Expected tables[] = {
        {MakeParamGrid(),
         {"Параметры корпуса", "Толщина материала", "Ширина между стенками", "Высота между дном и крышкой",
          "Глубина между фасадом и тылом", "Припуск отверстия на толщину зуба",
          "Припуск длины зуба (скругление фрезы)", "Припуск каркаса (обычно = толщине материала)",
          "Высота зуба (обычно = толщине материала)", "Диаметр фрезы"},
         {"Значение", "5", "200", "100", "110", "0.1", "0.2", "5", "5", "3.175"}},
        {MakeZubPazGrid(),
         {"Параметры ", "Толщина материала", "Длина зуба", "Пропуск зуба",
          "Припуск отверстия на толщину зуба", "Припуск длины зуба (скругление фрезы)", "Диаметр фрезы"},
         {"Значение", "5", "25", "25", "0.1", "0.2", "3.175"}},
        {MakeArhimedGrid(),
         {"Параметры ", "Начальный радиус  R, мм", "Шаг вектора, градусы  Fi (1,10,15,30)",
          "Шаг витка St, мм", "Число витков"},
         {"Значение", "10", "15", "5", "8"}},
        {MakeTransGrid(),
         {"Параметры каркаса трансформатора", "Толщина материала", "Высота окна h", "Ширина окна b",
          "Ширина магнитопровода  У", "Толщина магнитопровода У1", "Припуск на зазоры"},
         {"Значение", "1", "30", "15", "20", "25", "0.1"}},
        {MakeGridScrewL(),
         {"Размер", "L1", "L2 (толщина гайки)", "L3", "L4 (диаметр винта)", "L5 (внешний размер гайки)"},
         {"Значение", "10", "4", "5", "4", "10"}},
    };
    for (const Expected& e : tables) {
        // The first label names the table in a failure message, though two of the tables share
        // theirs.
        SCOPED_TRACE(e.labels[0]);
        EXPECT_EQ(e.table.ColCount(), 2);
        EXPECT_EQ(Column(e.table, 0), e.labels);
        EXPECT_EQ(Column(e.table, 1), e.values);
    }
}

TEST(Tables, EnglishLabelsReplaceHeadersAndLabelsOnly) {
    ParameterTable paramGrid = MakeParamGrid(), zubPazGrid = MakeZubPazGrid(),
                   arhimedGrid = MakeArhimedGrid();
    // A value other than the default, to show that relabelling keeps what the user typed and does
    // not rebuild the table.
    paramGrid.SetCell(1, ParamGridRow::InnerWidth, "250");
    RelabelTablesInEnglish(paramGrid, zubPazGrid, arhimedGrid);
    EXPECT_EQ(Column(paramGrid, 0),
              (Texts{"Housing options", "Material thickness", "Inner width", "Inner height", "Inner depth",
                     "Tab thickness allowance", "Allowance tab length", "Frame, usally=H material",
                     "Tab height, usally=H material", "Cutter diameter, мм"}));
    // Only the header changes in this column. "Value" has to match exactly, because a start
    // recognises a table saved in English by it.
    EXPECT_EQ(Column(paramGrid, 1),
              (Texts{"Value", "5", "250", "100", "110", "0.1", "0.2", "5", "5", "3.175"}));
    EXPECT_EQ(Column(zubPazGrid, 0),
              (Texts{"Housing options", "Material thickness", "Tab length", "Slot length",
                     "Tab thickness allowance", "Allowance tab length", "Cutter diameter, мм"}));
    EXPECT_EQ(Column(arhimedGrid, 0),
              (Texts{"Parametr", "Start Radius R,мм", "Step vectors, degress Fi(1,10,15,30)",
                     "Step revolution St", "Number revolution"}));
    EXPECT_EQ(Column(arhimedGrid, 1), (Texts{"Value", "10", "15", "5", "8"}));
    // The "мм" of the English labels is Cyrillic.
    EXPECT_EQ(paramGrid.Cell(0, ParamGridRow::CutterDiameter), "Cutter diameter, \xec\xec");
}

TEST(ParameterTable, ReadsValuesUnderTheDecimalSeparator) {
    ParameterTable table = MakeParamGrid();
    // Exact equality of doubles is meant: the parsed text must give the same double as the
    // literal.
    EXPECT_EQ(table.Value(ParamGridRow::CutterDiameter, '.'), 3.175);
    table.SetCell(1, ParamGridRow::TabThicknessAllowance, "0,1");
    EXPECT_EQ(table.Value(ParamGridRow::TabThicknessAllowance, ','), 0.1);
    // The separator is strict: the cell that was just read as 0.1 with a comma is refused with a
    // point, and the error quotes the cell's text.
    EXPECT_EQ(testing::ErrorOf([&] { table.Value(ParamGridRow::TabThicknessAllowance, '.'); }),
              testing::NotANumber("0,1"));
    ParameterTable spiral = MakeArhimedGrid();
    EXPECT_EQ(spiral.IntegerValue(ArhimedGridRow::TurnCount), 8);
    // A whole number in value is not enough; the text itself must be an integer, so 8 passes and
    // 8.0 is refused.
    spiral.SetCell(1, ArhimedGridRow::TurnCount, "8.0");
    EXPECT_EQ(testing::ErrorOf([&] { spiral.IntegerValue(ArhimedGridRow::TurnCount); }),
              testing::NotAnInteger("8.0"));
}

} // namespace
} // namespace velmora
