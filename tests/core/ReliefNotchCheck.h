#pragma once
#include "DrawnPolylines.h"

#include <algorithm>
#include <vector>

namespace velmora::testing {

// Relief notches belong in the material around a slot: no point of the notched slot may lie strictly inside
// the rectangle of the plain one.
inline bool NotchesOutside(const std::vector<PathPoint>& plainSlot,
                           const std::vector<PathPoint>& notchedSlot) {
    const Box box = BoundsOf(plainSlot);
    const double margin = 1e-9;
    return std::none_of(notchedSlot.begin(), notchedSlot.end(), [&](const PathPoint& p) {
        return p.x > box.minX + margin && p.x < box.maxX - margin && p.y > box.minY + margin &&
               p.y < box.maxY - margin;
    });
}

inline int MoveCount(const std::vector<PathPoint>& points) {
    return static_cast<int>(
        std::count_if(points.begin(), points.end(), [](const PathPoint& p) { return p.moveto; }));
}

} // namespace velmora::testing
