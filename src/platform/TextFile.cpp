#include "platform/TextFile.h"

#include "platform/Cp1251.h"
#include "platform/DescriptorIo.h"
#include "platform/FileErrors.h"
#include "platform/FilePlace.h"
#include "platform/InPlaceWrite.h"
#include "platform/NewFile.h"

#include <cerrno>
#include <filesystem>

namespace velmora {
namespace {

bool MeansNothingThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// The folder, not the file, is what stops a new file from being made there or renamed over the old one.
bool FolderRefuses(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Without O_CREAT, so that what is there decides; -1 with errno ENOENT when nothing is. Opened
// non-blocking, so that a pipe without a reader fails at once instead of hanging the window, then made
// blocking, so that a reader gets everything.
Descriptor OpenExistingForWriting(const std::string& path) {
    Descriptor file(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen()) return file;
    const int flags = fcntl(file.Get(), F_GETFL);
    if (flags < 0 || fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        file.Close();
        errno = error;
    }
    return file;
}

// So that the new name survives a power cut. A folder that cannot be opened for reading, or a file system
// that cannot sync one, leaves that to the system and is no error.
void SyncFolder(const FilePlace& place, const WriteSystemCalls& calls) {
    Descriptor folder(openat(place.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen() && calls.fsync(folder.Get()) != 0 && errno != EINVAL) StreamWriteFailed();
}

void CreateNew(const std::string& path, const FilePlace& place, std::string_view bytes,
               const WriteSystemCalls& calls) {
    // Something took the name since the first look found nothing.
    if (place.existing) CannotCreate(path, EEXIST);
    NewFile fresh(place, calls);
    if (fresh.Get() < 0) CannotCreate(path, fresh.Error());
    if (!fresh.Fill(bytes)) StreamWriteFailed();
    if (!fresh.TakeName(false)) CannotCreate(path, errno);
    SyncFolder(place, calls);
}

// Replaces the opened file by a new one under its name. False, with nothing changed, where a rename could
// not keep what is there; the reasons that can be known are checked before any byte is written.
bool ReplaceByRename(const std::string& path, const struct stat& opened, std::string_view bytes,
                     const WriteSystemCalls& calls) {
    // A hard link would keep the old content, and a file with no name left (/dev/fd/N of a deleted
    // file) has nothing to rename over.
    if (opened.st_nlink != 1) return false;
    const FilePlace place = Locate(path, calls);
    // The name leads elsewhere: a link whose text is no path (/proc/self/fd/N), or a file moved meanwhile.
    if (!place.existing || !SameFile(*place.existing, opened)) return false;
    NewFile fresh(place, calls);
    if (fresh.Get() < 0) {
        if (FolderRefuses(fresh.Error())) return false;
        CannotCreate(path, fresh.Error());
    }
    // Another user's file (in a sticky folder too, whose rules would refuse the rename), a group the user
    // is no member of, or a mode the file system refuses, as FAT does.
    if (!fresh.TakeOwnerAndModeOf(opened)) return false;
    if (!fresh.Fill(bytes)) StreamWriteFailed();
    if (!fresh.TakeName(true)) {
        // A file mounted on its own name cannot be renamed over; a folder's rules may refuse it too.
        if (errno == EBUSY || FolderRefuses(errno)) return false;
        CannotCreate(path, errno);
    }
    SyncFolder(place, calls);
    return true;
}

std::string SizeText(size_t bytes) {
    constexpr size_t kMegabyte = 1024 * 1024;
    return bytes % kMegabyte == 0 ? std::to_string(bytes / kMegabyte) + " MB"
                                  : std::to_string(bytes) + " bytes";
}

} // namespace

PlatformError CannotOpenFile(const std::string& path, std::string_view reason) {
    return PlatformError("Cannot open file \"" + Utf8ToCp1251(FullPath(path)) + "\". " + std::string(reason));
}

std::string FullPath(const std::string& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

void WriteWholeFile(const std::string& path, std::string_view bytes, const WriteSystemCalls& calls) {
    Descriptor file = OpenExistingForWriting(path);
    if (!file.IsOpen()) {
        if (errno != ENOENT) CannotCreate(path, errno);
        return CreateNew(path, Locate(path, calls), bytes, calls);
    }
    struct stat opened;
    if (fstat(file.Get(), &opened) != 0) CannotCreate(path, errno);
    if (!S_ISREG(opened.st_mode)) return WriteIntoDevice(file, bytes, calls);
    // Replacing by rename would get root past a read-only file; a direct create would not, so neither do we.
    if ((opened.st_mode & 0222) == 0) CannotCreate(path, EACCES);
    if (!ReplaceByRename(path, opened, bytes, calls)) WriteInPlace(path, file, opened, bytes, calls);
}

std::string ReadWholeFile(const std::string& path, size_t maxBytes) {
    // Non-blocking, so that opening a named pipe cannot hang the start before it is refused.
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.IsOpen()) throw CannotOpenFile(path, ReasonOf(errno));
    struct stat info;
    if (fstat(file.Get(), &info) != 0) throw CannotOpenFile(path, ReasonOf(errno));
    if (S_ISDIR(info.st_mode)) throw CannotOpenFile(path, ReasonOf(EISDIR));
    // Devices and pipes may never end; nothing is read from them.
    if (!S_ISREG(info.st_mode)) throw CannotOpenFile(path, "Not a regular file");
    auto tooLarge = [&] { return CannotOpenFile(path, "The file is larger than " + SizeText(maxBytes)); };
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) throw tooLarge();

    // Read up to one byte past the bound, so that a file still growing is refused too.
    std::string content;
    if (!ReadUpTo(file.Get(), maxBytes + 1, content)) throw PlatformError("Stream read error");
    if (content.size() > maxBytes) throw tooLarge();
    return content;
}

bool FileExists(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0) return !S_ISDIR(info.st_mode);
    if (MeansNothingThere(errno)) return false;
    throw CannotOpenFile(path, ReasonOf(errno));
}

FileLookup LookUp(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0) return {FileIdentity{info.st_dev, info.st_ino}, false};
    return {std::nullopt, MeansNothingThere(errno)};
}

bool DeleteFileIfPresent(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

} // namespace velmora
