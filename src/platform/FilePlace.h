#pragma once
#include "platform/DescriptorIo.h"
#include "platform/TextFile.h"

#include <optional>
#include <string>
#include <sys/stat.h>

namespace velmora {

// Where a name leads: the folder that holds the file, or would hold it, and the file's own name there.
struct FilePlace {
    Descriptor folder;                   // open for finding names in it only
    std::string name;                    // one name, never a symbolic link
    std::optional<struct stat> existing; // what the name holds; none when nothing is there
};

// Follows symbolic links by hand, also to a file that doesn't exist yet, so that saving makes it where a
// plain create would; a relative link is read from the link's folder. Each step goes from the folder
// found before it, so no path longer than the one given or a link's own text is ever built. Throws
// PlatformError "Cannot create file "<full path of `path`>". <reason>" for any error on the way: only a
// name that isn't there is taken for "nothing there".
FilePlace Locate(const std::string& path, const WriteSystemCalls& calls);

} // namespace velmora
