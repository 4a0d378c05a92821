#pragma once
#include <string>
#include <string_view>

namespace velmora {

// Paths are in the file system's encoding (UTF-8); error texts are Windows-1251.

// Creates or replaces the file with exactly these bytes. The file is written beside its final name and
// renamed over it, so a failed write leaves a previous file as it was. Throws PlatformError
// "Cannot create file "<full path>". <reason>" or "Stream write error".
void WriteWholeFile(const std::string& path, std::string_view bytes);

// The whole content of a file; throws PlatformError "Cannot open file "<path>". <reason>".
std::string ReadWholeFile(const std::string& path);

bool FileExists(const std::string& path);
bool DeleteFileIfPresent(const std::string& path);

// The absolute form of a relative path, as the platform names files in its messages.
std::string FullPath(const std::string& path);

} // namespace velmora
