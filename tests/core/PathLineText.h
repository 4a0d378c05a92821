#pragma once
#include <gtest/gtest.h>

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

// The positions of the PathLines among the lines, in order; other lines are skipped. A line that ends as a
// PathLine but is not one, 30 characters with both coordinates filling their fields, fails the test.
inline Points PointsOf(const std::vector<std::string>& lines) {
    Points points;
    for (const std::string& line : lines) {
        if (!line.ends_with("lineto") && !line.ends_with("moveto")) continue;
        double x = 0, y = 0;
        int end = 0;
        if (line.size() != 30 || line[11] != ' ' || line[23] != ' ' ||
            std::sscanf(line.c_str(), "%11lf %11lf %n", &x, &y, &end) != 2 || end != 24) {
            ADD_FAILURE() << "not a PathLine: \"" << line << "\"";
            continue;
        }
        points.emplace_back(x, y);
    }
    return points;
}

} // namespace velmora::testing
