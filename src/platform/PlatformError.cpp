/*
 * Turns an exception into user-readable text by testing its run-time type.
 */
#include "platform/PlatformError.h"

#include <new>

namespace velmora {

std::string ErrorBoxText(const std::exception& error) {
    if (dynamic_cast<const PlatformError*>(&error)) return error.what();
    // Also matches std::bad_array_new_length, which derives from std::bad_alloc.
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "Out of memory";
    return "Internal error";
}

} // namespace velmora
