#include "platform/TextFile.h"

#include "platform/Cp1251.h"
#include "platform/PlatformError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

std::string Reason(int error) { return Utf8ToCp1251(std::strerror(error)); }

[[noreturn]] void CannotCreate(const std::string& path, int error) {
    throw PlatformError("Cannot create file \"" + Utf8ToCp1251(FullPath(path)) + "\". " + Reason(error));
}

// Mode for a new file: the one the file already has, else what the user's umask allows.
mode_t ModeFor(const std::string& path) {
    struct stat existing;
    if (stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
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
    // A read-only file is not replaced behind the user's back, as a direct open would refuse it too.
    if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) CannotCreate(path, errno);
    struct stat target;
    if (stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) CannotCreate(path, EISDIR);

    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) CannotCreate(path, errno);
    fchmod(fd, ModeFor(path));
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    if (!ok) {
        unlink(temporary.c_str());
        throw PlatformError("Stream write error");
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        CannotCreate(path, error);
    }
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        int error = errno;
        throw PlatformError("Cannot open file \"" + Utf8ToCp1251(FullPath(path)) + "\". " + Reason(error));
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool FileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DeleteFileIfPresent(const std::string& path) { return unlink(path.c_str()) == 0; }

} // namespace velmora
