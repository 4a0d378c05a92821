#pragma once
#include "platform/DescriptorIo.h"
#include "platform/FilePlace.h"
#include "platform/TextFile.h"

#include <string>
#include <sys/stat.h>

namespace velmora {

// A new file in a place's folder that takes the place's name only once it holds every byte. It is made
// unnamed where the file system allows, so that nothing of it stays behind whatever happens to the
// program; elsewhere (FAT, for one) under a short hidden name, removed again unless it took the place's
// name. It is made as a plain create makes a file: mode 0666 less the umask, or the folder's default ACL.
class NewFile {
public:
    NewFile(const FilePlace& place, const WriteSystemCalls& calls);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // -1 when it could not be made; Error() then tells why.
    int Get() const { return file_.Get(); }
    int Error() const { return error_; }

    // Gives it the owner, group and mode of the file it is to replace; false, with errno set, where the
    // system refuses any of them.
    bool TakeOwnerAndModeOf(const struct stat& replaced);
    // Writes the bytes and syncs them; false when that fails.
    bool Fill(std::string_view bytes);
    // Puts it under the place's name: a name still free when `replacing` is false (EEXIST if one appeared
    // meanwhile), else over what is there. False, with errno set, when the system refuses.
    bool TakeName(bool replacing);

private:
    bool Unnamed() const { return hiddenName_.empty(); }
    bool LinkUnder(const std::string& name);

    const FilePlace& place_;
    const WriteSystemCalls& calls_;
    Descriptor file_;
    int error_ = 0;
    std::string hiddenName_; // the name it has in the folder until it takes the place's; empty while unnamed
    bool placed_ = false;
};

} // namespace velmora
