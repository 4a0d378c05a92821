/*
 * Builds the Windows-1251 texts of failed saves and throws them as PlatformError, so neither
 * thrower returns.
 */
#include "platform/FileErrors.h"

#include "platform/Cp1251.h"
#include "platform/PlatformError.h"
#include "platform/TextFile.h"

#include <cstring>

namespace velmora {

std::string ReasonOf(int error) {
    return Utf8ToCp1251(std::strerror(error));
}

void CannotCreate(const std::string& path, int error) {
    // The path is made full while still UTF-8, then converted.
    throw PlatformError("Cannot create file \"" + Utf8ToCp1251(FullPath(path)) + "\". " + ReasonOf(error));
}

void StreamWriteFailed() {
    throw PlatformError("Stream write error");
}

} // namespace velmora
