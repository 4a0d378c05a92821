#include "document/DxfConversion.h"

#include "document/EpsHeaders.h"

#include <string_view>

namespace velmora {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kHead[] = {"  0",
                                      "SECTION",
                                      "  2",
                                      "HEADER",
                                      "  9",
                                      "$ACADVER",
                                      "  1",
                                      "AC1009",
                                      "  9",
                                      "$EXTMIN",
                                      " 10",
                                      "-200.00000000",
                                      " 20",
                                      "-200.00000000",
                                      " 30",
                                      "0.0",
                                      "  9",
                                      "$EXTMAX",
                                      " 10",
                                      "500.00000000",
                                      " 20",
                                      "500.00000000",
                                      " 30",
                                      "0.0",
                                      "  0",
                                      "ENDSEC",
                                      "  0",
                                      "SECTION",
                                      "  2",
                                      "TABLES",
                                      "  0",
                                      "TABLE",
                                      "  2",
                                      "LAYER",
                                      " 70",
                                      "  1",
                                      "  0",
                                      "LAYER",
                                      "  2",
                                      "\xcf\xee \xf3\xec\xee\xeb\xf7\xe0\xed\xe8\xfe", // "По умолчанию"
                                      " 70",
                                      "  0",
                                      " 62",
                                      "  1",
                                      "  6",
                                      "CONTINUOUS",
                                      "  0",
                                      "ENDTAB",
                                      "  0",
                                      "ENDSEC",
                                      "  0",
                                      "SECTION",
                                      "  2",
                                      "ENTITIES",
                                      "  0"};
static_assert(std::size(kHead) == 55);

constexpr size_t kFlagsOffset = 8; // the value line of group 70, counted from "POLYLINE"
constexpr std::string_view kOpenFlags = "  2";
constexpr std::string_view kTail[] = {"SEQEND", "  0", "ENDSEC", "  0", "EOF"};

constexpr size_t kFieldWidth = 11;

template <size_t N> void AppendAll(DxfDocument& doc, const std::string_view (&lines)[N]) {
    for (std::string_view line : lines)
        doc.Append(line);
}

enum class Keyword { Other, MoveTo, LineTo };

Keyword KeywordOf(std::string_view text) {
    if (text == "moveto") return Keyword::MoveTo;
    if (text == "lineto") return Keyword::LineTo;
    return Keyword::Other;
}

struct PathFields {
    Keyword keyword = Keyword::Other;
    std::string_view x, y; // as printed, with the blanks that pad them
};

// Characters first..first+count-1 (1-based), shorter or empty where the line ends.
std::string_view Columns(std::string_view line, size_t first, size_t count) {
    return first - 1 < line.size() ? line.substr(first - 1, count) : std::string_view();
}

// A PathLine cut at its fixed columns. A coordinate that needed more than 11 characters pushes the later
// fields to the right; the pen still wrote X, a blank, Y, a blank and the keyword, so such a line is read
// by its blanks instead, and no vertex of a large drawing goes missing.
PathFields SplitPathLine(std::string_view line) {
    PathFields fixed{KeywordOf(Columns(line, 25, 6)), Columns(line, 1, 11), Columns(line, 13, 11)};
    if (fixed.keyword != Keyword::Other || line.size() <= 30) return fixed;
    // Each field runs to the first blank after the blanks that pad it.
    const size_t xEnd = line.find(' ', line.find_first_not_of(' '));
    const size_t yEnd = line.find(' ', line.find_first_not_of(' ', xEnd));
    if (yEnd == std::string_view::npos) return fixed;
    return {KeywordOf(line.substr(yEnd + 1)), line.substr(0, xEnd), line.substr(xEnd + 1, yEnd - xEnd - 1)};
}

// Layer "def", vertices follow, thickness 0, closed; then the code line of its first vertex.
void AppendPolylineHeader(DxfDocument& doc) {
    doc.AppendLines("POLYLINE"sv, "  8"sv, "def"sv, " 66"sv, "  1"sv, " 39"sv, "0.000000"sv, " 70"sv, "  1"sv,
                    "  0"sv);
}

void AppendVertex(DxfDocument& doc, std::string_view x, std::string_view y) {
    // Coordinates are 11 characters as a rule; with the length spelled out, the copies compile to moves.
    if (x.size() == kFieldWidth && y.size() == kFieldWidth) {
        doc.AppendLines("VERTEX"sv, "  8"sv, "0"sv, " 10"sv, std::string_view(x.data(), kFieldWidth), " 20"sv,
                        std::string_view(y.data(), kFieldWidth), "  0"sv);
    } else {
        doc.AppendLines("VERTEX"sv, "  8"sv, "0"sv, " 10"sv, x, " 20"sv, y, "  0"sv);
    }
}

} // namespace

void dxfGENClick(ProgramState& s) {
    const TemplateDocument& eps = s.OUTeps;
    DxfDocument& dxf = s.MemoDXF;
    dxf.Clear();
    dxf.Reserve(2 * eps.Text().size() + 1024, 8 * eps.Count() + 128);
    AppendAll(dxf, kHead);

    size_t first = 0;
    while (first < eps.Count() && eps.Line(first) != kScalingComment)
        ++first;
    bool polylineOpen = false;
    size_t lastFlagsLine = 0; // the flags of the last POLYLINE, the only line rewritten afterwards
    for (size_t i = first; i < eps.Count(); ++i) {
        const PathFields f = SplitPathLine(eps.Line(i));
        if (f.keyword == Keyword::MoveTo) {
            if (polylineOpen) dxf.AppendLines("SEQEND"sv, "0"sv);
            lastFlagsLine = dxf.Count() + kFlagsOffset;
            AppendPolylineHeader(dxf);
            polylineOpen = true;
            AppendVertex(dxf, f.x, f.y);
        } else if (f.keyword == Keyword::LineTo) {
            AppendVertex(dxf, f.x, f.y);
        }
    }
    AppendAll(dxf, kTail);
    if (!s.KeepLastPolylineClosed && polylineOpen) dxf.Replace(lastFlagsLine, kOpenFlags);
}

} // namespace velmora
