/*
 * Runs the transformer frame command and checks the geometry by reading the EPS lines back as
 * points. DrawnFrame sets the variant and runs the command, strips the header and the closing
 * "stroke", and splits what is left at each moveto into outlines, which the tests pick by
 * OutlineIndex. The drawing has two equal rows: the variant tests pin the coordinates of the
 * first, the pitch tests tie the second to it. Grid cells have to be set before Draw, which reads
 * them. The bad-cell tests use a bare TestState, since no drawing comes of them.
 */
#include "templates/TransformerFrame.h"
#include "ConversionError.h"
#include "TempFolder.h"
#include "TestState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

namespace velmora {
namespace {

using ::testing::ElementsAre;

constexpr size_t kHeaderLines = 20;

struct Point {
    double x, y;
    // Exact comparison works because both sides start as decimal text: 22.566667 in the drawing
    // parses to the same double as the literal 22.566667 in a test.
    bool operator==(const Point&) const = default;
};

void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}

struct PathPoint {
    Point at;
    bool move;
};

// A line with another keyword fails the test but does not stop it; its point then counts as a
// lineto.
PathPoint Parse(const std::string& line) {
    std::istringstream in(line);
    PathPoint p{};
    std::string keyword;
    in >> p.at.x >> p.at.y >> keyword;
    EXPECT_TRUE(keyword == "moveto" || keyword == "lineto") << line;
    p.move = keyword == "moveto";
    return p;
}

// A frame drawn from the tables as the test sets them, cut into its path lines and outlines.
struct DrawnFrame {
    testing::TestState t;

    // The variant counts from 0, while the proposed name counts from 1: 0 gives "V1".
    void Draw(int variant) {
        t.s.options.SelKarkas = TransformerVariant{variant};
        FullTransClick(t.s);
    }
    std::vector<PathPoint> Path() const {
        auto lines = t.DrawingAfter(kHeaderLines);
        lines.pop_back(); // "stroke"
        std::vector<PathPoint> path;
        for (const auto& line : lines)
            path.push_back(Parse(line));
        return path;
    }
    // The polylines of more than one vertex, in drawing order: per row the cheek, its window, three upper and
    // three lower holes, piece A and piece B.
    std::vector<std::vector<Point>> Outlines() const {
        std::vector<std::vector<Point>> polylines;
        for (const PathPoint& p : Path()) {
            // The first path line has to be a moveto, or back() would be called on an empty
            // vector.
            if (p.move) polylines.emplace_back();
            polylines.back().push_back(p.at);
        }
        // Moves that draw nothing would shift the indexes. The cheek begins with moves to (0, 0)
        // and (5, 0): the first stands alone and goes, the second opens the outline.
        std::erase_if(polylines, [](const auto& polyline) { return polyline.size() < 2; });
        return polylines;
    }
};

// Positions within one row, in drawing order. kUpperHole and kLowerHole are the first of three, so
// the values are 0, 1, 2, 5, 8 and 9, and the last lower hole is kLowerHole + 2 = 7.
enum OutlineIndex {
    kCheek,
    kWindow,
    kUpperHole,
    kLowerHole = kUpperHole + 3,
    kPieceA = kLowerHole + 3,
    kPieceB
};
// Ten, as long as kPieceB stays the last enumerator. The second row's outlines start at this
// index.
constexpr size_t kOutlinesPerRow = kPieceB + 1;

// The low corner of the bounding box, which need not be a vertex: the chamfered cheek gives (0, 0)
// though it only passes (5, 0) and (0, 5). The outline must not be empty.
Point MinCorner(const std::vector<Point>& outline) {
    Point corner = outline.front();
    for (const Point& p : outline)
        corner = {std::min(corner.x, p.x), std::min(corner.y, p.y)};
    return corner;
}

Point MaxCorner(const std::vector<Point>& outline) {
    Point corner = outline.front();
    for (const Point& p : outline)
        corner = {std::max(corner.x, p.x), std::max(corner.y, p.y)};
    return corner;
}

// The distinct x values, whatever their order or number of repeats: the cheek's nine vertices give
// {0, 5, 45, 50}. A tab of the wrong depth shows up as a changed value.
std::set<double> Xs(const std::vector<Point>& outline) {
    std::set<double> xs;
    for (const Point& p : outline)
        xs.insert(p.x);
    return xs;
}

std::set<double> Ys(const std::vector<Point>& outline) {
    std::set<double> ys;
    for (const Point& p : outline)
        ys.insert(p.y);
    return ys;
}

// The shoelace sum, positive when the outline runs counter-clockwise. It adds neighbouring pairs
// only and never joins the last point to the first, so the outline has to repeat its first vertex
// at the end. The default cheek gives 5600 / 2 = 2800, which is 50 x 57 less four corner triangles
// of 12.5.
double SignedArea(const std::vector<Point>& outline) {
    double twice = 0;
    for (size_t i = 0; i + 1 < outline.size(); ++i)
        twice += outline[i].x * outline[i + 1].y - outline[i + 1].x * outline[i].y;
    return twice / 2;
}

struct VariantCase {
    int selKarkas;
    // The whole document: 20 header lines, two equal rows and "stroke". Variant 1 has 20 + 2 * 119
    // + 1 = 259, variant 2 has 20 + 2 * 115 + 1 = 251.
    size_t lines;
    std::string name;
    Point windowLow, windowHigh;
    std::vector<Point> upperHoles;
    Point pieceAHigh; // piece A starts at (55, 0)
    std::set<double> pieceAXs, pieceAYs;
    Point pieceBHigh; // piece B's left tab reaches x = 81
    std::set<double> pieceBYs;
};

void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << "variant " << c.selKarkas + 1;
}

// The same in both variants, unlike the upper holes. Each hole lies 7.666667 further right and
// 3.75 lower than the one before, while the upper ones climb by 3.75.
const std::vector<Point> kLowerHoles{{14.9, 10.9}, {22.566667, 7.15}, {30.233333, 3.4}};

class TransformerFrameVariants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(TransformerFrameVariants, DrawsTheDefaultFrame) {
    const VariantCase& v = GetParam();
    DrawnFrame f;
    f.Draw(v.selKarkas);

    EXPECT_EQ(f.t.s.OUTeps.Count(), v.lines);
    EXPECT_EQ(f.t.s.OUTeps.Line(4), "%%Title:  trans");
    // The last point closes piece B of the second row: its start (82, 0) lowered by the default
    // pitch of 62.
    EXPECT_EQ(f.t.s.OUTeps.Line(v.lines - 2), "  82.000000  -62.000000 lineto");
    EXPECT_EQ(f.t.s.OUTeps.Line(v.lines - 1), "stroke");
    EXPECT_THAT(f.t.dialogs.proposedNames, ElementsAre(v.name));
    EXPECT_EQ(f.t.s.TemplateName, " trans");

    const auto outlines = f.Outlines();
    // Has to stop the test on a mismatch, because the checks below index into the outlines.
    ASSERT_EQ(outlines.size(), 2 * kOutlinesPerRow);
    EXPECT_EQ(MinCorner(outlines[kWindow]), v.windowLow);
    EXPECT_EQ(MaxCorner(outlines[kWindow]), v.windowHigh);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(MinCorner(outlines[kUpperHole + i]), v.upperHoles[i]) << "upper hole " << i;
        EXPECT_EQ(MinCorner(outlines[kLowerHole + i]), kLowerHoles[i]) << "lower hole " << i;
        // Comparing with exactly 4 works here because both y values lie between 32 and 64, where
        // doubles are evenly spaced: 43.65 and 47.65 are rounded alike. Values on two sides of a
        // power of two, such as 7.15 and 11.15, need not differ by exactly 4.
        EXPECT_EQ(MaxCorner(outlines[kUpperHole + i]).y - v.upperHoles[i].y, 4);
    }

    const auto& pieceA = outlines[kPieceA];
    EXPECT_EQ(pieceA.front(), (Point{55, 0}));
    EXPECT_EQ(MinCorner(pieceA), (Point{55, 0}));
    EXPECT_EQ(MaxCorner(pieceA), v.pieceAHigh);
    EXPECT_EQ(Xs(pieceA), v.pieceAXs);
    EXPECT_EQ(Ys(pieceA), v.pieceAYs);

    const auto& pieceB = outlines[kPieceB];
    EXPECT_EQ(pieceB.front(), (Point{82, 0}));
    // The start is not the low corner here: the body spans x = 82 to 107, and the tabs stand out
    // by 1 on both sides, to 81 and 108.
    EXPECT_EQ(MinCorner(pieceB), (Point{81, 0}));
    EXPECT_EQ(MaxCorner(pieceB), v.pieceBHigh);
    EXPECT_EQ(Xs(pieceB), (std::set<double>{81, 82, 107, 108}));
    EXPECT_EQ(Ys(pieceB), v.pieceBYs);
}

TEST_P(TransformerFrameVariants, EveryOutlineClosesCounterClockwise) {
    DrawnFrame f;
    f.Draw(GetParam().selKarkas);
    const auto outlines = f.Outlines();
    for (size_t i = 0; i < outlines.size(); ++i) {
        // The closing vertex has to be drawn explicitly; SignedArea relies on it too. Both rows
        // are covered.
        EXPECT_EQ(outlines[i].back(), outlines[i].front()) << "outline " << i;
        EXPECT_GT(SignedArea(outlines[i]), 0) << "outline " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(, TransformerFrameVariants,
                         ::testing::Values(VariantCase{0,
                                                       259,
                                                       "1mm 30x15x20 V1 trans",
                                                       {14.9, 14.9},
                                                       {35.1, 42.1},
                                                       {{14.9, 43.65}, {22.566667, 47.4}, {30.233333, 51.15}},
                                                       {77, 32.4},
                                                       {55, 56, 76, 77},
                                                       {0, 1, 2.2, 11.433333, 20.966667, 30.2, 31.4, 32.4},
                                                       {108, 28},
                                                       {0, 9.333333, 18.666667, 28}},
                                           VariantCase{1,
                                                       251,
                                                       "1mm 30x15x20 V2 trans",
                                                       {13.9, 14.9},
                                                       {36.1, 42.1},
                                                       {{13.9, 43.65}, {21.566667, 47.4}, {29.233333, 51.15}},
                                                       {79, 30},
                                                       {55, 56, 57, 77, 78, 79},
                                                       {0, 1, 10.233333, 19.766667, 29, 30},
                                                       {108, 30},
                                                       {0, 1, 10.333333, 19.666667, 29, 30}}),
                         [](const auto& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores, so the proposed name with its spaces would
                             // not do.
                             return "Variant" + std::to_string(info.param.selKarkas + 1);
                         });

TEST(TransformerFrame, CheekStartsWithItsOriginAndRunsRoundItsChamfers) {
    DrawnFrame f;
    f.Draw(0);
    const auto path = f.Path();
    std::vector<Point> cheek;
    // The first ten lines are the lone move to the origin, the move to (5, 0) and eight linetos.
    // Each corner is cut by 5, as from (45, 0) to (50, 5), and the last point repeats (5, 0).
    for (size_t i = 0; i < 10; ++i)
        cheek.push_back(path[i].at);
    EXPECT_THAT(cheek, ElementsAre(Point{0, 0}, Point{5, 0}, Point{45, 0}, Point{50, 5}, Point{50, 52},
                                   Point{45, 57}, Point{5, 57}, Point{0, 52}, Point{0, 5}, Point{5, 0}));
    EXPECT_TRUE(path[0].move && path[1].move && !path[2].move);
    // The lowest hole's top side lies on the window's bottom side.
    EXPECT_EQ(MaxCorner(f.Outlines()[kLowerHole]).y, 14.9);
}

// Each moveto opens a polyline of its own in the DXF, also those that only reposition: the returns to the
// row origin and the moves to the holes' corners.
TEST(TransformerFrame, EveryMovetoOfARowInOrder) {
    const struct {
        int selKarkas;
        std::vector<Point> window; // the window's corner, then the upper holes' corners and first vertices
    } cases[] = {
        {0,
         {{14.9, 14.9},
          {14.9, 43.65},
          {15.9, 43.65},
          {22.566667, 47.4},
          {23.566667, 47.4},
          {30.233333, 51.15},
          {31.233333, 51.15}}},
        {1,
         {{13.9, 14.9},
          {13.9, 43.65},
          {14.9, 43.65},
          {21.566667, 47.4},
          {22.566667, 47.4},
          {29.233333, 51.15},
          {30.233333, 51.15}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selKarkas);
        DrawnFrame f;
        f.Draw(c.selKarkas);
        const auto path = f.Path();
        std::vector<Point> moves;
        // Half the path is the first row, since both rows have the same number of lines.
        for (size_t i = 0; i < path.size() / 2; ++i)
            if (path[i].move) moves.push_back(path[i].at);

        // Nineteen moves in all: three here, seven from the variant, nine below. A hole takes two,
        // one to its corner and one to its first vertex 1 further right, as from (14.9, 10.9) to
        // (15.9, 10.9).
        std::vector<Point> expected{{0, 0}, {5, 0}, {0, 0}};
        expected.insert(expected.end(), c.window.begin(), c.window.end());
        expected.insert(expected.end(), {{0, 0},
                                         {14.9, 10.9},
                                         {15.9, 10.9},
                                         {22.566667, 7.15},
                                         {23.566667, 7.15},
                                         {30.233333, 3.4},
                                         {31.233333, 3.4},
                                         {55, 0},
                                         {82, 0}});
        EXPECT_EQ(moves, expected);
    }
}

struct PitchCase {
    std::string label;
    std::string thickness, windowHeight;
    // The expected values add 5 to the cheek's height when it is taller, and 2s to the piece's
    // height otherwise, a tie included. The default gives 57 + 5 = 62; thickness 5 with height 60
    // gives 80 + 10 = 90; the tie at 57 gives 57 + 2 = 59. Thickness 0.3 with height 54.4 counts
    // as a taller cheek: 55.6 + 5 = 60.6.
    double pitch;
};

void PrintTo(const PitchCase& c, std::ostream* os) {
    *os << c.label;
}

class TransformerFramePitch : public ::testing::TestWithParam<PitchCase> {};

// The second row repeats the first, lower by the pitch, in both variants.
TEST_P(TransformerFramePitch, SecondRowRepeatsTheFirstOnePitchLower) {
    const PitchCase& c = GetParam();
    for (int variant : {0, 1}) {
        DrawnFrame f;
        f.t.s.TransGrid.SetCell(1, TransGridRow::MaterialThickness, c.thickness);
        f.t.s.TransGrid.SetCell(1, TransGridRow::WindowHeight, c.windowHeight);
        f.Draw(variant);
        const auto path = f.Path();
        ASSERT_EQ(path.size() % 2, 0u);
        const size_t row = path.size() / 2;
        EXPECT_EQ(path[row].at, (Point{0, -c.pitch})) << "variant " << variant + 1;
        for (size_t i = 0; i < row; ++i) {
            EXPECT_EQ(path[row + i].move, path[i].move) << "line " << i;
            EXPECT_EQ(path[row + i].at.x, path[i].at.x) << "line " << i;
            // Both values were rounded to six decimals, each off by up to 0.5e-6, so their
            // distance can miss the pitch by 1e-6. The x values carry no offset and can be
            // compared exactly.
            EXPECT_NEAR(path[row + i].at.y, path[i].at.y - c.pitch, 1.5e-6) << "line " << i;
        }
    }
}

// The cheek is 2s + Y1 + 2bw = 57 tall with the default table; the wall piece needs 4s + h. The sums are
// compared in extended precision: 1.2 + 54.4 and 0.6 + 25 + 30 tie in decimals and when summed in doubles,
// but the exact sums of the binary values leave the cheek taller.
INSTANTIATE_TEST_SUITE_P(, TransformerFramePitch,
                         ::testing::Values(PitchCase{"CheekTaller", "1", "30", 62},
                                           PitchCase{"PieceTaller", "5", "60", 90},
                                           PitchCase{"TieTakesThePiece", "1", "53", 59},
                                           PitchCase{"DecimalTieInExtendedPrecision", "0.3", "54.4", 60.6}),
                         [](const auto& info) { return info.param.label; });

TEST(TransformerFrame, ProposesTheCellsAsTyped) {
    DrawnFrame f;
    f.t.s.TransGrid.SetCell(1, TransGridRow::MaterialThickness, "1.50");
    f.t.s.TransGrid.SetCell(1, TransGridRow::WindowWidth, "15.0");
    f.Draw(1);
    // The cells enter the name as text, so the trailing zeros of "1.50" and "15.0" survive;
    // formatting the parsed numbers would drop them.
    EXPECT_THAT(f.t.dialogs.proposedNames, ElementsAre("1.50mm 30x15.0x20 V2 trans"));
}

TEST(TransformerFrame, SetsTheDecimalPointBeforeReadingTheTable) {
    DrawnFrame f;
    f.t.s.DecimalSeparator = ',';
    f.Draw(0);
    EXPECT_EQ(f.t.s.DecimalSeparator, '.');
    // The full line count of variant 1 shows that the table was read as usual despite the comma.
    EXPECT_EQ(f.t.s.OUTeps.Count(), 259u);
}

TEST(TransformerFrame, SavesAsEpsOrDxf) {
    testing::TempFolder folder;
    for (SaveFilter filter : {SaveFilter::Eps, SaveFilter::Dxf}) {
        const bool eps = filter == SaveFilter::Eps;
        DrawnFrame f;
        f.t.s.KeepLastPolylineClosed = true;
        f.t.dialogs.confirm = true;
        f.t.dialogs.chooseFilter = filter;
        f.t.dialogs.savePath = folder.File(eps ? "frame.eps" : "frame.dxf");
        f.Draw(0);
        const auto& saved = eps ? f.t.s.OUTeps : f.t.s.MemoDXF;
        // Guards the next check: Read gives an empty string for a file that is not there, which
        // would equal an empty document.
        EXPECT_GT(saved.Count(), 0u);
        EXPECT_EQ(testing::TempFolder::Read(f.t.dialogs.savePath), saved.Text()) << (eps ? "EPS" : "DXF");
    }
}

struct BadCellCase {
    std::string label;
    bool inTransGrid; // otherwise a header cell of ParamGrid
    // One type for the rows of both grids, so that a single table of cases can cover them.
    testing::AnyRow row;
    std::string text;
};

void PrintTo(const BadCellCase& c, std::ostream* os) {
    *os << c.label;
}

class TransformerFrameBadCell : public ::testing::TestWithParam<BadCellCase> {};

// The expectations pin the order of the command: it sets the decimal point, reads TransGrid, sets
// TemplateName, reads the header cells of ParamGrid, and only then touches OUTeps. A bad header
// cell therefore leaves the new name behind, a bad TransGrid cell the previous one.
TEST_P(TransformerFrameBadCell, StopsBeforeTheDocumentIsTouched) {
    const BadCellCase& c = GetParam();
    testing::TestState t;
    t.s.OUTeps.Append("previous template");
    t.s.TemplateName = " previous";
    t.s.DecimalSeparator = ',';
    // The dialog would accept, so the absent file shows that the save was never reached and not
    // that it was cancelled.
    t.dialogs.confirm = true;
    t.dialogs.savePath = "never-written.dxf";
    (c.inTransGrid ? t.s.TransGrid : t.s.ParamGrid).SetCell(1, c.row, c.text);

    EXPECT_EQ(testing::ErrorOf([&] { FullTransClick(t.s); }), testing::NotANumber(c.text));
    EXPECT_THAT(t.EpsLines(), ElementsAre("previous template"));
    EXPECT_EQ(t.s.TemplateName, c.inTransGrid ? " previous" : " trans");
    EXPECT_EQ(t.s.DecimalSeparator, '.');
    EXPECT_TRUE(t.dialogs.proposedNames.empty());
    EXPECT_FALSE(std::filesystem::exists("never-written.dxf"));
}

// An empty cell is an error and does not count as zero. "1,5" is refused although the test starts
// with a comma as separator, because the command has switched to the point by then.
INSTANTIATE_TEST_SUITE_P(
    , TransformerFrameBadCell,
    ::testing::Values(BadCellCase{"Thickness", true, TransGridRow::MaterialThickness, "1mm"},
                      BadCellCase{"EmptyClearance", true, TransGridRow::ClearanceAllowance, ""},
                      BadCellCase{"CoreThickness", true, TransGridRow::CoreThickness, "x"},
                      BadCellCase{"HeaderWidth", false, ParamGridRow::InnerWidth, "abc"},
                      BadCellCase{"HeaderDepth", false, ParamGridRow::InnerDepth, "1,5"}),
    [](const auto& info) { return info.param.label; });

} // namespace
} // namespace velmora
