#pragma once
#include "platform/TextFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace velmora {

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // False when closing reports an error: some file systems tell of a failed write only then.
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_ = -1;
};

// Writes every byte, going on after a partial write or a signal; false when the system refuses one.
bool WriteAll(int fd, std::string_view bytes, const WriteSystemCalls& calls);
// The same from `offset` on.
bool WriteAt(int fd, size_t offset, std::string_view bytes, const WriteSystemCalls& calls);
// Reads until the end or until `limit` bytes are in; false when reading fails.
bool ReadUpTo(int fd, size_t limit, std::string& content);

} // namespace velmora
