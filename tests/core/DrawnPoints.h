#pragma once
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::testing {

// A PathLine read back: its absolute position and whether it is a moveto.
struct DrawnPoint {
    double x = 0;
    double y = 0;
    bool move = false;
};

// The PathLines among `lines`, in order; header lines and "stroke" are skipped.
inline std::vector<DrawnPoint> DrawnPoints(const std::vector<std::string>& lines) {
    std::vector<DrawnPoint> points;
    for (const std::string& line : lines) {
        const std::string_view keyword = std::string_view(line).substr(line.size() < 6 ? 0 : line.size() - 6);
        if (keyword != "moveto" && keyword != "lineto") continue;
        char* end = nullptr;
        const double x = std::strtod(line.c_str(), &end);
        const double y = std::strtod(end, nullptr);
        points.push_back({x, y, keyword == "moveto"});
    }
    return points;
}

inline int MoveCount(const std::vector<DrawnPoint>& points) {
    int count = 0;
    for (const DrawnPoint& p : points)
        count += p.move ? 1 : 0;
    return count;
}

} // namespace velmora::testing
