#pragma once
#include "params/ParameterTable.h"

#include <string>

namespace velmora {

// The whole table as TAB-separated Windows-1251 lines (each cell followed by TAB, each row by CR LF).
std::string CellsFileText(const ParameterTable& table);
// Writes CellsFileText into the file.
void SaveCellsToFile(const ParameterTable& table, const std::string& path);
// Reads a file written so into the table from cell [0,0]; rows and columns grow as the file needs.
// A file that is no regular file, is larger than 4 MB or would grow the table past a million cells is
// refused with PlatformError "Cannot open file "<full path>". <reason>", the table unchanged.
void LoadCellsFromFile(ParameterTable& table, const std::string& path);

} // namespace velmora
