#pragma once
#include "PathLineText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora::testing {

// A drawing read back from its PathLines: a new polyline at every moveto, as the DXF conversion opens
// them. Lines that are no PathLine ("stroke", header lines) are skipped.
inline std::vector<Points> Polylines(const std::vector<std::string>& lines) {
    std::vector<Points> polylines;
    for (const std::string& line : lines) {
        double x = 0, y = 0;
        char keyword[16] = {};
        if (std::sscanf(line.c_str(), "%lf %lf %15s", &x, &y, keyword) != 3) continue;
        const std::string word = keyword;
        if (word == "moveto") polylines.emplace_back();
        if ((word == "moveto" || word == "lineto") && !polylines.empty()) polylines.back().emplace_back(x, y);
    }
    return polylines;
}

struct Bounds {
    double minX, maxX, minY, maxY;
};

inline Bounds BoundsOf(const Points& points) {
    Bounds b{points.at(0).first, points.at(0).first, points.at(0).second, points.at(0).second};
    for (const auto& [x, y] : points) {
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y);
        b.maxY = std::max(b.maxY, y);
    }
    return b;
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
