#include "params/ParameterFile.h"

#include "platform/TextFile.h"

#include <string_view>
#include <vector>

namespace velmora {
namespace {

// Lines split at CR LF, a lone CR or a lone LF; a NUL ends the text; a line end at the very end adds no
// empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// One line into row `row`: each TAB-ended field into the next column. The TAB put after the line makes
// the last field TAB-ended too; a lone TAB that remains sets nothing, so a written line (ending in TAB)
// sets exactly the cells it came from.
void LoadLine(ParameterTable& table, int row, std::string_view line) {
    std::string rest(line);
    rest += '\t';
    std::string_view remaining = rest;
    for (int col = 0; remaining.size() > 1; ++col) {
        if (col >= table.ColCount()) table.SetColCount(col + 1);
        const size_t tab = remaining.find('\t');
        table.SetCell(col, row, remaining.substr(0, tab));
        remaining.remove_prefix(tab + 1);
    }
}

} // namespace

void SaveCellsToFile(const ParameterTable& table, const std::string& path) {
    std::string text;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int col = 0; col < table.ColCount(); ++col) {
            text += table.Cell(col, row);
            text += '\t';
        }
        text += "\r\n";
    }
    WriteWholeFile(path, text);
}

void LoadCellsFromFile(ParameterTable& table, const std::string& path) {
    const std::string content = ReadWholeFile(path);
    const std::vector<std::string_view> lines = SplitLines(content);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i);
        if (row >= table.RowCount()) table.SetRowCount(row + 1);
        LoadLine(table, row, lines[i]);
    }
}

} // namespace velmora
