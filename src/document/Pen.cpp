#include "document/Pen.h"

#include "document/Ink.h"
#include "platform/CoordinateText.h"
#include "platform/ExtendedPrecision.h"
#include "platform/PlatformError.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace velmora {
namespace {

constexpr size_t kKeywordLength = 6; // "moveto", "lineto"
const char* const kNotFiniteCoordinate =
    "The template would have a coordinate that is not a finite number. Check the sizes in the tables.";

void WritePathLine(ProgramState& s, double dx, double dy, const char* keyword,
                   void (&ink)(DrawingExtent&, double, double)) {
    PenState& pen = s.pen;
    // Added in extended precision and rounded once more as it is stored: not always the double sum.
    pen.PenX = Stored(Extended(pen.PenX) + dx);
    pen.PenY = Stored(Extended(pen.PenY) + dy);
    // "INF" or "NAN" in a PathLine would stop a PostScript reader and mean nothing to a CAM import.
    if (!std::isfinite(pen.PenX) || !std::isfinite(pen.PenY)) throw PlatformError(kNotFiniteCoordinate);
    ink(s.drawn, pen.PenX, pen.PenY);
    // The line is assembled in place and appended in one piece.
    char line[2 * kMaxCoordinateLength + 8];
    char* xEnd = WriteCoordinate(line, pen.PenX, s.DecimalSeparator);
    *xEnd = ' ';
    char* yEnd = WriteCoordinate(xEnd + 1, pen.PenY, s.DecimalSeparator);
    *yEnd = ' ';
    std::memcpy(yEnd + 1, keyword, kKeywordLength);
    pen.PenXText.assign(line, xEnd);
    pen.PenYText.assign(xEnd + 1, yEnd);
    s.OUTeps.Append(std::string_view(line, static_cast<size_t>(yEnd + 1 + kKeywordLength - line)));
}

} // namespace

void pMoveTo(ProgramState& s, double dx, double dy) {
    WritePathLine(s, dx, dy, "moveto", InkMoveTo);
}
void pLineTo(ProgramState& s, double dx, double dy) {
    WritePathLine(s, dx, dy, "lineto", InkLineTo);
}

void pStroke(ProgramState& s) {
    s.OUTeps.Append("stroke");
    InkStroke(s.drawn);
}

} // namespace velmora
