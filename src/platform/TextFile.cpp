#include "platform/TextFile.h"

#include "platform/Cp1251.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace velmora {
namespace {

std::string Reason(int error) {
    return Utf8ToCp1251(std::strerror(error));
}

[[noreturn]] void CannotCreate(const std::string& path, int error) {
    throw PlatformError("Cannot create file \"" + Utf8ToCp1251(FullPath(path)) + "\". " + Reason(error));
}

[[noreturn]] void CannotOpen(const std::string& path, int error) {
    throw CannotOpenFile(path, Reason(error));
}

// Where the bytes go: the file a symbolic link points to, so that saving keeps the link.
std::string WriteTarget(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : resolved.string();
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The folder, not the file, is what stops a new file from being made there.
bool FolderRefuses(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool WriteAll(int fd, std::string_view bytes, const WriteSystemCalls& calls) {
    while (!bytes.empty()) {
        const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes into the existing target itself. A regular file is truncated first, so a failure part-way leaves
// it cut short: the price of a folder that allows no file beside it. Non-blocking, so that a pipe without
// a reader fails instead of hanging the window.
void WriteInPlace(const std::string& path, const std::string& target, std::string_view bytes, bool regular,
                  const WriteSystemCalls& calls) {
    const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | (regular ? O_TRUNC : 0));
    if (fd < 0) CannotCreate(path, errno);
    bool ok = WriteAll(fd, bytes, calls) && (!regular || fsync(fd) == 0);
    ok = close(fd) == 0 && ok;
    if (!ok) throw PlatformError("Stream write error");
}

std::string SizeText(size_t bytes) {
    constexpr size_t kMegabyte = 1024 * 1024;
    return bytes % kMegabyte == 0 ? std::to_string(bytes / kMegabyte) + " MB"
                                  : std::to_string(bytes) + " bytes";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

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
    const std::string target = WriteTarget(path);
    struct stat existing;
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) CannotCreate(path, EISDIR);
    // Replacing by rename would get past a read-only file (and root past any mode); a direct create would
    // not, so neither do we.
    if (exists && access(target.c_str(), W_OK) != 0) CannotCreate(path, errno);
    if (exists && (existing.st_mode & 0222) == 0) CannotCreate(path, EACCES);
    // A device or a pipe takes the bytes itself; a regular file renamed over it would break what the user
    // linked to.
    if (exists && !S_ISREG(existing.st_mode)) return WriteInPlace(path, target, bytes, false, calls);

    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        if (exists && FolderRefuses(errno)) return WriteInPlace(path, target, bytes, true, calls);
        CannotCreate(path, errno);
    }
    fchmod(fd, exists ? existing.st_mode & 07777 : NewFileMode());
    bool ok = WriteAll(fd, bytes, calls) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(temporary.c_str());
        throw PlatformError("Stream write error");
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        // A folder with the sticky bit lets no one rename over another user's file they may still write.
        if (exists && FolderRefuses(error)) return WriteInPlace(path, target, bytes, true, calls);
        CannotCreate(path, error);
    }
}

std::string ReadWholeFile(const std::string& path, size_t maxBytes) {
    // Non-blocking, so that opening a named pipe cannot hang the start before it is refused.
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) CannotOpen(path, errno);
    struct stat info;
    if (fstat(file.Get(), &info) != 0) CannotOpen(path, errno);
    if (S_ISDIR(info.st_mode)) CannotOpen(path, EISDIR);
    // Devices and pipes may never end; nothing is read from them.
    if (!S_ISREG(info.st_mode)) throw CannotOpenFile(path, "Not a regular file");
    auto tooLarge = [&] { return CannotOpenFile(path, "The file is larger than " + SizeText(maxBytes)); };
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) throw tooLarge();

    // Read in bounded pieces up to one byte past the bound, so that a file still growing is refused too.
    std::string content;
    char buffer[65536];
    for (;;) {
        const size_t room = std::min(sizeof buffer, maxBytes + 1 - content.size());
        const ssize_t got = read(file.Get(), buffer, room);
        if (got > 0) {
            content.append(buffer, static_cast<size_t>(got));
            if (content.size() > maxBytes) throw tooLarge();
        } else if (got == 0) {
            return content;
        } else if (errno != EINTR) {
            throw PlatformError("Stream read error");
        }
    }
}

bool FileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DeleteFileIfPresent(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

} // namespace velmora
