/*
 * Answers two questions about the host from the running system: the date through the C library's
 * locale functions, the folder through the /proc link to the running program.
 */
#include "platform/HostSeams.h"

#include "platform/Cp1251.h"

#include <clocale>
#include <ctime>
#include <filesystem>
#include <langinfo.h>

namespace velmora {
namespace {

std::string LocalShortDate() {
    // The user's date format (LC_TIME from the environment), independent of the process's global locale.
    locale_t userLocale = newlocale(LC_TIME_MASK, "", locale_t{});
    // The environment may name a locale that is not installed; the C locale then gives
    // month/day/year.
    if (userLocale == locale_t{}) userLocale = newlocale(LC_TIME_MASK, "C", locale_t{});
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    size_t length = strftime_l(text, sizeof text, "%x", &local, userLocale);
    freelocale(userLocale);
    return Utf8ToCp1251(std::string(text, length));
}

std::string ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current directory stands in.
    return ec ? std::string(".") : exe.parent_path().string();
}

} // namespace

HostSeams SystemHostSeams() {
    return HostSeams{LocalShortDate, ExecutableFolder};
}

} // namespace velmora
