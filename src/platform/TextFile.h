#pragma once
#include "platform/PlatformError.h"

#include <cstddef>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace velmora {

// Paths are in the file system's encoding (UTF-8); error texts are Windows-1251.

// The system calls a whole-file write goes through; a test passes failing ones to play a full disk, a
// flaky disk or a file system that refuses what FAT refuses, at each step.
struct WriteSystemCalls {
    ssize_t (*write)(int fd, const void* data, size_t size) = ::write;
    int (*fsync)(int fd) = ::fsync;
    int (*ftruncate)(int fd, off_t length) = ::ftruncate;
    int (*openat)(int folder, const char* name, int flags, mode_t mode) = [](int folder, const char* name,
                                                                             int flags, mode_t mode) {
        return ::openat(folder, name, flags, mode);
    };
    int (*fstatat)(int folder, const char* name, struct stat* info, int flags) = ::fstatat;
    ssize_t (*readlinkat)(int folder, const char* name, char* text, size_t size) = ::readlinkat;
    int (*fchmod)(int fd, mode_t mode) = ::fchmod;
    int (*renameat)(int fromFolder, const char* from, int toFolder, const char* to) = ::renameat;
};

// Creates or replaces the file with exactly these bytes. The name is opened first, as the system resolves
// it and without creating anything, and what was opened decides how:
// - nothing there yet: a new file is made as a plain create makes it (mode 0666 less the umask, or the
//   folder's default ACL) and given its name only once it holds every byte and is synced. A symbolic link
//   to a file not there yet is followed by hand, so that the file is made where the link points and the
//   link stays.
// - a regular file: replaced by such a new file, renamed over it, so that a failed or killed write leaves
//   the old one as it was; the new file takes the old one's owner, group and mode, and the folder is synced
//   so that the new name survives a power cut. Where a rename could not keep what is there — the folder
//   allows no new file, the file has other links or none, its owner, group or mode can't be given to a new
//   file, it is mounted on its own, or the name no longer leads to it — its content is replaced in place
//   instead (see WriteInPlace).
// - a device or a pipe: written into, waiting until a reader took everything, and never replaced. A pipe
//   without a reader fails at once.
// A new file is made unnamed where the file system allows, so that a killed save leaves nothing behind;
// elsewhere under a short hidden name beside the target. A read-only file is refused, also as root. Throws
// PlatformError "Cannot create file "<full path>". <reason>" or, when writing fails after that,
// "Stream write error".
void WriteWholeFile(const std::string& path, std::string_view bytes, const WriteSystemCalls& calls = {});

// The whole content of a regular file of at most maxBytes; throws PlatformError
// "Cannot open file "<full path>". <reason>" for a file that cannot be opened, is no regular file or is
// larger, or "Stream read error" when reading fails after the file was opened.
std::string ReadWholeFile(const std::string& path, size_t maxBytes);

// The error for a file that cannot be opened, with a Windows-1251 reason.
PlatformError CannotOpenFile(const std::string& path, std::string_view reason);

// True for anything but a directory, as the platform's test for a file is. Only "no such file" and "a
// folder on the way is no folder" mean that nothing is there: any other error throws the
// "Cannot open file" error, since the file may well be there.
bool FileExists(const std::string& path);
bool DeleteFileIfPresent(const std::string& path);

// Who a file is: the same file reached under another name or through a link has the same identity.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
// What a path names, links followed: its identity where the system could tell, and whether the system
// said that nothing is there.
struct FileLookup {
    std::optional<FileIdentity> identity;
    bool nothingThere = false;
};
FileLookup LookUp(const std::string& path);

// The absolute form of a relative path, as the platform names files in its messages.
std::string FullPath(const std::string& path);

} // namespace velmora
