#pragma once
#include <string>
#include <string_view>

namespace velmora {

// Cells, documents and files hold 8-bit Windows-1251 text; the window and the file system speak UTF-8.
// A character with no Windows-1251 form becomes '?'.
std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view cp1251);

} // namespace velmora
