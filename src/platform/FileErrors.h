#pragma once
#include <string>

namespace velmora {

// The errors of a whole-file write, as the platform words them; texts are Windows-1251.
[[noreturn]] void CannotCreate(const std::string& path, int error);
[[noreturn]] void StreamWriteFailed();
// The system's reason for an error number.
std::string ReasonOf(int error);

} // namespace velmora
