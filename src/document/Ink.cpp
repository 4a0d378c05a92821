#include "document/Ink.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// The tip of a miter reaches (w/2)(n1 + n2)/(1 + n1.n2) from the vertex, n1 and n2 the unit normals of the
// two segments on the outside of the turn. Both terms scaled by the two lengths, that is (w/2) s/q with
// s = L2 N1 + L1 N2 and q = L1 L2 + d1.d2, N a segment's vector d turned a quarter outward. The tip passes
// the vertex's square only where |s| > q on an axis, so the division waits for that; where one segment runs
// along an axis, s and q across it are the same sum, and the tip lies exactly on the square.
template <typename Real> void IncludeMiterTip(DrawingExtent& drawn, Real d1x, Real d1y, Real d2x, Real d2y) {
    const Real l1 = std::sqrt(d1x * d1x + d1y * d1y), l2 = std::sqrt(d2x * d2x + d2y * d2y);
    const Real lengths = l1 * l2;
    const Real q = lengths + (d1x * d2x + d1y * d2y); // 2 sin^2(theta/2) L1 L2
    // 1/sin(theta/2) above the limit: the join is bevelled.
    if (q * Real(kMiterLimit * kMiterLimit) < 2 * lengths) return;
    // Outward is to the right of the travel on a left turn, to its left on a right turn.
    const Real side = d1x * d2y - d1y * d2x > 0 ? 1 : -1;
    const Real sx = side * (l2 * d1y + l1 * d2y);
    const Real sy = -side * (l2 * d1x + l1 * d2x);
    const SubpathEnd& end = drawn.end;
    if (std::fabs(sx) > q) drawn.IncludeTipX(end.x + kHalfLineWidth * (sx / q));
    if (std::fabs(sy) > q) drawn.IncludeTipY(end.y + kHalfLineWidth * (sy / q));
}

// A segment whose longer component lies between these keeps the squares and the products of lengths in the
// tip math normal doubles, in which the square root of a square is exact: the quick case, and almost every
// segment.
bool FitsDoubles(double dx, double dy) {
    const double longer = std::max(std::fabs(dx), std::fabs(dy));
    return longer >= 0x1p-500 && longer <= 0x1p500;
}

void IncludeJoin(DrawingExtent& drawn, double x, double y) {
    const SubpathEnd& end = drawn.end;
    const double d1x = end.x - end.fromX, d1y = end.y - end.fromY, d2x = x - end.x, d2y = y - end.y;
    if (FitsDoubles(d1x, d1y) && FitsDoubles(d2x, d2y)) {
        IncludeMiterTip(drawn, d1x, d1y, d2x, d2y);
    } else {
        // Extended precision holds any difference of doubles and its square.
        using Long = long double;
        IncludeMiterTip(drawn, Long(end.x) - end.fromX, Long(end.y) - end.fromY, Long(x) - end.x,
                        Long(y) - end.y);
    }
}

} // namespace

void InkMoveTo(DrawingExtent& drawn, double x, double y) {
    drawn.Include(x, y);
    drawn.end = SubpathEnd{.open = true, .x = x, .y = y};
}

void InkLineTo(DrawingExtent& drawn, double x, double y) {
    SubpathEnd& end = drawn.end;
    if (!end.open) {
        InkMoveTo(drawn, x, y);
        return;
    }
    if (x == end.x && y == end.y) return;
    drawn.Include(x, y);
    if (end.afterSegment) IncludeJoin(drawn, x, y);
    end = SubpathEnd{.open = true, .afterSegment = true, .x = x, .y = y, .fromX = end.x, .fromY = end.y};
}

void InkStroke(DrawingExtent& drawn) {
    drawn.end = SubpathEnd{};
}

InkReach ReachOf(const DrawingExtent& drawn) {
    return {std::min(drawn.minX - kHalfLineWidth, drawn.tipMinX),
            std::min(drawn.minY - kHalfLineWidth, drawn.tipMinY),
            std::max(drawn.maxX + kHalfLineWidth, drawn.tipMaxX),
            std::max(drawn.maxY + kHalfLineWidth, drawn.tipMaxY)};
}

} // namespace velmora
