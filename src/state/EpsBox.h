#pragma once
#include <algorithm>
#include <limits>
#include <string>

namespace velmora {

// How far the drawing reaches, in millimetres: every point a PathLine was written at since the document
// was last emptied. Empty (each minimum above its maximum) until the first one.
struct DrawingExtent {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    void Include(double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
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
