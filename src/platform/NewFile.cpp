#include "platform/NewFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace velmora {
namespace {

constexpr mode_t kPlainCreateMode = 0666;
constexpr int kHiddenNameTries = 100;

// A name of its own in the folder, short so that a target name of any length the folder allows still fits.
std::string HiddenName() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::string name = ".velmora-";
    for (int i = 0; i < 6; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

// An unnamed file can only be given a name through /proc, unless the process may link any open file.
bool UnnamedFilesCanBeNamed() {
    return access("/proc/self/fd", X_OK) == 0;
}

// File systems that make no unnamed files say so in one of these ways.
bool RefusesUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

NewFile::NewFile(const FilePlace& place, const WriteSystemCalls& calls) : place_(place), calls_(calls) {
    const int folder = place.folder.Get();
    if (UnnamedFilesCanBeNamed()) {
        file_ = Descriptor(calls.openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kPlainCreateMode));
        if (file_.IsOpen() || !RefusesUnnamedFiles(errno)) {
            error_ = errno;
            return;
        }
    }
    for (int tries = 0; tries < kHiddenNameTries; ++tries) {
        const std::string name = HiddenName();
        file_ = Descriptor(
            calls.openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPlainCreateMode));
        error_ = errno;
        if (file_.IsOpen()) {
            hiddenName_ = name;
            return;
        }
        if (error_ != EEXIST) return;
    }
}

NewFile::~NewFile() {
    file_.Close();
    if (!Unnamed() && !placed_) unlinkat(place_.folder.Get(), hiddenName_.c_str(), 0);
}

bool NewFile::TakeOwnerAndModeOf(const struct stat& replaced) {
    struct stat made;
    if (fstat(file_.Get(), &made) != 0) return false;
    const uid_t owner = made.st_uid == replaced.st_uid ? static_cast<uid_t>(-1) : replaced.st_uid;
    const gid_t group = made.st_gid == replaced.st_gid ? static_cast<gid_t>(-1) : replaced.st_gid;
    if ((owner != static_cast<uid_t>(-1) || group != static_cast<gid_t>(-1)) &&
        fchown(file_.Get(), owner, group) != 0)
        return false;
    // After the owner: giving a file away clears its set-user-ID and set-group-ID bits.
    const mode_t mode = replaced.st_mode & 07777;
    return (made.st_mode & 07777) == mode || calls_.fchmod(file_.Get(), mode) == 0;
}

bool NewFile::Fill(std::string_view bytes) {
    const bool written = WriteAll(file_.Get(), bytes, calls_) && calls_.fsync(file_.Get()) == 0;
    // An unnamed file takes its name through its descriptor, so it stays open until then; being synced, its
    // close has nothing left to tell.
    return (Unnamed() || file_.Close()) && written;
}

bool NewFile::LinkUnder(const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(file_.Get());
    return linkat(AT_FDCWD, self.c_str(), place_.folder.Get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool NewFile::TakeName(bool replacing) {
    const int folder = place_.folder.Get();
    if (Unnamed()) {
        if (!replacing) {
            placed_ = LinkUnder(place_.name);
            return placed_;
        }
        // A link cannot replace a name, so the file takes a hidden one first and is renamed from there.
        for (int tries = 0; hiddenName_.empty(); ++tries) {
            const std::string name = HiddenName();
            if (LinkUnder(name))
                hiddenName_ = name;
            else if (errno != EEXIST || tries == kHiddenNameTries)
                return false;
        }
    }
    placed_ = calls_.renameat(folder, hiddenName_.c_str(), folder, place_.name.c_str()) == 0;
    return placed_;
}

} // namespace velmora
