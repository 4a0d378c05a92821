#pragma once
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora::testing {

// A PathLine read back: the printed coordinates and whether it opens a new polyline.
struct PathPoint {
    double x = 0, y = 0;
    bool moveto = false;
};

inline std::vector<PathPoint> ParsePathLines(const std::vector<std::string>& lines) {
    std::vector<PathPoint> points;
    for (const std::string& line : lines) {
        PathPoint p;
        char keyword[8] = {};
        if (std::sscanf(line.c_str(), "%lf %lf %7s", &p.x, &p.y, keyword) != 3) continue;
        p.moveto = std::string(keyword) == "moveto";
        points.push_back(p);
    }
    return points;
}

// The drawing split at every moveto, as the DXF conversion splits it into polylines.
inline std::vector<std::vector<PathPoint>> SplitPolylines(const std::vector<PathPoint>& points) {
    std::vector<std::vector<PathPoint>> polylines;
    for (const PathPoint& p : points) {
        if (p.moveto || polylines.empty()) polylines.emplace_back();
        polylines.back().push_back(p);
    }
    return polylines;
}

struct Box {
    double minX, minY, maxX, maxY;
    double CentreX() const { return (minX + maxX) / 2; }
    double CentreY() const { return (minY + maxY) / 2; }
};

inline Box BoundsOf(const std::vector<PathPoint>& polyline) {
    Box b{polyline[0].x, polyline[0].y, polyline[0].x, polyline[0].y};
    for (const PathPoint& p : polyline) {
        b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

} // namespace velmora::testing
