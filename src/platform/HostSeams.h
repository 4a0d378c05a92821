#pragma once
#include <functional>
#include <string>

namespace velmora {

// What the program asks of the machine it runs on, replaceable so that tests pin it.
struct HostSeams {
    // Today's local date in the user's short date format, Windows-1251.
    std::function<std::string()> TodayShortDate;
    // The folder that holds the program file, without a trailing slash (UTF-8).
    std::function<std::string()> ProgramFolder;
};

HostSeams SystemHostSeams();

} // namespace velmora
