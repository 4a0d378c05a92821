#pragma once
#include "platform/PlatformError.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace velmora {

// Paths are in the file system's encoding (UTF-8); error texts are Windows-1251.

// The system calls a whole-file write goes through; a test passes a failing one to play a full disk.
struct WriteSystemCalls {
    ssize_t (*write)(int fd, const void* data, size_t size) = ::write;
};

// Creates or replaces the file with exactly these bytes. The file is written beside its final name and
// renamed over it, so a failed write leaves a previous file as it was; a symbolic link is written through.
// Where the folder refuses a new file, an existing file the user may write gets its content replaced in
// place instead. An existing device or pipe is written into, without waiting, and never replaced.
// An existing file that is read-only is refused. Throws PlatformError
// "Cannot create file "<full path>". <reason>" or, when writing fails after that, "Stream write error".
void WriteWholeFile(const std::string& path, std::string_view bytes, const WriteSystemCalls& calls = {});

// The whole content of a regular file of at most maxBytes; throws PlatformError
// "Cannot open file "<full path>". <reason>" for a file that cannot be opened, is no regular file or is
// larger, or "Stream read error" when reading fails after the file was opened.
std::string ReadWholeFile(const std::string& path, size_t maxBytes);

// The error for a file that cannot be opened, with a Windows-1251 reason.
PlatformError CannotOpenFile(const std::string& path, std::string_view reason);

// True for anything but a directory, as the platform's test for a file is.
bool FileExists(const std::string& path);
bool DeleteFileIfPresent(const std::string& path);

// The absolute form of a relative path, as the platform names files in its messages.
std::string FullPath(const std::string& path);

} // namespace velmora
