#pragma once
#include "state/EpsBox.h"

namespace velmora {

// The outline is stroked with PostScript's defaults: line width one unit, which the header's scale line
// makes 1 mm, butt caps, and miter joins with miter limit 10. These record into `drawn` where a PathLine's
// ink reaches: the point's square of half the line width around it and, at a join whose miter is within
// the limit, the miter's tip. Butt caps and bevelled joins stay within the squares.
inline constexpr long double kHalfLineWidth = 0.5L;
inline constexpr long double kMiterLimit = 10;

// A moveto: its point, which starts a new subpath.
void InkMoveTo(DrawingExtent& drawn, double x, double y);
// A lineto: its point and the join that its segment makes with the subpath's last segment of some length. A
// segment of no length makes no join and leaves the subpath's last one as it is. With no current point the
// point starts the subpath.
void InkLineTo(DrawingExtent& drawn, double x, double y);
// A stroke paints the path and ends it: the next segment joins nothing before it.
void InkStroke(DrawingExtent& drawn);

// How far the ink reaches past each side, in millimetres: left, bottom, right, top.
struct InkReach {
    long double left, bottom, right, top;
};
InkReach ReachOf(const DrawingExtent& drawn);

} // namespace velmora
