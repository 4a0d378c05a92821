/*
 * Holds the headings, labels and default values of five parameter tables as UTF-8 constants and
 * turns them into Windows-1251 ParameterTable objects. Each Make function hands one constant to
 * Build, which fills the whole table. The switch to English goes back to the same constants for
 * three of the tables and overwrites headings and labels by position, so a table must still have
 * the row order it was built with.
 */
#include "params/Tables.h"

#include "platform/Cp1251.h"

#include <initializer_list>

namespace velmora {
namespace {

struct RowText {
    const char* label;
    const char* english; // nullptr: the table is never relabelled
    const char* value;
};

struct TableText {
    const char* title;
    const char* englishTitle;
    // The position in this list decides the table row: the first entry lands in row 1, below the
    // headings. The row enums in Tables.h count the same way, so adding, removing or moving an
    // entry means changing the matching enum too.
    std::initializer_list<RowText> rows;
};

const char* const kValueHeader = "Значение";
const char* const kEnglishValueHeader = "Value";

// For example, the ninth entry, with the value 3.175, becomes row 9, which is
// ParamGridRow::CutterDiameter.
const TableText kParamGrid{
    "Параметры корпуса",
    "Housing options",
    {
        {"Толщина материала", "Material thickness", "5"},
        {"Ширина между стенками", "Inner width", "200"},
        {"Высота между дном и крышкой", "Inner height", "100"},
        {"Глубина между фасадом и тылом", "Inner depth", "110"},
        {"Припуск отверстия на толщину зуба", "Tab thickness allowance", "0.1"},
        {"Припуск длины зуба (скругление фрезы)", "Allowance tab length", "0.2"},
        {"Припуск каркаса (обычно = толщине материала)", "Frame, usally=H material", "5"},
        {"Высота зуба (обычно = толщине материала)", "Tab height, usally=H material", "5"},
        {"Диаметр фрезы", "Cutter diameter, мм", "3.175"},
    }};

const TableText kZubPazGrid{"Параметры ",
                            "Housing options",
                            {
                                {"Толщина материала", "Material thickness", "5"},
                                {"Длина зуба", "Tab length", "25"},
                                {"Пропуск зуба", "Slot length", "25"},
                                {"Припуск отверстия на толщину зуба", "Tab thickness allowance", "0.1"},
                                {"Припуск длины зуба (скругление фрезы)", "Allowance tab length", "0.2"},
                                {"Диаметр фрезы", "Cutter diameter, мм", "3.175"},
                            }};

const TableText kArhimedGrid{
    "Параметры ",
    "Parametr",
    {
        {"Начальный радиус  R, мм", "Start Radius R,мм", "10"},
        {"Шаг вектора, градусы  Fi (1,10,15,30)", "Step vectors, degress Fi(1,10,15,30)", "15"},
        {"Шаг витка St, мм", "Step revolution St", "5"},
        {"Число витков", "Number revolution", "8"},
    }};

// The null English texts mean this table must not be passed to Relabel, which reads each of them
// as a string.
const TableText kTransGrid{"Параметры каркаса трансформатора",
                           nullptr,
                           {
                               {"Толщина материала", nullptr, "1"},
                               {"Высота окна h", nullptr, "30"},
                               {"Ширина окна b", nullptr, "15"},
                               {"Ширина магнитопровода  У", nullptr, "20"},
                               {"Толщина магнитопровода У1", nullptr, "25"},
                               {"Припуск на зазоры", nullptr, "0.1"},
                           }};

const TableText kGridScrewL{"Размер",
                            nullptr,
                            {
                                {"L1", nullptr, "10"},
                                {"L2 (толщина гайки)", nullptr, "4"},
                                {"L3", nullptr, "5"},
                                {"L4 (диаметр винта)", nullptr, "4"},
                                {"L5 (внешний размер гайки)", nullptr, "10"},
                            }};

ParameterTable Build(const TableText& text) {
    // Two columns, label and value, and one row more than the list for the headings: the six
    // entries of kZubPazGrid give seven rows.
    ParameterTable table(2, static_cast<int>(text.rows.size()) + 1);
    table.SetCell(0, 0, Utf8ToCp1251(text.title));
    table.SetCell(1, 0, Utf8ToCp1251(kValueHeader));
    int row = 1;
    for (const RowText& r : text.rows) {
        table.SetCell(0, row, Utf8ToCp1251(r.label));
        // The default values are digits and points, the same bytes in both encodings, so they go
        // in unconverted.
        table.SetCell(1, row, r.value);
        ++row;
    }
    return table;
}

// Needs a table with at least one row more than the list has entries, because SetCell checks no
// bounds.
void Relabel(ParameterTable& table, const TableText& text) {
    table.SetCell(0, 0, text.englishTitle);
    table.SetCell(1, 0, kEnglishValueHeader);
    int row = 1;
    // Some English labels still contain Cyrillic letters, such as the unit in the cutter diameter
    // row, so they need the conversion that the ASCII headings above do without.
    for (const RowText& r : text.rows)
        table.SetCell(0, row++, Utf8ToCp1251(r.english));
}

} // namespace

ParameterTable MakeParamGrid() {
    return Build(kParamGrid);
}
ParameterTable MakeZubPazGrid() {
    return Build(kZubPazGrid);
}
ParameterTable MakeArhimedGrid() {
    return Build(kArhimedGrid);
}
ParameterTable MakeTransGrid() {
    return Build(kTransGrid);
}
ParameterTable MakeGridScrewL() {
    return Build(kGridScrewL);
}

void RelabelTablesInEnglish(ParameterTable& paramGrid, ParameterTable& zubPazGrid,
                            ParameterTable& arhimedGrid) {
    Relabel(paramGrid, kParamGrid);
    Relabel(zubPazGrid, kZubPazGrid);
    Relabel(arhimedGrid, kArhimedGrid);
}

} // namespace velmora
