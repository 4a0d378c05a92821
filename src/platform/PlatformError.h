#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace velmora {

// An error that aborts the running command; what() is the text the error box shows, in Windows-1251.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the error box shows for an error that ended a handler. The platform's own errors keep their texts;
// any other would show a library's type or function name, which tells the user nothing.
std::string ErrorBoxText(const std::exception& error);

} // namespace velmora
