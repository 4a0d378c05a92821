#include "params/ParameterFile.h"

#include "platform/TextFile.h"

#include <algorithm>
#include <string_view>

namespace velmora {
namespace {

// Far above any real table (the shipped ones have at most 10 rows and 2 columns), low enough that a junk
// file or one that never ends cannot exhaust memory.
constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
constexpr size_t kMaxCells = 1000000;

// Lines split at CR LF, a lone CR or a lone LF; a NUL ends the text; a line end at the very end adds no
// empty line.
template <typename Use> void ForEachLine(std::string_view text, Use use) {
    text = text.substr(0, text.find('\0'));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            use(text.substr(start));
            break;
        }
        use(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

// Each TAB-ended field of a line with its column. The TAB put after the line makes the last field
// TAB-ended too; a lone TAB that remains is no field, so a written line (ending in TAB) gives exactly the
// cells it came from.
template <typename Use> void ForEachField(std::string_view line, Use use) {
    std::string rest(line);
    rest += '\t';
    std::string_view remaining = rest;
    for (int col = 0; remaining.size() > 1; ++col) {
        const size_t tab = remaining.find('\t');
        use(col, remaining.substr(0, tab));
        remaining.remove_prefix(tab + 1);
    }
}

// The cells the table would have after loading the text.
size_t CellsAfterLoading(const ParameterTable& table, std::string_view text) {
    size_t rows = 0, columns = static_cast<size_t>(table.ColCount());
    ForEachLine(text, [&](std::string_view line) {
        ++rows;
        ForEachField(line, [&](int col, std::string_view) { columns = std::max(columns, size_t(col) + 1); });
    });
    return std::max(rows, static_cast<size_t>(table.RowCount())) * columns;
}

} // namespace

std::string CellsFileText(const ParameterTable& table) {
    std::string text;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int col = 0; col < table.ColCount(); ++col) {
            text += table.Cell(col, row);
            text += '\t';
        }
        text += "\r\n";
    }
    return text;
}

void SaveCellsToFile(const ParameterTable& table, const std::string& path) {
    WriteWholeFile(path, CellsFileText(table));
}

void LoadCellsFromFile(ParameterTable& table, const std::string& path) {
    const std::string content = ReadWholeFile(path, kMaxFileBytes);
    // Checked before anything changes, so that a refused file leaves the table as it was.
    if (CellsAfterLoading(table, content) > kMaxCells)
        throw CannotOpenFile(path, "The file would make the table larger than " + std::to_string(kMaxCells) +
                                       " cells");
    int row = 0;
    ForEachLine(content, [&](std::string_view line) {
        if (row >= table.RowCount()) table.SetRowCount(row + 1);
        ForEachField(line, [&](int col, std::string_view field) {
            if (col >= table.ColCount()) table.SetColCount(col + 1);
            table.SetCell(col, row, field);
        });
        ++row;
    });
}

} // namespace velmora
