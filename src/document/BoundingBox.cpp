#include "document/BoundingBox.h"

#include "platform/CoordinateText.h"

#include <cmath>

namespace velmora {
namespace {

constexpr size_t kBoxLine = 1;
constexpr long double kPointsPerMillimetre = 2.834646L; // the factor of the header's scale line
// The outline is stroked with PostScript's default line width, one unit, which the scale line makes 1 mm:
// the ink reaches half of it past the path.
constexpr long double kHalfLineWidth = 0.5L;

void MoveSide(BoxSide& side, long double value) {
    side.value = value;
    side.text = FormatFixed(value, 8, '.');
}

// A left or bottom side that the drawn line passes moves down to it, rounded down to a whole unit.
bool WidenDown(BoxSide& side, double reach) {
    const long double points = (reach - kHalfLineWidth) * kPointsPerMillimetre;
    if (points >= side.value) return false;
    MoveSide(side, std::floor(points));
    return true;
}

// A right or top side that the drawn line passes moves up to it, rounded up to a whole unit.
bool WidenUp(BoxSide& side, double reach) {
    const long double points = (reach + kHalfLineWidth) * kPointsPerMillimetre;
    if (points <= side.value) return false;
    MoveSide(side, std::ceil(points));
    return true;
}

} // namespace

std::string BoundingBoxLine(const HeaderBox& box) {
    return "%%BoundingBox: " + box.left.text + " " + box.bottom.text + " " + box.right.text + " " +
           box.top.text;
}

void FitBoxToDrawing(ProgramState& s) {
    HeaderBox& box = s.epsBox;
    const DrawingExtent& drawn = s.drawn;
    // Every side is looked at: no short circuit.
    const bool moved = WidenDown(box.left, drawn.minX) | WidenDown(box.bottom, drawn.minY) |
                       WidenUp(box.right, drawn.maxX) | WidenUp(box.top, drawn.maxY);
    if (moved) s.OUTeps.Replace(kBoxLine, BoundingBoxLine(box));
}

} // namespace velmora
