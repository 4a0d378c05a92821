/*
 * Draws two identical rows of a cheek and two wall pieces, then offers the result for saving. The
 * sizes are read once into a FrameSizes, against which the symbolic outlines are evaluated move by
 * move. Moves are relative to the shared pen in ProgramState, so each helper depends on where the
 * previous one left it.
 */
#include "templates/TransformerFrame.h"

#include "document/EpsHeaders.h"
#include "document/Pen.h"
#include "platform/ExtendedPrecision.h"
#include "templates/TemplateSave.h"
#include "templates/TransformerOutlines.h"

namespace velmora {
namespace {

using namespace frame;

// The six cells in row order, so that the first bad one is the one reported; then the derived steps.
FrameSizes ReadFrameSizes(const ProgramState& s) {
    FrameSizes z{};
    // Relies on the symbols from kThickness to kClearance having the same order as the grid's
    // rows.
    for (int symbol = kThickness; symbol <= kClearance; ++symbol)
        z[symbol] = s.Value(s.TransGrid,
                            TransGridRow{RowIndex(TransGridRow::MaterialThickness) + symbol - kThickness});
    // With height 40 and thickness 5 this gives (40 - 10) / 3 = 10.
    z[kThird] = Stored((Extended(z[kHeight]) - 2.0L * z[kThickness]) / 3);
    z[kHoleRise] = Stored(Extended(z[kWidth]) / 4);
    z[kHoleStride] = Stored(Extended(z[kCore]) / 3);
    return z;
}

// The second row lies below the first by the taller of the wall piece and the cheek; a tie takes the piece.
double RowPitch(const FrameSizes& z) {
    if ((4 * S + H).Sum(z) >= kCheekHeight.Sum(z)) return (6 * S + H).In(z);
    return (kCheekHeight + kPieceSpacing).In(z);
}

void Move(ProgramState& s, const FrameSizes& z, const Segment& m) {
    pMoveTo(s, m.dx.In(z), m.dy.In(z));
}

void Trace(ProgramState& s, const FrameSizes& z, std::span<const Segment> outline) {
    for (const Segment& m : outline)
        pLineTo(s, m.dx.In(z), m.dy.In(z));
}

void OctagonHole(ProgramState& s, const FrameSizes& z) {
    Move(s, z, kOctagonStart);
    Trace(s, z, kOctagonHole);
}

void PlaceHoles(ProgramState& s, const FrameSizes& z, std::span<const Segment> corners) {
    // Offsets chain from the pen, which a hole leaves 1 mm right of its corner: a stride of 10
    // puts corners 11 mm apart.
    for (const Segment& corner : corners) {
        Move(s, z, corner);
        OctagonHole(s, z);
    }
}

// Every piece starts with a move by the origin from the row's origin.
void StartPiece(ProgramState& s, double rowY, double x) {
    SetPen(s, 0, rowY);
    s.origin = {x, 0};
    pMoveTo(s, s.origin.OriginX, s.origin.OriginY);
}

void DrawRow(ProgramState& s, const FrameSizes& z, const FrameVariant& variant, double rowY) {
    StartPiece(s, rowY, 0);
    pMoveTo(s, kChamfer.In(z), 0);
    Trace(s, z, kCheekOutline);
    // Undoes the chamfer offset, since the window corner is measured from the cheek's unchamfered
    // corner.
    pMoveTo(s, -kChamfer.In(z), 0);
    Move(s, z, variant.windowCorner);
    Trace(s, z, variant.window);
    PlaceHoles(s, z, kUpperHoles);
    // The lower holes are measured from the row's origin, not from the last upper hole.
    SetPen(s, 0, rowY);
    pMoveTo(s, 0, 0);
    PlaceHoles(s, z, kLowerHoles);

    StartPiece(s, rowY, kPieceAX.In(z));
    Trace(s, z, variant.pieceA);

    StartPiece(s, rowY, kPieceBX.In(z));
    // The four flagged moves cancel out, so the outline closes either way; with thickness 5 and
    // third 10 it is 30 or 40 tall.
    for (const PieceBSegment& m : kPieceB)
        if (!m.onlyInVariant2 || variant.number == 2) pLineTo(s, m.move.dx.In(z), m.move.dy.In(z));
}

} // namespace

void FullTransClick(ProgramState& s) {
    s.DecimalSeparator = '.';
    // Reading before the header is written means a bad cell leaves the previous drawing and
    // template name alone.
    const FrameSizes z = ReadFrameSizes(s);
    const double pitch = RowPitch(z);
    s.TemplateName = " trans";
    ClearepsClick(s);

    // Any selection other than Two draws variant 1.
    const FrameVariant& variant = s.options.SelKarkas == TransformerVariant::Two ? kVariant2 : kVariant1;
    DrawRow(s, z, variant, 0);
    DrawRow(s, z, variant, -pitch);
    pStroke(s);

    const ParameterTable& t = s.TransGrid;
    // Uses the cell text, not the parsed numbers, giving for example "5mm 40x20x30 V1 trans".
    ProposeAndSave(s, t.Cell(1, TransGridRow::MaterialThickness) + "mm " +
                          t.Cell(1, TransGridRow::WindowHeight) + "x" + t.Cell(1, TransGridRow::WindowWidth) +
                          "x" + t.Cell(1, TransGridRow::CoreWidth) + (variant.number == 2 ? " V2" : " V1") +
                          s.TemplateName);
}

} // namespace velmora
