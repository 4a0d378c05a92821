#include "platform/TextFile.h"

#include "platform/Cp1251.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <utility>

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

[[noreturn]] void StreamWriteFailed() {
    throw PlatformError("Stream write error");
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // False when closing reports an error: some file systems tell of a failed write only then.
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || close(fd) == 0;
    }

private:
    int fd_;
};

// Where the bytes go: the file a symbolic link names, also when it doesn't exist yet, so that saving makes
// it and keeps the link, as a plain create would. A relative link is read from the link's folder.
std::string WriteTarget(const std::string& path) {
    constexpr int kMaxLinks = 40; // as the kernel allows
    std::filesystem::path target = path;
    for (int links = 0;; ++links) {
        std::error_code notALink;
        const std::filesystem::path next = std::filesystem::read_symlink(target, notALink);
        if (notALink) return target.string();
        if (links == kMaxLinks) CannotCreate(path, ELOOP);
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

std::string FolderOf(const std::string& target) {
    return target.substr(0, target.rfind('/') + 1);
}

// Without O_CREAT, so that what is there decides; -1 with errno ENOENT when nothing is. Opened
// non-blocking, so that a pipe without a reader fails at once instead of hanging the window, then made
// blocking, so that a reader gets everything.
int OpenExistingForWriting(const std::string& target) {
    const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fd;
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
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
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool WriteAt(int fd, size_t offset, std::string_view bytes, const WriteSystemCalls& calls) {
    return lseek(fd, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset) &&
           WriteAll(fd, bytes, calls);
}

// Reads until the end or until `limit` bytes are in; false when reading fails.
bool ReadUpTo(int fd, size_t limit, std::string& content) {
    char buffer[65536];
    while (content.size() < limit) {
        const ssize_t got = read(fd, buffer, std::min(sizeof buffer, limit - content.size()));
        if (got == 0) return true;
        if (got > 0)
            content.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

// A file under a short hidden name in the target's folder, so that a target of any length the folder allows
// can be replaced. Removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& folder)
        : name_(folder + ".velmora-XXXXXX"), file_(mkstemp(name_.data())), error_(errno),
          made_(file_.Get() >= 0) {}
    ~TemporaryFile() {
        if (made_ && !placed_) unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Why it could not be made, when Get() is -1.
    int Error() const { return error_; }
    int Get() const { return file_.Get(); }
    bool Close() { return file_.Close(); }
    bool RenameTo(const std::string& target) {
        placed_ = rename(name_.c_str(), target.c_str()) == 0;
        return placed_;
    }

private:
    std::string name_;
    Descriptor file_;
    int error_;
    bool made_;
    bool placed_ = false;
};

// Only root may give a file away, and only a member may give it its group. False when neither is allowed:
// the file then has what a plain create would give it, which is no error.
bool KeepOwnerAndGroup(int fd, const struct stat& existing) {
    return fchown(fd, existing.st_uid, existing.st_gid) == 0 ||
           fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0;
}

// So that the new name survives a power cut. A folder that cannot be opened for reading, or a file system
// that cannot sync one, leaves that to the system and is no error.
void SyncFolder(const std::string& folder, const WriteSystemCalls& calls) {
    Descriptor opened(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.Get() >= 0 && calls.fsync(opened.Get()) != 0 && errno != EINVAL) StreamWriteFailed();
}

// Writes a new file beside the target and renames it over the target, so that a failure leaves a previous
// file as it was. False, with nothing changed, when the folder refuses that and the `existing` file is left
// to be written in place.
bool ReplaceByRename(const std::string& path, const std::string& target, const struct stat* existing,
                     std::string_view bytes, const WriteSystemCalls& calls) {
    const std::string folder = FolderOf(target);
    TemporaryFile temporary(folder);
    if (temporary.Get() < 0) {
        if (existing && FolderRefuses(temporary.Error())) return false;
        CannotCreate(path, temporary.Error());
    }
    // The owner first: giving a file away clears its set-user-ID and set-group-ID bits.
    if (existing) KeepOwnerAndGroup(temporary.Get(), *existing);
    if (fchmod(temporary.Get(), existing ? existing->st_mode & 07777 : NewFileMode()) != 0)
        CannotCreate(path, errno);
    const bool written = WriteAll(temporary.Get(), bytes, calls) && calls.fsync(temporary.Get()) == 0;
    if (!temporary.Close() || !written) StreamWriteFailed();
    if (!temporary.RenameTo(target)) {
        // A folder with the sticky bit lets no one rename over another user's file they may still write.
        if (existing && FolderRefuses(errno)) return false;
        CannotCreate(path, errno);
    }
    SyncFolder(folder, calls);
    return true;
}

// The bytes a write in place is about to replace. Read through a second descriptor, since the one the
// decision was made on is write-only; a file that cannot be read back is refused rather than risked.
std::string OldContent(const std::string& path, const std::string& target, const struct stat& opened) {
    // Non-blocking, so that a pipe put under the name meanwhile cannot hang the open.
    Descriptor reader(open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (reader.Get() < 0) CannotCreate(path, errno);
    struct stat info;
    if (fstat(reader.Get(), &info) != 0) CannotCreate(path, errno);
    // Another file took the name since it was opened for writing; a later try meets that one.
    if (info.st_dev != opened.st_dev || info.st_ino != opened.st_ino) CannotCreate(path, EAGAIN);
    std::string content;
    if (!ReadUpTo(reader.Get(), std::string::npos, content)) CannotCreate(path, errno);
    return content;
}

// The head of the content from the start, cut to its length, synced.
bool Overwrite(int fd, std::string_view head, size_t length, const WriteSystemCalls& calls) {
    return WriteAt(fd, 0, head, calls) && calls.ftruncate(fd, static_cast<off_t>(length)) == 0 &&
           calls.fsync(fd) == 0;
}

// Replaces the content of the opened file itself. The part past the old end is written first, so a full
// disk shows before any old byte changed; should a write fail after that anyway (a file system that
// allocates anew on every write), the old bytes are put back.
void WriteInPlace(const std::string& path, const std::string& target, Descriptor& file,
                  const struct stat& opened, std::string_view bytes, const WriteSystemCalls& calls) {
    const std::string old = OldContent(path, target, opened);
    if (bytes.size() > old.size() && !WriteAt(file.Get(), old.size(), bytes.substr(old.size()), calls)) {
        calls.ftruncate(file.Get(), static_cast<off_t>(old.size()));
        StreamWriteFailed();
    }
    if (!Overwrite(file.Get(), bytes.substr(0, old.size()), bytes.size(), calls)) {
        Overwrite(file.Get(), old, old.size(), calls);
        StreamWriteFailed();
    }
    if (!file.Close()) StreamWriteFailed();
}

// While it lives, a pipe whose reader went away fails the write (EPIPE) instead of ending the program with
// SIGPIPE and everything the user typed. Only this thread's signal mask changes; a SIGPIPE the write raised
// is taken off it again before the mask is restored.
class SigpipeHeld {
public:
    SigpipeHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~SigpipeHeld() {
        const timespec now{};
        if (!pendingBefore_)
            while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
            }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

private:
    sigset_t pipe_, previous_;
    bool pendingBefore_;
};

// A device or a pipe takes the bytes itself and has nothing to sync. It is never replaced: a regular file
// renamed over it would break what the user linked to.
void WriteIntoDevice(Descriptor& file, std::string_view bytes, const WriteSystemCalls& calls) {
    const SigpipeHeld noSigpipe;
    const bool written = WriteAll(file.Get(), bytes, calls);
    if (!file.Close() || !written) StreamWriteFailed();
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
    const std::string target = WriteTarget(path);
    Descriptor file(OpenExistingForWriting(target));
    if (file.Get() < 0) {
        if (errno != ENOENT) CannotCreate(path, errno);
        ReplaceByRename(path, target, nullptr, bytes, calls);
        return;
    }
    struct stat opened;
    if (fstat(file.Get(), &opened) != 0) CannotCreate(path, errno);
    if (!S_ISREG(opened.st_mode)) return WriteIntoDevice(file, bytes, calls);
    // Replacing by rename would get root past a read-only file; a direct create would not, so neither do we.
    if ((opened.st_mode & 0222) == 0) CannotCreate(path, EACCES);
    if (!ReplaceByRename(path, target, &opened, bytes, calls))
        WriteInPlace(path, target, file, opened, bytes, calls);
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

    // Read up to one byte past the bound, so that a file still growing is refused too.
    std::string content;
    if (!ReadUpTo(file.Get(), maxBytes + 1, content)) throw PlatformError("Stream read error");
    if (content.size() > maxBytes) throw tooLarge();
    return content;
}

bool FileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DeleteFileIfPresent(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

} // namespace velmora
