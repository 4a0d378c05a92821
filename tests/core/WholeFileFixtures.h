#pragma once
#include "AsUnprivilegedUser.h"
#include "ConversionError.h"
#include "FileFixtures.h"
#include "TempFolder.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <sys/stat.h>

namespace velmora::testing {

// For checks in a child process, which reports nothing but its exit code.
inline bool Same(const std::string& got, const std::string& expected) {
    if (got != expected) std::cerr << "got: " << got << "\nexpected: " << expected << '\n';
    return got == expected;
}

// Lets the unprivileged user into the temp folder (root makes it for root alone).
inline void LetEveryoneIn(const TempFolder& folder) {
    chmod(folder.Path().c_str(), 0755);
}

// A folder the unprivileged user may enter and read but not write, inside a fresh temp folder.
inline std::string LockedFolder(const TempFolder& folder) {
    LetEveryoneIn(folder);
    const std::string locked = folder.File("locked");
    std::filesystem::create_directory(locked);
    return locked;
}

// A file with this content and mode in a locked folder: the unprivileged user can only write it in place.
inline std::string FileInLockedFolder(const TempFolder& folder, const std::string& content,
                                      mode_t mode = 0666) {
    const std::string locked = LockedFolder(folder), path = locked + "/ParamGrid.txt";
    WriteBytes(path, content);
    chmod(path.c_str(), mode);
    chmod(locked.c_str(), 0555);
    return path;
}

inline struct stat StatOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info;
}

inline ino_t InodeOf(const std::string& path) {
    return StatOf(path).st_ino;
}

// Whether the file holds exactly `expected`; a mismatch tells its size and beginning rather than all of it.
inline ::testing::AssertionResult Holds(const std::string& path, const std::string& expected) {
    const std::string got = TempFolder::Read(path);
    if (got == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << path << " holds " << got.size() << " bytes beginning \"" << got.substr(0, 40) << "\"";
}

inline long EntriesIn(const std::filesystem::path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

// Bytes that show whether any part went missing or out of order.
inline std::string Numbered(size_t size) {
    std::string bytes;
    for (size_t line = 0; bytes.size() < size; ++line)
        bytes += std::to_string(line) + "\t1.5\r\n";
    bytes.resize(size);
    return bytes;
}

// Plays a system that fails the n-th call through the write, fsync and ftruncate seams, counted from 1, and
// where the failure stays, every one after it too: a write then puts half its bytes down and reports a
// full disk, an fsync or ftruncate reports an I/O error. A forked child inherits the count.
inline int callsUntilFailure = 0;
inline bool failureStays = false;

inline bool ThisCallFails() {
    --callsUntilFailure;
    return callsUntilFailure == 0 || (failureStays && callsUntilFailure < 0);
}

inline ssize_t WriteOrFillTheDisk(int fd, const void* data, size_t size) {
    if (!ThisCallFails()) return ::write(fd, data, size);
    [[maybe_unused]] const ssize_t putDown = ::write(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
}

inline int FsyncOrFail(int fd) {
    if (!ThisCallFails()) return ::fsync(fd);
    errno = EIO;
    return -1;
}

inline int FtruncateOrFail(int fd, off_t length) {
    if (!ThisCallFails()) return ::ftruncate(fd, length);
    errno = EIO;
    return -1;
}

inline WriteSystemCalls FailingAt(int call, bool stays = false) {
    callsUntilFailure = call;
    failureStays = stays;
    WriteSystemCalls calls;
    calls.write = WriteOrFillTheDisk;
    calls.fsync = FsyncOrFail;
    calls.ftruncate = FtruncateOrFail;
    return calls;
}

// A file system that makes no unnamed files and refuses every chmod, as FAT and exFAT do (the FUSE driver
// says ENOSYS).
inline WriteSystemCalls LikeFat() {
    WriteSystemCalls calls;
    calls.openat = [](int folder, const char* name, int flags, mode_t mode) {
        if ((flags & O_TMPFILE) == O_TMPFILE) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return ::openat(folder, name, flags, mode);
    };
    calls.fchmod = [](int, mode_t) {
        errno = ENOSYS;
        return -1;
    };
    return calls;
}

// The mode a plain create gives a new file under the current umask.
inline mode_t PlainCreateMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace velmora::testing
