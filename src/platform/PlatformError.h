#pragma once
#include <stdexcept>
#include <string>

namespace velmora {

// An error that aborts the running command; what() is the text the error box shows, in Windows-1251.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace velmora
