#pragma once
#include <algorithm>
#include <limits>
#include <string>

namespace velmora {

// The end of the subpath being drawn, where its next segment joins the last one.
struct SubpathEnd {
    // A current point: a PathLine was written since the document was emptied or the path stroked.
    bool open = false;
    // A segment of some length ends at it, from (fromX, fromY).
    bool afterSegment = false;
    double x = 0, y = 0;
    double fromX = 0, fromY = 0;
};

// How far the drawing's ink reaches, in millimetres, since the document was last emptied: every point a
// PathLine was written at, whose ink reaches half the line width around it, and the miter tips of the joins
// that reach past that, in extended precision like the sides of those squares. Empty (each minimum above its
// maximum) until the first PathLine. `end` is where the next lineto joins the path.
struct DrawingExtent {
    static constexpr double kEmpty = std::numeric_limits<double>::infinity();

    double minX = kEmpty, minY = kEmpty, maxX = -kEmpty, maxY = -kEmpty;
    long double tipMinX = kEmpty, tipMinY = kEmpty, tipMaxX = -kEmpty, tipMaxY = -kEmpty;
    SubpathEnd end;

    void Include(double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    void IncludeTipX(long double x) {
        tipMinX = std::min(tipMinX, x);
        tipMaxX = std::max(tipMaxX, x);
    }
    void IncludeTipY(long double y) {
        tipMinY = std::min(tipMinY, y);
        tipMaxY = std::max(tipMaxY, y);
    }
};

// One side of the header's bounding box, in PostScript units: the value and the text it was printed as.
struct BoxSide {
    long double value = 0;
    std::string text;
};

// The bounding box of the document's header, as its second line shows it.
struct HeaderBox {
    BoxSide left, bottom, right, top;
};

} // namespace velmora
