/*
 * Resolves a path one symbolic link at a time: Locate splits off the last name, examines it
 * without following it and, if it is a link, splits the link's text from the folder just opened.
 * Errors name the caller's path, not the link's text.
 */
#include "platform/FilePlace.h"

#include "platform/FileErrors.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>

namespace velmora {
namespace {

constexpr int kMaxLinks = 40; // as the kernel allows

std::string LinkText(const std::string& path, const FilePlace& link, const WriteSystemCalls& calls) {
    std::string text(PATH_MAX, '\0');
    const ssize_t length = calls.readlinkat(link.folder.Get(), link.name.c_str(), text.data(), text.size());
    if (length < 0) CannotCreate(path, errno);
    // readlinkat cuts a long text silently, so a full buffer may hold only part of it.
    if (static_cast<size_t>(length) == text.size()) CannotCreate(path, ENAMETOOLONG);
    if (length == 0) CannotCreate(path, ENOENT);
    text.resize(static_cast<size_t>(length));
    return text;
}

// The folder part and the last name of `name`, the folder opened from `from` (-1: the current one).
FilePlace Split(const std::string& path, const std::string& name, int from, const WriteSystemCalls& calls) {
    const size_t slash = name.rfind('/');
    FilePlace place;
    place.name = slash == std::string::npos ? name : name.substr(slash + 1);
    // "folder/" names a folder, which a save cannot make.
    if (place.name.empty()) CannotCreate(path, EISDIR);
    // The slash is kept so that "/a" gives the folder "/", not an empty name.
    const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
    place.folder = Descriptor(
        calls.openat(from < 0 ? AT_FDCWD : from, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0));
    if (!place.folder.IsOpen()) CannotCreate(path, errno);
    return place;
}

} // namespace

FilePlace Locate(const std::string& path, const WriteSystemCalls& calls) {
    FilePlace place = Split(path, path, -1, calls);
    for (int links = 0;; ++links) {
        struct stat info;
        if (calls.fstatat(place.folder.Get(), place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) CannotCreate(path, errno);
            return place;
        }
        if (!S_ISLNK(info.st_mode)) {
            place.existing = info;
            return place;
        }
        // The 40th link is still followed; the 41st fails.
        if (links == kMaxLinks) CannotCreate(path, ELOOP);
        const std::string text = LinkText(path, place, calls);
        // Split opens the next folder before the assignment closes the current one, which a
        // relative link needs; an absolute one ignores it.
        place = Split(path, text, place.folder.Get(), calls);
    }
}

} // namespace velmora
