#pragma once
#include "platform/DescriptorIo.h"
#include "platform/TextFile.h"

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace velmora {

// Replaces the content of the opened regular file itself, keeping everything the user set up on it. An
// exclusive lock is held for the whole write, so that of two saves at once the last one's content stays
// whole. The part past the old end is written first and cut back when that fails; should a write fail
// after that anyway (on a file system that allocates anew on every write), the old bytes are put back and
// the file is cut to their length. A kill in the middle of it can still leave old and new bytes mixed:
// that is the price of a place that allows no second file. A file that cannot be read back, whose old
// bytes could not be put back, is refused; so is one another writer holds for too long.
void WriteInPlace(const std::string& path, Descriptor& file, const struct stat& opened,
                  std::string_view bytes, const WriteSystemCalls& calls);

// A device or a pipe takes the bytes itself and has nothing to sync; it is never replaced. A pipe whose
// reader goes away fails the write.
void WriteIntoDevice(Descriptor& file, std::string_view bytes, const WriteSystemCalls& calls);

} // namespace velmora
