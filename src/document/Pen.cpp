#include "document/Pen.h"

#include "platform/CoordinateText.h"

namespace velmora {
namespace {

void WritePathLine(ProgramState& s, double dx, double dy, const char* keyword) {
    PenState& pen = s.pen;
    // Added in extended precision and rounded once more as it is stored: not always the double sum.
    pen.PenX = static_cast<double>(static_cast<long double>(pen.PenX) + dx);
    pen.PenY = static_cast<double>(static_cast<long double>(pen.PenY) + dy);
    pen.PenXText.clear();
    AppendCoordinate(pen.PenXText, pen.PenX, s.DecimalSeparator);
    pen.PenYText.clear();
    AppendCoordinate(pen.PenYText, pen.PenY, s.DecimalSeparator);
    s.OUTeps.AppendBuilt([&](std::string& line) {
        line += pen.PenXText;
        line += ' ';
        line += pen.PenYText;
        line += ' ';
        line += keyword;
    });
}

} // namespace

void pMoveTo(ProgramState& s, double dx, double dy) {
    WritePathLine(s, dx, dy, "moveto");
}
void pLineTo(ProgramState& s, double dx, double dy) {
    WritePathLine(s, dx, dy, "lineto");
}

} // namespace velmora
