/*
 * Writes the PostScript header lines that open OUTeps, one set for the enclosures and one for the
 * spiral. Each builder empties the document, appends its own lines and finishes with the shared
 * closing lines, whose scale line lets the path that follows be written in millimetres. The box is
 * set before anything is drawn, so s.epsBox and s.drawn are kept for FitBoxToDrawing to widen it.
 */
#include "document/EpsHeaders.h"

#include "document/BoundingBox.h"
#include "platform/CoordinateText.h"
#include "platform/ExtendedPrecision.h"

namespace velmora {

const char* const kScalingComment = "%%Scaling factor from millimetres to PostScript units";

namespace {

// A contact line of our own for the creator comment.
const char* const kCreator = "Velmora template generator";

void AppendTitle(TemplateDocument& doc, const ParameterTable& table, int row) {
    doc.Append("%%Title: " + table.Cell(0, row) + " " + table.Cell(1, row));
}

// A new document: no lines, nothing drawn yet.
void EmptyDocument(ProgramState& s) {
    s.OUTeps.Clear();
    // An extent left from the previous drawing would make FitBoxToDrawing widen the new box for
    // lines no longer there.
    s.drawn = DrawingExtent{};
}

// Must be the second append: FitBoxToDrawing rewrites the line at index 1.
void AppendBox(ProgramState& s, HeaderBox box) {
    s.epsBox = std::move(box);
    s.OUTeps.Append(BoundingBoxLine(s.epsBox));
}

void AppendClosingLines(ProgramState& s) {
    TemplateDocument& doc = s.OUTeps;
    doc.Append("%%CreationDate: " + s.host.TodayShortDate());
    // dxfGENClick looks for kScalingComment as a whole line and reads vertices only from there on;
    // without it the DXF gets no polylines.
    for (const char* line : {"%%EndComments", "%%BeginSetup", "%%EndSetup", "%%BeginProlog", "%%EndProlog",
                             " ", kScalingComment, "2.834646 2.834646 scale"})
        doc.Append(line);
}

} // namespace

void ClearepsClick(ProgramState& s) {
    double w = s.Value(s.ParamGrid, ParamGridRow::InnerWidth);
    double h = s.Value(s.ParamGrid, ParamGridRow::InnerHeight);
    double d = s.Value(s.ParamGrid, ParamGridRow::InnerDepth);
    TemplateDocument& doc = s.OUTeps;
    EmptyDocument(s);
    // The sums are printed as computed, in extended precision: nothing stores them as doubles first.
    const Extended a = 4.0L * h + 100, b = 4.0L * w + 4.0L * h, c = 8.0L * d + 4.0L * h;
    auto fixed8 = [](Extended v) { return FormatFixed(v, 8, '.'); };
    doc.Append("%!PS-Adobe-3.0 EPSF-3.0");
    // For W 100, H 50, D 30 the sides are -300, -300, 600 and 440.
    AppendBox(s, {{-a, "-" + fixed8(a)}, {-a, "-" + fixed8(a)}, {b, fixed8(b)}, {c, fixed8(c)}});
    doc.Append(std::string("%%Creator: ") + kCreator);
    doc.Append("%%Title: Contour data for Case ArtCAM");
    doc.Append("%%Title: " + s.TemplateName);
    for (int row = RowIndex(ParamGridRow::MaterialThickness);
         row <= RowIndex(ParamGridRow::TabLengthAllowance); ++row)
        AppendTitle(doc, s.ParamGrid, row);
    AppendClosingLines(s);
}

void HeaderSpiralClick(ProgramState& s) {
    TemplateDocument& doc = s.OUTeps;
    EmptyDocument(s);
    doc.Append("%!PS-Adobe-3.0 EPSF-3.0");
    // In PostScript units: with half the line width added, 500 holds a path up to about 175.8 mm
    // from the origin.
    const BoxSide low{-500, "-500.00000000"}, high{500, "500.00000000"};
    AppendBox(s, {low, low, high, high});
    doc.Append("%%Creator: Dorlik");
    doc.Append("%%Title: Arhimed spiral");
    for (int row = RowIndex(ArhimedGridRow::StartRadius); row <= RowIndex(ArhimedGridRow::TurnCount); ++row)
        AppendTitle(doc, s.ArhimedGrid, row);
    AppendClosingLines(s);
}

} // namespace velmora
