/*
 * Turns the partial transfers of the raw system calls into whole ones. Writes go through the
 * replaceable calls, while seeking and reading use the system directly.
 */
#include "platform/DescriptorIo.h"

#include <algorithm>
#include <cerrno>

namespace velmora {

bool WriteAll(int fd, std::string_view bytes, const WriteSystemCalls& calls) {
    while (!bytes.empty()) {
        const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // Zero fails too: bytes are still left, and trying again might never end.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool WriteAt(int fd, size_t offset, std::string_view bytes, const WriteSystemCalls& calls) {
    return lseek(fd, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset) &&
           WriteAll(fd, bytes, calls);
}

bool ReadUpTo(int fd, size_t limit, std::string& content) {
    char buffer[65536];
    while (content.size() < limit) {
        // What `content` already holds counts toward `limit`: with 70 bytes in and a limit of 100,
        // at most 30 are asked for.
        const ssize_t got = read(fd, buffer, std::min(sizeof buffer, limit - content.size()));
        if (got == 0) return true;
        if (got > 0)
            content.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace velmora
