#pragma once
#include "platform/PlatformError.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace velmora {

// Paths are in the file system's encoding (UTF-8); error texts are Windows-1251.

// The system calls a whole-file write goes through; a test passes failing ones to play a full disk or a
// failing sync at each step.
struct WriteSystemCalls {
    ssize_t (*write)(int fd, const void* data, size_t size) = ::write;
    int (*fsync)(int fd) = ::fsync;
    int (*ftruncate)(int fd, off_t length) = ::ftruncate;
};

// Creates or replaces the file with exactly these bytes. The name is opened first, without creating it, and
// what was opened decides how:
// - nothing there yet, or a regular file: the bytes go into a new file in the same folder, which is synced
//   and renamed over the name, so a failed write leaves a previous file as it was. The previous file's mode,
//   and where the system allows its owner and group, are kept; the folder is synced so that the new name
//   survives a power cut.
// - a regular file where the folder allows no such rename (a read-only folder, another user's file in a
//   sticky folder): its content is replaced in place. The new length is reserved before any old byte
//   changes and the old bytes are put back when writing fails after that, so the file is never left cut
//   short; a file that cannot be read back is refused.
// - a device or a pipe: written into, waiting until a reader took everything, and never replaced. A pipe
//   without a reader fails at once.
// A symbolic link is written through, also to a file that doesn't exist yet, and stays a link. A read-only
// file is refused, also as root. Throws PlatformError "Cannot create file "<full path>". <reason>" or, when
// writing fails after that, "Stream write error".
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
