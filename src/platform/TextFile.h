#pragma once
#include <string>
#include <string_view>
#include <sys/types.h>

namespace velmora {

// Paths are in the file system's encoding (UTF-8); error texts are Windows-1251.

// Creates or replaces the file with exactly these bytes. The file is written beside its final name and
// renamed over it, so a failed write leaves a previous file as it was; a symbolic link is written through.
// An existing file that is read-only is refused. Throws PlatformError
// "Cannot create file "<full path>". <reason>" or, when writing fails after that, "Stream write error".
void WriteWholeFile(const std::string& path, std::string_view bytes);

// The whole content of a file; throws PlatformError "Cannot open file "<full path>". <reason>", or
// "Stream read error" when reading fails after the file was opened.
std::string ReadWholeFile(const std::string& path);

// True for anything but a directory, as the platform's test for a file is.
bool FileExists(const std::string& path);
bool DeleteFileIfPresent(const std::string& path);

// The absolute form of a relative path, as the platform names files in its messages.
std::string FullPath(const std::string& path);

// The write(2) that WriteWholeFile uses; a test puts a failing one in its place to play a full disk.
// Returns the one it replaces.
using WriteSystemCall = ssize_t (*)(int fd, const void* data, size_t size);
WriteSystemCall ReplaceWriteSystemCall(WriteSystemCall replacement);

} // namespace velmora
