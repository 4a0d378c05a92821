#pragma once
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora::testing {

// Runs the test inside a folder, as the program runs inside its current directory.
class InsideFolder {
public:
    explicit InsideFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InsideFolder() { std::filesystem::current_path(previous_); }
    InsideFolder(const InsideFolder&) = delete;
    InsideFolder& operator=(const InsideFolder&) = delete;

private:
    std::filesystem::path previous_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace velmora::testing
