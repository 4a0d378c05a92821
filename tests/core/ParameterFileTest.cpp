/*
 * Checks how a table of text cells is written to a file and read back over an existing table.
 * Saving ends each cell with a TAB and each row with CR LF. Loading overwrites cells line by line
 * and field by field, leaves those the file doesn't reach, and adds rows or columns when the file
 * has more. A file that is missing, not regular, too large or would grow the table too far must be
 * refused with the table unchanged.
 */
#include "params/ParameterFile.h"
#include "ConversionError.h"
#include "FileFixtures.h"
#include "TempFolder.h"
#include "params/Tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace velmora {
namespace {

using testing::TempFolder;
using testing::WriteBytes;
using Grid = std::vector<std::vector<std::string>>; // rows of cells

// The cells of the table's first `rows` rows, of all of them by default.
Grid CellsOf(const ParameterTable& table, int rows = -1) {
    if (rows < 0) rows = table.RowCount();
    // The grid is indexed by row first, while Cell and SetCell take the column first.
    Grid grid(rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < table.ColCount(); ++col)
            grid[row].push_back(table.Cell(col, row));
    return grid;
}

// A small table: header, two rows.
ParameterTable SmallTable() {
    ParameterTable table(2, 3);
    const Grid cells{{"h", "v"}, {"a", "1"}, {"b", "2"}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            table.SetCell(col, row, cells[row][col]);
    return table;
}

TEST(ParameterFile, SavesEveryCellTabEndedAndEveryRowCrLfEnded) {
    TempFolder folder;
    ParameterTable table = SmallTable();
    // An empty last cell must still write its TAB, so the third row ends in two TABs before CR LF.
    table.SetCell(1, 2, "");
    SaveCellsToFile(table, folder.File("t.txt"));
    EXPECT_EQ(TempFolder::Read(folder.File("t.txt")), "h\tv\t\r\na\t1\t\r\nb\t\t\r\n");

    SaveCellsToFile(MakeParamGrid(), folder.File("ParamGrid.txt"));
    const std::string text = TempFolder::Read(folder.File("ParamGrid.txt"));
    // Compared as raw bytes, so a change of encoding on the way to the file would fail here.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "\xcf\xe0\xf0\xe0\xec\xe5\xf2\xf0\xfb \xea\xee\xf0\xef\xf3\xf1\xe0\t"
              "\xc7\xed\xe0\xf7\xe5\xed\xe8\xe5\t\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
    EXPECT_TRUE(text.ends_with("3.175\t\r\n"));
}

TEST(ParameterFile, LoadsWhatItSaved) {
    TempFolder folder;
    ParameterTable table = MakeParamGrid();
    // The three changes cover an empty value, a comma in a number, and blanks in a row and at the
    // end. The empty one comes back because its own TAB still marks the field.
    table.SetCell(1, ParamGridRow::InnerWidth, "");
    table.SetCell(1, ParamGridRow::TabThicknessAllowance, "0,1");
    table.SetCell(0, ParamGridRow::MaterialThickness, "x y  z ");
    SaveCellsToFile(table, folder.File("p.txt"));
    ParameterTable loaded = MakeParamGrid();
    LoadCellsFromFile(loaded, folder.File("p.txt"));
    EXPECT_EQ(CellsOf(loaded), CellsOf(table));
}

// A file's content and the cells the small table must hold once it is loaded.
struct LoadCase {
    const char* name;
    std::string file;
    Grid expected;
};

TEST(ParameterFile, LoadsLineByLineAndFieldByField) {
    // A TAB ends a field rather than separating two: "H\t" is one field and leaves the second cell
    // alone, while "A\t\t" is two, the second empty. An empty line has no field and only moves on
    // a row. CR LF is one line end but LF CR is two, so "H\n\rA" puts A in the third row. The NUL
    // case passes a length because a string built from the bare literal would stop at the NUL.
    const LoadCase cases[] = {
        {"empty file", "", {{"h", "v"}, {"a", "1"}, {"b", "2"}}},
        {"first line only", "H\tV\t\r\n", {{"H", "V"}, {"a", "1"}, {"b", "2"}}},
        {"no line end at the end", "H\tV", {{"H", "V"}, {"a", "1"}, {"b", "2"}}},
        {"one field, no TAB", "H\r\nA", {{"H", "v"}, {"A", "1"}, {"b", "2"}}},
        {"one field, one TAB", "H\t\r\nA\t\r\n", {{"H", "v"}, {"A", "1"}, {"b", "2"}}},
        {"label TAB TAB empties the value", "h\tv\t\r\nA\t\t\r\n", {{"h", "v"}, {"A", ""}, {"b", "2"}}},
        {"leading TAB empties the label", "\tV\r\n", {{"", "V"}, {"a", "1"}, {"b", "2"}}},
        {"a lone TAB empties only the label", "\t\r\n", {{"", "v"}, {"a", "1"}, {"b", "2"}}},
        {"three TABs make three empty fields", "\t\t\t", {{"", "", ""}, {"a", "1", ""}, {"b", "2", ""}}},
        {"empty line sets nothing", "\r\n\r\nB\t3\t\r\n", {{"h", "v"}, {"a", "1"}, {"B", "3"}}},
        {"LF alone", "H\tV\na\tX\nB", {{"H", "V"}, {"a", "X"}, {"B", "2"}}},
        {"CR alone", "H\tV\ra\tX\rB", {{"H", "V"}, {"a", "X"}, {"B", "2"}}},
        {"CR LF, CR, LF mixed", "H\r\nA\rB\n", {{"H", "v"}, {"A", "1"}, {"B", "2"}}},
        {"LF CR is two line ends", "H\n\rA", {{"H", "v"}, {"a", "1"}, {"A", "2"}}},
        {"a NUL ends the text", std::string("H\tV\r\nA\0\r\nB\t9", 13), {{"H", "V"}, {"A", "1"}, {"b", "2"}}},
        {"an extra line adds a row",
         "h\tv\na\t1\nb\t2\nc\t3\n",
         {{"h", "v"}, {"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"an extra empty line adds an empty row",
         "h\na\nb\n\n",
         {{"h", "v"}, {"a", "1"}, {"b", "2"}, {"", ""}}},
        {"a third field adds a column", "h\tv\tw\t\r\n", {{"h", "v", "w"}, {"a", "1", ""}, {"b", "2", ""}}},
        {"blanks are kept", " h \t v \r\n", {{" h ", " v "}, {"a", "1"}, {"b", "2"}}},
    };
    TempFolder folder;
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder.File("t.txt"), c.file);
        // Loading merges into what the table holds, so each case needs a new one.
        ParameterTable table = SmallTable();
        LoadCellsFromFile(table, folder.File("t.txt"));
        EXPECT_EQ(CellsOf(table), c.expected);
    }
}

TEST(ParameterFile, GrownRowsAndColumnsAreSavedBack) {
    TempFolder folder;
    // The z widens every row to three columns and the last line adds a fourth row, so each saved
    // row has three TABs, even where the cells are empty.
    WriteBytes(folder.File("t.txt"), "h\tv\r\na\t1\r\nb\t2\tz\r\nc\r\n");
    ParameterTable table = SmallTable();
    LoadCellsFromFile(table, folder.File("t.txt"));
    SaveCellsToFile(table, folder.File("t.txt"));
    EXPECT_EQ(TempFolder::Read(folder.File("t.txt")), "h\tv\t\t\r\na\t1\t\t\r\nb\t2\tz\t\r\nc\t\t\t\r\n");
}

TEST(ParameterFile, AMissingFileFailsWithThePlatformText) {
    TempFolder folder;
    ParameterTable table = SmallTable();
    EXPECT_EQ(testing::ErrorOf([&] { LoadCellsFromFile(table, folder.File("none.txt")); }),
              "Cannot open file \"" + (folder.File("none.txt")) + "\". No such file or directory");
    EXPECT_EQ(CellsOf(table), CellsOf(SmallTable()));
}

// Gives the error text, or "no error" when the load succeeds, so one table of cases can hold both
// outcomes.
std::string LoadError(ParameterTable& table, const std::string& path) {
    return testing::OutcomeOf([&] { LoadCellsFromFile(table, path); });
}

// Junk that would make a table of 10,000 rows by 10,001 columns out of 20 KB.
std::string TabsAndLineEnds() {
    // Neither part alone passes the bound on the small table: 10,001 columns by 3 rows are 30,003
    // cells, and 10,000 rows by 2 columns are 20,000. Only their product, 100,010,000, does.
    return std::string(10000, '\t') + "x" + std::string(10000, '\n');
}

TEST(ParameterFile, RefusesAFileThatWouldGrowTheTablePastAMillionCells) {
    TempFolder folder;
    const std::string path = folder.File("ParamGrid.txt");
    const std::string refused =
        "Cannot open file \"" + path + "\". The file would make the table larger than 1000000 cells";
    // The bound applies to the final size. A third column on 500,000 rows would make 1,500,000
    // cells and is refused, while on 333,333 rows it makes 999,999 and is accepted.
    struct Case {
        const char* name;
        std::string file;
        std::string error;
        int rows = 3; // the table's rows before loading
    };
    // The small table has two columns, so a million cells are 500,000 rows.
    const Case cases[] = {
        {"TABs and line ends", TabsAndLineEnds(), refused},
        {"one row past the bound", std::string(500001, '\n'), refused},
        {"a third column on the last row of the bound", std::string(499999, '\n') + "\t\tx", refused},
        {"the bound itself", std::string(500000, '\n'), "no error"},
        // The rows the table has count as much as those the file adds.
        {"a third column on a table of the bound's rows", "\t\tx", refused, 500000},
        {"a third column on a table of a third of the bound", "\t\tx", "no error", 333333},
    };
    const Grid small = CellsOf(SmallTable());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.file);
        ParameterTable table = SmallTable();
        table.SetRowCount(c.rows);
        EXPECT_EQ(LoadError(table, path), c.error);
        if (c.error == refused) {
            EXPECT_EQ(table.RowCount(), c.rows) << "unchanged";
            EXPECT_EQ(table.ColCount(), 2) << "unchanged";
            // Only the first three rows were filled, so these and the two counts are enough
            // without copying 500,000 rows.
            EXPECT_EQ(CellsOf(table, 3), small) << "unchanged";
        }
    }
}

TEST(ParameterFile, RefusesADeviceAndAFileLargerThanFourMegabytes) {
    TempFolder folder;
    const std::string zero = folder.File("ParamZub.txt"), large = folder.File("large.txt");
    // This device never runs out of bytes, so it has to be refused by its kind, even when reached
    // through a link with an ordinary name.
    std::filesystem::create_symlink("/dev/zero", zero);
    WriteBytes(large, "");
    const std::uintmax_t bound = 4 * 1024 * 1024;
    // The added bytes are zeros. One byte past the bound is refused, and the bound itself is
    // accepted below.
    std::filesystem::resize_file(large, bound + 1);
    ParameterTable table = SmallTable();
    EXPECT_EQ(LoadError(table, zero), "Cannot open file \"" + zero + "\". Not a regular file");
    EXPECT_EQ(LoadError(table, large), "Cannot open file \"" + large + "\". The file is larger than 4 MB");
    EXPECT_EQ(CellsOf(table), CellsOf(SmallTable()));
    // Four megabytes exactly are read; a NUL ends the text, so these change nothing.
    std::filesystem::resize_file(large, bound);
    EXPECT_EQ(LoadError(table, large), "no error");
    EXPECT_EQ(CellsOf(table), CellsOf(SmallTable()));
}

} // namespace
} // namespace velmora
