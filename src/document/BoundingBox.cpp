#include "document/BoundingBox.h"

#include "document/Ink.h"
#include "platform/CoordinateText.h"

#include <cmath>

namespace velmora {
namespace {

constexpr size_t kBoxLine = 1;
constexpr long double kPointsPerMillimetre = 2.834646L; // the factor of the header's scale line

void MoveSide(BoxSide& side, long double value) {
    side.value = value;
    side.text = FormatFixed(value, 8, '.');
}

// A left or bottom side that the ink passes moves down to it, rounded down to a whole unit.
bool WidenDown(BoxSide& side, long double reach) {
    const long double points = reach * kPointsPerMillimetre;
    if (points >= side.value) return false;
    MoveSide(side, std::floor(points));
    return true;
}

// A right or top side that the ink passes moves up to it, rounded up to a whole unit.
bool WidenUp(BoxSide& side, long double reach) {
    const long double points = reach * kPointsPerMillimetre;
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
    const InkReach ink = ReachOf(s.drawn);
    // Every side is looked at: no short circuit.
    const bool moved = WidenDown(box.left, ink.left) | WidenDown(box.bottom, ink.bottom) |
                       WidenUp(box.right, ink.right) | WidenUp(box.top, ink.top);
    if (moved) s.OUTeps.Replace(kBoxLine, BoundingBoxLine(box));
}

} // namespace velmora
