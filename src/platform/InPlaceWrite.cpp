#include "platform/InPlaceWrite.h"

#include "platform/FileErrors.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <thread>

namespace velmora {
namespace {

constexpr auto kLockPoll = std::chrono::milliseconds(10);
constexpr int kLockPolls = 1000; // ten seconds: far longer than any save of ours takes

// Waits for another writer of the same file to finish. The lock goes with the descriptor's close. A file
// system that has no such locks is written without one.
void LockForWriting(const std::string& path, int fd) {
    for (int polls = 0; flock(fd, LOCK_EX | LOCK_NB) != 0;) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return;
        if (++polls == kLockPolls) CannotCreate(path, EWOULDBLOCK);
        std::this_thread::sleep_for(kLockPoll);
    }
}

// The bytes a write in place is about to replace, read through a second descriptor since the one the
// decision was made on is write-only.
std::string OldContent(const std::string& path, const struct stat& opened) {
    // Non-blocking, so that a pipe put under the name meanwhile cannot hang the open.
    Descriptor reader(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!reader.IsOpen()) CannotCreate(path, errno);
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

// Every step is tried even when one before it failed: a file cut to the old length is closer to what it
// was than the old bytes with the new tail after them.
void PutBack(int fd, std::string_view old, const WriteSystemCalls& calls) {
    WriteAt(fd, 0, old, calls);
    calls.ftruncate(fd, static_cast<off_t>(old.size()));
    calls.fsync(fd);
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

} // namespace

void WriteInPlace(const std::string& path, Descriptor& file, const struct stat& opened,
                  std::string_view bytes, const WriteSystemCalls& calls) {
    LockForWriting(path, file.Get());
    const std::string old = OldContent(path, opened);
    if (bytes.size() > old.size() && !WriteAt(file.Get(), old.size(), bytes.substr(old.size()), calls)) {
        calls.ftruncate(file.Get(), static_cast<off_t>(old.size()));
        StreamWriteFailed();
    }
    if (!Overwrite(file.Get(), bytes.substr(0, old.size()), bytes.size(), calls)) {
        PutBack(file.Get(), old, calls);
        StreamWriteFailed();
    }
    if (!file.Close()) StreamWriteFailed();
}

void WriteIntoDevice(Descriptor& file, std::string_view bytes, const WriteSystemCalls& calls) {
    const SigpipeHeld noSigpipe;
    const bool written = WriteAll(file.Get(), bytes, calls);
    if (!file.Close() || !written) StreamWriteFailed();
}

} // namespace velmora
