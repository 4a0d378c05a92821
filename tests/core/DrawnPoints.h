#pragma once
#include <algorithm>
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

// The polylines of a drawing, each from its moveto up to the next, as the DXF conversion splits them.
inline std::vector<std::vector<DrawnPoint>> Polylines(const std::vector<DrawnPoint>& points) {
    std::vector<std::vector<DrawnPoint>> polylines;
    for (const DrawnPoint& p : points) {
        if (p.move || polylines.empty()) polylines.emplace_back();
        polylines.back().push_back(p);
    }
    return polylines;
}

struct Box {
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    bool StrictlyInside(const DrawnPoint& p, double margin = 1e-9) const {
        return p.x > minX + margin && p.x < maxX - margin && p.y > minY + margin && p.y < maxY - margin;
    }
};

inline Box BoundingBox(const std::vector<DrawnPoint>& points) {
    Box box;
    for (const DrawnPoint& p : points) {
        box.minX = std::min(box.minX, p.x);
        box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

// Relief notches belong in the material around a slot: no point of the notched slot may lie inside the
// rectangle of the plain one.
inline bool NotchesOutside(const std::vector<DrawnPoint>& plainSlot,
                           const std::vector<DrawnPoint>& notchedSlot) {
    const Box box = BoundingBox(plainSlot);
    return std::none_of(notchedSlot.begin(), notchedSlot.end(),
                        [&](const DrawnPoint& p) { return box.StrictlyInside(p); });
}

} // namespace velmora::testing
