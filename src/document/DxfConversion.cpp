#include "document/DxfConversion.h"

#include "document/EpsHeaders.h"

#include <initializer_list>
#include <string_view>

namespace velmora {
namespace {

constexpr std::string_view kHead[] = {
    "  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9", "$EXTMIN",
    " 10", "-200.00000000", " 20", "-200.00000000", " 30", "0.0", "  9", "$EXTMAX", " 10", "500.00000000",
    " 20", "500.00000000", " 30", "0.0", "  0", "ENDSEC", "  0", "SECTION", "  2", "TABLES",
    "  0", "TABLE", "  2", "LAYER", " 70", "  1", "  0", "LAYER", "  2",
    "\xcf\xee \xf3\xec\xee\xeb\xf7\xe0\xed\xe8\xfe", // "По умолчанию"
    " 70", "  0", " 62", "  1", "  6", "CONTINUOUS", "  0", "ENDTAB", "  0", "ENDSEC",
    "  0", "SECTION", "  2", "ENTITIES", "  0"};
static_assert(std::size(kHead) == 55);

constexpr std::string_view kPolylineHeader[] = {"POLYLINE", "  8", "def", " 66", "  1",
                                                " 39",      "0.000000", " 70", "  1", "  0"};
constexpr size_t kFlagsOffset = 8; // the value line of group 70, counted from "POLYLINE"
constexpr std::string_view kTail[] = {"SEQEND", "  0", "ENDSEC", "  0", "EOF"};

template <size_t N> void AppendAll(DxfDocument& doc, const std::string_view (&lines)[N]) {
    for (std::string_view line : lines) doc.Append(line);
}

void AppendVertex(DxfDocument& doc, std::string_view x, std::string_view y) {
    doc.Append("VERTEX");
    doc.Append("  8");
    doc.Append("0");
    doc.Append(" 10");
    doc.Append(x);
    doc.Append(" 20");
    doc.Append(y);
    doc.Append("  0");
}

// Characters first..first+count-1 (1-based), shorter or empty where the line ends.
std::string_view Columns(std::string_view line, size_t first, size_t count) {
    return first - 1 < line.size() ? line.substr(first - 1, count) : std::string_view();
}

struct Fields {
    std::string_view x, y, keyword;
};

// A PathLine in its fixed columns, or one whose coordinate outgrew 11 characters and pushed the later
// fields right: then the three fields are read by the blanks that separate them.
Fields SplitPathLine(std::string_view line) {
    Fields fixed{Columns(line, 1, 11), Columns(line, 13, 11), Columns(line, 25, 6)};
    if (fixed.keyword == "moveto" || fixed.keyword == "lineto" || line.size() <= 30) return fixed;
    std::string_view keyword = line.substr(line.size() - 6);
    if (keyword != "moveto" && keyword != "lineto") return fixed;
    std::string_view rest = line.substr(0, line.size() - 6);
    if (rest.empty() || rest.back() != ' ') return fixed;
    rest.remove_suffix(1);
    size_t yStart = rest.find_first_not_of(' ', rest.find(' ', rest.find_first_not_of(' ')));
    if (yStart == std::string_view::npos) return fixed;
    // The blank before Y's own padding belongs to the separator; Y keeps the rest of its padding.
    size_t separator = rest.find(' ', rest.find_first_not_of(' '));
    return Fields{rest.substr(0, separator), rest.substr(separator + 1), keyword};
}

} // namespace

void dxfGENClick(ProgramState& s) {
    const TemplateDocument& eps = s.OUTeps;
    DxfDocument& dxf = s.MemoDXF;
    dxf.Clear();
    AppendAll(dxf, kHead);

    size_t start = 0;
    while (start < eps.Count() && eps.Line(start) != kScalingComment) ++start;
    bool polylineOpen = false;
    size_t lastFlags = 0;
    bool anyPolyline = false;
    for (size_t i = start; i < eps.Count(); ++i) {
        Fields f = SplitPathLine(eps.Line(i));
        if (f.keyword == "moveto") {
            if (polylineOpen) {
                dxf.Append("SEQEND");
                dxf.Append("0");
            }
            lastFlags = dxf.Count() + kFlagsOffset;
            anyPolyline = true;
            AppendAll(dxf, kPolylineHeader);
            polylineOpen = true;
            AppendVertex(dxf, f.x, f.y);
        } else if (f.keyword == "lineto") {
            AppendVertex(dxf, f.x, f.y);
        }
    }
    AppendAll(dxf, kTail);
    if (!s.KeepLastPolylineClosed && anyPolyline) dxf.Replace(lastFlags, "  2");
}

} // namespace velmora
