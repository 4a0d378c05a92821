#pragma once
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

using Points = std::vector<std::pair<double, double>>;

// A PathLine as the document should hold it, formatted independently of the pen's own formatter.
inline std::string PathLine(double x, double y, const char* keyword = "lineto") {
    char text[96];
    std::snprintf(text, sizeof text, "%11.6f %11.6f %s", x, y, keyword);
    return text;
}

inline std::vector<std::string> PathLines(const Points& points, const char* keyword = "lineto") {
    std::vector<std::string> lines;
    for (const auto& [x, y] : points)
        lines.push_back(PathLine(x, y, keyword));
    return lines;
}

// The positions of the PathLines among the lines, in order; other lines are skipped.
inline Points PointsOf(const std::vector<std::string>& lines) {
    Points points;
    for (const std::string& line : lines)
        if (line.size() == 30 && (line.ends_with("lineto") || line.ends_with("moveto")))
            points.emplace_back(std::stod(line.substr(0, 11)), std::stod(line.substr(12, 11)));
    return points;
}

} // namespace velmora::testing
