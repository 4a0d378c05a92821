#pragma once
#include "PathLineText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora::testing {

// A PathLine read back: the printed coordinates and whether it opens a new polyline.
struct PathPoint {
    double x = 0, y = 0;
    bool moveto = false;
};

// The PathLines among the lines, in order; other lines ("stroke", header lines) are skipped.
inline std::vector<PathPoint> ParsePathLines(const std::vector<std::string>& lines) {
    std::vector<PathPoint> points;
    for (const std::string& line : lines) {
        PathPoint p;
        char keyword[16] = {};
        if (std::sscanf(line.c_str(), "%lf %lf %15s", &p.x, &p.y, keyword) != 3) continue;
        const std::string word = keyword;
        if (word != "moveto" && word != "lineto") continue;
        p.moveto = word == "moveto";
        points.push_back(p);
    }
    return points;
}

// The points split at every moveto, as the DXF conversion splits them into polylines.
inline std::vector<std::vector<PathPoint>> SplitPolylines(const std::vector<PathPoint>& points) {
    std::vector<std::vector<PathPoint>> polylines;
    for (const PathPoint& p : points) {
        if (p.moveto || polylines.empty()) polylines.emplace_back();
        polylines.back().push_back(p);
    }
    return polylines;
}

// The drawing's polylines as positions; lines before the first moveto belong to none.
inline std::vector<Points> Polylines(const std::vector<std::string>& lines) {
    std::vector<Points> polylines;
    for (const PathPoint& p : ParsePathLines(lines)) {
        if (p.moveto) polylines.emplace_back();
        if (!polylines.empty()) polylines.back().emplace_back(p.x, p.y);
    }
    return polylines;
}

struct Box {
    double minX, minY, maxX, maxY;
    double CentreX() const { return (minX + maxX) / 2; }
    double CentreY() const { return (minY + maxY) / 2; }
};

inline Box BoundsOf(const Points& points) {
    Box b{points.at(0).first, points.at(0).second, points.at(0).first, points.at(0).second};
    for (const auto& [x, y] : points) {
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y);
        b.maxY = std::max(b.maxY, y);
    }
    return b;
}

inline Box BoundsOf(const std::vector<PathPoint>& polyline) {
    Points points;
    for (const PathPoint& p : polyline)
        points.emplace_back(p.x, p.y);
    return BoundsOf(points);
}

// Whether every point of `part` appears in `whole`, in the same order (to the printed six decimals).
inline bool IsSubsequence(const Points& part, const Points& whole) {
    auto near = [](const auto& p, const auto& q) {
        return std::abs(p.first - q.first) < 1e-6 && std::abs(p.second - q.second) < 1e-6;
    };
    auto it = whole.begin();
    for (const auto& p : part) {
        it = std::find_if(it, whole.end(), [&](const auto& q) { return near(p, q); });
        if (it == whole.end()) return false;
        ++it;
    }
    return true;
}

} // namespace velmora::testing
