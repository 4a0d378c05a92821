#include "platform/TextFile.h"

#include "platform/Cp1251.h"
#include "platform/PlatformError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

WriteSystemCall writeSystemCall = ::write;

std::string Reason(int error) {
    return Utf8ToCp1251(std::strerror(error));
}

[[noreturn]] void CannotCreate(const std::string& path, int error) {
    throw PlatformError("Cannot create file \"" + Utf8ToCp1251(FullPath(path)) + "\". " + Reason(error));
}

[[noreturn]] void CannotOpen(const std::string& path, int error) {
    throw PlatformError("Cannot open file \"" + Utf8ToCp1251(FullPath(path)) + "\". " + Reason(error));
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

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = writeSystemCall(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

std::string FullPath(const std::string& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    const std::string target = WriteTarget(path);
    struct stat existing;
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) CannotCreate(path, EISDIR);
    // Replacing by rename would get past a read-only file (and root past any mode); a direct create would
    // not, so neither do we.
    if (exists && access(target.c_str(), W_OK) != 0) CannotCreate(path, errno);
    if (exists && (existing.st_mode & 0222) == 0) CannotCreate(path, EACCES);

    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) CannotCreate(path, errno);
    fchmod(fd, exists ? existing.st_mode & 07777 : NewFileMode());
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(temporary.c_str());
        throw PlatformError("Stream write error");
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        CannotCreate(path, error);
    }
}

std::string ReadWholeFile(const std::string& path) {
    // Non-blocking, so that a named pipe without a writer reads as empty instead of hanging the start.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) CannotOpen(path, errno);
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        CannotOpen(path, EISDIR);
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            content.append(buffer, static_cast<size_t>(got));
        } else if (got == 0 || errno == EAGAIN) {
            break;
        } else if (errno != EINTR) {
            close(fd);
            throw PlatformError("Stream read error");
        }
    }
    close(fd);
    return content;
}

bool FileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DeleteFileIfPresent(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

WriteSystemCall ReplaceWriteSystemCall(WriteSystemCall replacement) {
    WriteSystemCall previous = writeSystemCall;
    writeSystemCall = replacement;
    return previous;
}

} // namespace velmora
